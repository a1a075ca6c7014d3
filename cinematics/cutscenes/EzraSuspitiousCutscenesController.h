#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <string_view>

namespace engine {
class Object;
}
class TowerHubController;

// The wolf in the tower's hub: once floor 17's villagers are free, the hub shows floor 18 for a while,
// where the wolf is seen about the statue, and then the floor the hero stood on again.
class EzraSuspitiousCutscenesController final : public engine::Component {
public:
    static constexpr std::string_view HoldKey = "ezrasuspitiouscutscenes";
    static constexpr int ShownFloor = 18;

    engine::Ref<TowerHubController> towerController;
    engine::Ref<engine::Object> ezraObject;  // the wolf, shown on the floor he visits
    engine::Ref<engine::Object> cameraScene; // frames him
    float showSeconds = 4.0f;

    void StartCutsceneEzraHub();
    bool IsRunning() const { return routine.IsRunning(); }

private:
    engine::Routine CutsceneEzraHub();

    HeroHold hold{HoldKey};
    engine::RoutineSlot routine;
};
