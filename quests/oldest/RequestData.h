#pragma once
#include "engine/core/Resources.h"
#include <memory>

class ItemData;

// One line of a request: so many of an item.
class RequestData final : public engine::DataAsset {
public:
    std::shared_ptr<ItemData> requestedItem;
    int requestedQuantity = 1;

    bool IsCompleted(int quantity) const { return quantity >= requestedQuantity; }
};
