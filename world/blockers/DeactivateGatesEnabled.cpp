/*
 * Switches the door-enter object off and straight on again, unless its destruction is queued.
 */
#include "world/blockers/DeactivateGatesEnabled.h"
#include "engine/core/Object.h"

void DeactivateGatesEnabled::OnDeactivate() {
    engine::Object* door = DoorEnterObject.Get();
    if (!door || door->IsDestroyQueued()) return;
    door->SetActive(false);
    door->SetActive(true);
}
