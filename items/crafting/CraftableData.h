#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <vector>

class ItemData;

// One craft space's recipes, in button order; the index keys the space's save record.
class CraftableData final : public engine::DataAsset {
public:
    int CraftSpaceIndex = 0;
    std::vector<std::shared_ptr<ItemData>> ObjectsToCraft;
};
