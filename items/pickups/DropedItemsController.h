#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <memory>
#include <string>
#include <vector>

class ItemData;

// The hub's table of items lying dropped in the world. Only freeing slots is built so far.
class DropedItemsController final : public engine::Component {
public:
    static constexpr int FreeIndex = 999999;

    struct DropedItem {
        int index = FreeIndex;
        std::shared_ptr<ItemData> item;
        engine::Vector3 position;
        std::string scene;
        engine::Ref<engine::Object> object;
        double time = 0.0;
    };

    std::vector<DropedItem> dropedItems;

    // Frees every slot holding `index`; an index no slot holds changes nothing.
    void RemoveAnObjectToTheList(int index);
};
