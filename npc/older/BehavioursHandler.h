#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
struct NPCBehaviour;

// The schedule of an older villager, as far as its house door goes: reaching a house visit opens
// a closed door at once and leaving it closes the door again. The door itself answers the two
// events (its own component binds them when it comes).
class BehavioursHandler final : public engine::Component {
public:
    engine::Ref<engine::Object> houseDoor; // the door that turns about its vertical axis
    engine::Event<> OpenDoorImmediately;
    engine::Event<> CloseDoorImmediately;

    bool IsInsideHouse() const { return insideHouse; }

    // The villager reached the next step of its day.
    void ReachBehaviour(const NPCBehaviour& behaviour);

private:
    bool DoorIsClosed() const;

    bool insideHouse = false;
};
