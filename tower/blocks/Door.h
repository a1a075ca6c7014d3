#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

namespace engine {
class Object;
}
class TweenUtilities;

// A tower door, as far as the world opens it: animated with its sound, or at once and silently;
// a locked door opens neither way. Its state is what its objects and tweens show.
class Door final : public engine::Component {
public:
    static constexpr const char* OpenSound = "LV_00_TOWER_STONE_DOOR_OPEN_CINEMATIC";
    static constexpr float HideDelay = 0.5f; // from the animated opening to the door objects' hiding

    engine::Event<> DoorOpened;
    engine::Event<> DoorOpenedEvent;        // the scene's listeners, right after DoorOpened
    engine::Ref<engine::Object> doorObject; // the closed door; may be none
    std::vector<engine::Ref<engine::Object>> doorObjects;
    engine::Ref<TweenUtilities> doorAnimation; // closed pose to open pose; may be none
    bool locked = false;

    void Open();
    void OpenImmediately();
    void EnableDoorObjects(bool enable);

private:
    engine::Routine OpenDoorRoutine();

    engine::RoutineSlot openRoutine;
};
