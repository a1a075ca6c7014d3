#include "npc/older/BehavioursHandler.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "npc/villagers/NPCBehaviourData.h"

bool BehavioursHandler::DoorIsClosed() const {
    const engine::Object* door = houseDoor.Get();
    // A closed door has no rotation; an open one stands at 90 degrees.
    return door && door->transform.LocalRotation() == engine::Quaternion::Identity();
}

void BehavioursHandler::ReachBehaviour(const NPCBehaviour& behaviour) {
    if (behaviour.isHouseBehaviour) {
        if (!insideHouse && DoorIsClosed()) OpenDoorImmediately.Invoke();
        insideHouse = true;
        return;
    }
    if (!insideHouse) return;
    insideHouse = false;
    CloseDoorImmediately.Invoke();
}
