/*
 * Raises an event at start when the room's record says its reward is taken; asking also makes the
 * room the hub's current floor, through CheckItemStatus.
 */
#include "tower/rooms/EventIfItemPuzzleCollected.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tower/rooms/SavePuzzleController.h"

void EventIfItemPuzzleCollected::OnStart() {
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save) {
        engine::Log::Warning("EventIfItemPuzzleCollected " + GetObject().name +
                                 " has no savePuzzleController: the room's taken reward is not shown",
                             &GetObject());
        return;
    }
    if (save->CheckItemStatus()) eventWhenItemIsCollected.Invoke();
}
