/*
 * Turns a small table into item definitions stored by path, and places each in the hero's bag
 * database. RegisterItems works on the store it is given, while FindItem looks up the same paths
 * through the global Resources.
 */
#include "content/Items.h"
#include "content/ScenesPersistent.h"
#include "content/art/ArtLibrary.h"
#include "engine/core/Resources.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"

namespace content {

namespace {

struct ItemEntry {
    int id;
    const char* name;
    const char* icon;
};

// The four key items: they set save flags and take no bag slot. The gathering tools and what
// they gather come with the forest's gathering content.
constexpr ItemEntry Table[] = {
    {5, "Magnifying Glass", "Item.MagnifyingGlass"},
    {126, "Tower Ticket", "Item.TowerTicket"},
    {361, "Golden Glass", "Item.GoldenGlass"},
    {MirrorItemId, "Coronya Mirror", "Item.Mirror"},
};

} // namespace

std::string ItemPath(int id) {
    return "Items/Item" + std::to_string(id);
}

std::shared_ptr<ItemData> FindItem(int id) {
    return engine::Resources::Load<ItemData>(ItemPath(id));
}

void RegisterItems(engine::ResourceStore& store) {
    // The bag may be absent: the definitions are still registered, but their database places are
    // then skipped.
    std::shared_ptr<ItemsInventory> bag = store.Load<ItemsInventory>(HeroInventoryPath);
    for (const ItemEntry& entry : Table) {
        const std::string path = ItemPath(entry.id);
        std::shared_ptr<ItemData> item = store.Load<ItemData>(path);
        // A definition already in the store is reused unchanged, yet still goes into the bag
        // below.
        if (!item) {
            item = std::make_shared<ItemData>();
            item->id = entry.id;
            item->name = entry.name;
            item->sprite = art::Art(entry.icon);
            store.Add(path, item);
        }
        if (!bag) continue;
        // Id 521 lands at index 520, growing the database to 521 entries if needed; the gaps stay
        // empty. Ids must start at 1.
        const std::size_t slot = static_cast<std::size_t>(entry.id - 1);
        if (bag->itemDatabase.size() <= slot) bag->itemDatabase.resize(slot + 1);
        bag->itemDatabase[slot] = item;
    }
}

} // namespace content
