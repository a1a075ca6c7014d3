#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "world/blockers/ScriptedSceneHold.h"
#include <vector>

namespace engine {
class Object;
}

// A still-picture cinematic: its pictures shown one after another, the hero held and the HUD and
// menus hidden meanwhile, then the end raised for whoever waits on it.
class CinematicImagesController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "cinematicimages";

    std::vector<engine::Ref<engine::Object>> pictures; // in showing order
    float secondsPerPicture = 3.0f;
    engine::Event<> eventWhenCinematicEnds;

    // A second start while the pictures run is ignored.
    void StartCinematic();
    bool IsPlaying() const { return playing.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine Play();
    void ShowOnly(engine::Object* shown);

    engine::RoutineSlot playing;
    ScriptedSceneHold hold{HeroKey};
};
