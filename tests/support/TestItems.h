#pragma once
#include "items/catalogue/ItemData.h"
#include <memory>
#include <string>

namespace testitems {

// A catalogue entry with only the id and the name set, as the bag, the chests and the quests key on.
inline std::shared_ptr<ItemData> Item(int id, const std::string& name) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    item->name = name;
    return item;
}

} // namespace testitems
