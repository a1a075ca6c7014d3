#pragma once
#include "engine/core/Component.h"
#include <memory>

class InventoryItem;

// One bag slot of the bag window's view: selecting it makes its entry the hero's selected item.
class ViewInventoryItem final : public engine::Component {
public:
    std::shared_ptr<InventoryItem> item; // the bag entry shown; none for an empty slot

    void SelectItem();
};
