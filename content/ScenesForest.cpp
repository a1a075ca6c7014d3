/*
 * Registers the forest and builds it on demand: a walled clearing with a sign, a save point, the
 * links to the village and the stage, and the gathering spots. The sign and the save point work
 * through listeners on their interaction sources. Those listeners outlive the building functions,
 * so they capture checked references and a shared handle rather than locals. The sign's line runs
 * as a routine that spans many frames.
 */
#include "content/ScenesForest.h"
#include "content/ForestGathering.h"
#include "content/ScenesPersistent.h"
#include "content/ScenesStage.h"
#include "content/ScenesUi.h"
#include "content/ScenesVillage.h"
#include "content/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/Room.h"
#include "foundation/core/RoomData.h"
#include "player/HeroHold.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "world/savepoints/SavePoint.h"
#include "world/savepoints/SavePointTutorial.h"
#include <memory>
#include <string>

namespace content {

namespace {

constexpr const char* SignHeroKey = "forestsign";
constexpr float HeroStartX = -1.62f;
constexpr float HeroStartY = -28.86f;

// The line in the hub's box until a key: the first key completes a line still typing, the next
// closes it. The hub is looked up every frame, as a return to the title destroys it. The hold lets
// the hero go however the line ends: closed by a key, or cut off when the scene goes.
engine::Routine ShowSignLine() {
    HeroHold hold(SignHeroKey);
    // Taken before the box opens, so the hero cannot walk off while the line shows.
    hold.Hold();
    if (GameController* hub = GameController::Instance()) hub->OpenNPCDialog(nullptr, "", ForestSignKey);
    while (true) {
        // Waiting comes before the key check, so keys are not read in the same step that opens the
        // line; otherwise the press that used the sign could also complete it.
        co_await engine::NextFrame{};
        GameController* hub = GameController::Instance();
        if (!hub) co_return;
        if (!engine::Input::AnyKeyDown()) continue;
        // A press while the line is typing falls through to ForceShowFullDialog and the loop goes
        // on; a press on a finished line breaks out and closes the box.
        if (!hub->IsDialogueAnimating) break;
        hub->ForceShowFullDialog();
    }
    if (GameController* hub = GameController::Instance()) hub->CloseNPCDialog();
}

void AddSign(engine::Scene& scene) {
    engine::Object& sign = scene.CreateObject("Sign");
    sign.transform.SetPosition({1.5f, -27.0f, 0.0f});
    InteractionSource& source = AddInteractable(sign, {1.0f, 1.0f});
    // Shared with the listener, so the handle lives on after AddSign returns and remembers the
    // line between interactions.
    auto line = std::make_shared<engine::RoutineHandle>();
    const engine::Ref<InteractionSource> sourceRef(&source);
    source.InteractionReceived.AddListener([line, sourceRef] {
        // A second interaction while the line is up is ignored; two routines would otherwise both
        // react to the same keys.
        if (!sourceRef || line->IsRunning()) return;
        *line = sourceRef->StartRoutine(ShowSignLine());
    });
}

void AddSavePoint(engine::Scene& scene) {
    engine::Object& statue = scene.CreateObject("SavePoint");
    statue.transform.SetPosition({4.0f, -24.0f, 0.0f});
    auto lights = std::make_shared<engine::AnimatorController>();
    lights->name = "SavePoint";
    lights->AddParameter("IsActive", engine::AnimatorParameterType::Bool);
    lights->AddParameter("Activate", engine::AnimatorParameterType::Trigger);
    engine::Animator& animator = statue.AddComponent<engine::Animator>();
    animator.controller = lights;
    engine::Object& particles = statue.CreateChild("ActivationParticles");
    engine::ParticleSystem& effect = particles.AddComponent<engine::ParticleSystem>();
    engine::Object& camera = statue.CreateChild("SavePointCamera");
    camera.AddComponent<engine::VirtualCamera>();
    // Starts switched off and is handed to the save point below as its cameraObject; the lesson's
    // camera is treated the same way.
    camera.SetActive(false);

    SavePoint& point = statue.AddComponent<SavePoint>();
    point.index = 0;
    point.spawnPosition = {0.0f, -1.2f, 0.0f};
    point.animator = &animator;
    point.activationParticles = &effect;
    point.cameraObject = &camera;

    // The lesson sits on a child object of its own, so it can be switched off without touching the
    // statue or its SavePoint.
    engine::Object& lesson = statue.CreateChild("SavePointTutorial");
    engine::Object& lessonCamera = lesson.CreateChild("TutorialCamera");
    lessonCamera.AddComponent<engine::VirtualCamera>();
    lessonCamera.SetActive(false);
    SavePointTutorial& tutorial = lesson.AddComponent<SavePointTutorial>();
    tutorial.cameraObject = &lessonCamera;

    // The first use explains the stone, then saves; later uses save at once.
    const engine::Ref<SavePoint> pointRef(&point);
    const engine::Ref<SavePointTutorial> tutorialRef(&tutorial);
    // The lesson's end is what saves on the first use, since the interaction below returns right
    // after starting it.
    tutorial.TutorialFinished.AddListener([pointRef] {
        if (pointRef) pointRef->Activate();
    });
    InteractionSource& source = AddInteractable(statue, {1.5f, 1.5f});
    source.InteractionReceived.AddListener([pointRef, tutorialRef] {
        // The lesson object's active state makes the choice: active starts the lesson, inactive or
        // gone goes straight to Activate.
        if (tutorialRef && tutorialRef->GetObject().ActiveInHierarchy()) {
            tutorialRef->StartTutorial();
            return;
        }
        if (pointRef) pointRef->Activate();
    });
}

void BuildForestScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, ForestRoomDataPath, engine::Color(0.16f, 0.32f, 0.18f, 1.0f));

    // The clearing around the hero's start point.
    AddWall(scene, "WallNorth", {HeroStartX, -16.0f, 0.0f}, {30.0f, 1.0f});
    // The side walls are centred at -25 and 18 tall, reaching from -34 to -16, where the south and
    // north walls lie. These are 30 wide against 28 between the side walls, so the corners are
    // closed.
    AddWall(scene, "WallSouth", {HeroStartX, -34.0f, 0.0f}, {30.0f, 1.0f});
    AddWall(scene, "WallWest", {HeroStartX - 14.0f, -25.0f, 0.0f}, {1.0f, 18.0f});
    AddWall(scene, "WallEast", {HeroStartX + 14.0f, -25.0f, 0.0f}, {1.0f, 18.0f});

    AddSign(scene);
    AddSavePoint(scene);
    AddForestVillageGate(scene);
    AddForestStageLinks(scene);
    AddForestGathering(scene);
}

} // namespace

void RegisterForestScene(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    // Room data already in the store is left as it is. It has to be there before the scene is
    // built, because the builder passes the same path to AddRoomAndCameras.
    if (!store.Contains(ForestRoomDataPath)) {
        auto roomData = std::make_shared<RoomData>();
        roomData->name = ForestScene;
        roomData->sceneName = ForestScene;
        store.Add(ForestRoomDataPath, roomData);
    }
    // Only the function is handed over here; no forest object exists until the scene is built.
    runtime.Scenes().RegisterScene(ForestScene, BuildForestScene);
}

} // namespace content
