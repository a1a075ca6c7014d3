/*
 * Plays the hand-over through on a map of item totals built from the bag, so the bag itself is
 * only read.
 */
#include "quests/oldest/HandInRoom.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include <map>

bool HandInRoom::Fits(const ItemsInventory& bag, const Amounts& taken, const Amounts& given) {
    std::map<const ItemData*, int> held;
    for (const ItemsInventory::Entry& stack : bag.Items())
        if (stack && stack->item) held[stack->item.get()] += stack->quantity;
    for (const auto& [item, amount] : taken) {
        auto it = held.find(item);
        if (it == held.end()) continue;
        it->second -= amount;
        // Using an item up lowers the entry count taken below, so its place can go to a gift.
        if (it->second <= 0) held.erase(it);
    }
    int entries = static_cast<int>(held.size());
    for (const auto& [item, amount] : given) {
        if (!item || amount <= 0 || ItemsInventory::IsKeyItem(item->id)) continue;
        auto it = held.find(item);
        if (it == held.end()) {
            if (amount > bag.MaxQntPerObject || ++entries > bag.inventorySize) return false;
            // The gift is stored so that a second one of the same item adds to it: 6 then 5 under
            // a limit of 10 makes 11 and fails.
            held[item] = amount;
        } else if ((it->second += amount) > bag.MaxQntPerObject) {
            return false;
        }
    }
    return true;
}
