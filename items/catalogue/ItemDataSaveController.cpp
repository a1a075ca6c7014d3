/*
 * Turns ids back into item definitions and checks the rule that makes this quick: entry i of Items
 * holds id i + 1. CheckIds reports every break of the rule without repairing it, and FindById
 * still copes with one by searching. Placeholders are told apart by their name prefix alone.
 */
#include "items/catalogue/ItemDataSaveController.h"
#include "engine/core/Log.h"
#include "items/catalogue/ItemData.h"
#include <string>

bool ItemDataSaveController::CheckIds() const {
    bool sound = true;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        const ItemData* item = Items[i].get();
        if (item && item->id == expected) continue;
        sound = false;
        const std::string found = item ? "holds id " + std::to_string(item->id) : "is empty";
        engine::Log::Error("The item database's entry " + std::to_string(i) + " " + found +
                           "; it must hold id " + std::to_string(expected) +
                           ", or saved stacks of it load as another item.");
    }
    return sound;
}

std::shared_ptr<ItemData> ItemDataSaveController::FindById(int id) const {
    // With the rule kept, id 5 is at index 4 and found at once; the id is compared too, as the
    // entry there may be misplaced.
    if (id >= 1 && id <= static_cast<int>(Items.size())) {
        const std::shared_ptr<ItemData>& placed = Items[static_cast<std::size_t>(id - 1)];
        if (placed && placed->id == id) return placed;
    }
    for (const std::shared_ptr<ItemData>& item : Items)
        if (item && item->id == id) return item;
    return nullptr;
}

std::shared_ptr<ItemData> ItemDataSaveController::MakePlaceholder(int id) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    item->name = std::string(PlaceholderPrefix) + std::to_string(id);
    return item;
}

bool ItemDataSaveController::IsPlaceholder(const ItemData& item) {
    return item.name.compare(0, PlaceholderPrefix.size(), PlaceholderPrefix) == 0;
}
