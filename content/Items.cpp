#include "content/Items.h"
#include "content/ScenesPersistent.h"
#include "engine/core/Resources.h"
#include "foundation/core/Enums.h"
#include "items/ItemData.h"
#include "items/ItemsInventory.h"
#include <algorithm>

namespace content {

namespace {

struct ItemEntry {
    int id;
    const char* name;
    bool isTool = false;
    Enums::TypeOfTool toolType = Enums::TypeOfTool::Axe;
    int level = 0;
};

constexpr int ToolHealth = 100;

// The four key items (they set save flags and take no bag slot) and the gathering tools.
constexpr ItemEntry Table[] = {
    {5, "Magnifying Glass"},
    {126, "Tower Ticket"},
    {361, "Golden Glass"},
    {MirrorItemId, "Coronya Mirror"},
    {110, "Axe", true, Enums::TypeOfTool::Axe, 1},
    {127, "Pickaxe", true, Enums::TypeOfTool::Pickaxe, 1},
    {471, "Strong Pickaxe", true, Enums::TypeOfTool::Pickaxe, 2},
};

} // namespace

std::string ItemPath(int id) {
    return "Items/Item" + std::to_string(id);
}

std::shared_ptr<ItemData> FindItem(int id) {
    return engine::Resources::Load<ItemData>(ItemPath(id));
}

void RegisterItems(engine::ResourceStore& store) {
    std::shared_ptr<ItemsInventory> bag = store.Load<ItemsInventory>(HeroInventoryPath);
    for (const ItemEntry& entry : Table) {
        const std::string path = ItemPath(entry.id);
        std::shared_ptr<ItemData> item = store.Load<ItemData>(path);
        if (!item) {
            item = std::make_shared<ItemData>();
            item->id = entry.id;
            item->name = entry.name;
            item->tool.isItTool = entry.isTool;
            item->tool.toolType = entry.toolType;
            item->tool.level = entry.level;
            if (entry.isTool) item->tool.maxHealth = item->tool.currentHealth = ToolHealth;
            store.Add(path, item);
        }
        if (!bag) continue;
        const std::size_t slot = static_cast<std::size_t>(entry.id - 1);
        if (bag->itemDatabase.size() <= slot) bag->itemDatabase.resize(slot + 1);
        bag->itemDatabase[slot] = item;
    }
}

} // namespace content
