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
// The bag window on the hub's canvas: the slot grid, the selected stack and the coins. The hub holds
// it as its bag window and the bag button opens it. It joins the given window stack, else the one
// above the canvas.
InventoryWindowController& AddBagWindow(engine::Object& canvas, GameController& hub,
                                        WindowsController* stack = nullptr);
// The card that presents an item new to the bag, over the hub's canvas; the hub holds it. Made once.
ViewInventoryItemPresentation& AddItemPresentation(engine::Object& canvas, GameController& hub);
// The hub's table of items left in the world.
void AddDroppedItemsTable(engine::Object& hubObject, GameController& hub);
// A pickup placed in a scene. With a key it is taken once per game and stays gone after reloads.
ItemSource& AddWorldPickup(engine::Scene& scene, const std::string& name, int itemId, int quantity,
                           engine::Vector3 at, const std::string& oneTimeKey = {});
// A basket: using a stack from the bag while standing at it throws the stack away.
void AddTrashArea(engine::Scene& scene, const std::string& name, engine::Vector3 at);

} // namespace content
