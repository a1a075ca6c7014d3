#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"
#include <string>
class GameController;
class InventoryWindowController;
class ItemSource;
class ViewInventoryItemPresentation;
class WindowsController;

namespace content {

inline constexpr const char* BagSlotTemplate = "BagSlot";
inline constexpr const char* BagBalloonCellTemplate = "BagBalloonCell";
// How many items may lie dropped at once, and for how many minutes each.
inline constexpr int DroppedItemSlots = 4;
inline constexpr int DroppedItemMinutes = 1;

// The bag's slot and, for every item that may be left on the ground, the pickup it lies as.
void RegisterBagTemplates(engine::Runtime& runtime);
// The card that presents an item new to the bag, over the hub's canvas; the hub holds it. Made once.
ViewInventoryItemPresentation& AddItemPresentation(engine::Object& canvas, GameController& hub);

} // namespace content
