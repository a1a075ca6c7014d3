/*
 * Registers a scene under a builder that first supplies a missing hub and hero, then builds the
 * scene itself. A hero made here is placed last, because the gates he arrives at exist only once
 * the scene's own build has run.
 */
#include "content/kit/OverworldArrival.h"
#include "content/kit/SharedPieces.h"
#include "content/names/DataPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "foundation/core/GameController.h"
#include "player/PlayerController.h"
#include "world/gates/Gate.h"
#include <string>

namespace content {

namespace {

// The arrival point of the scene's own gates: the south gate's, else the first one built.
const engine::Object* ArrivalOf(engine::Runtime& runtime, const engine::Scene& scene) {
    const engine::Object* first = nullptr;
    for (Gate* gate : runtime.FindObjectsOfType<Gate>(true)) {
        // The search spans the whole runtime, inactive gates included, so those of other scenes
        // are passed over.
        if (gate->GetObject().GetScene() != &scene) continue;
        // A gate with no spawn point serves as its own arrival spot.
        const engine::Object* spot = gate->spawnPoint ? gate->spawnPoint.Get() : &gate->GetObject();
        if (gate->GetObject().name == "GateSouth") return spot;
        if (!first) first = spot;
    }
    return first;
}

} // namespace

void RegisterOverworldScene(engine::Runtime& runtime, const char* sceneName, void (*build)(engine::Scene&)) {
    engine::Runtime* owner = &runtime;
    // The builder runs after this call has returned, so it keeps its own copy of the name.
    const std::string name = sceneName;
    runtime.Scenes().RegisterScene(sceneName, [owner, name, build](engine::Scene& scene) {
        if (!GameController::Instance()) BuildHub(scene);
        // Stays null when a hero already stands, and his position is then left alone.
        engine::Object* arriving = PlayerController::Instance() ? nullptr : &BuildHero(scene);
        build(scene);
        if (!arriving) return;
        if (const engine::Object* spot = ArrivalOf(*owner, scene))
            arriving->transform.SetPosition(spot->transform.Position());
        else
            engine::Log::Warning("The scene " + name +
                                 " has no gate to set the hero down at; he stands at its origin");
    });
}

} // namespace content
