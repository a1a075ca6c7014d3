#pragma once
#include "engine/core/Resources.h"
#include <memory>

class ItemData;

// What a request gives back (stored with it; its givers pay it themselves).
class QuestReward final : public engine::DataAsset {
public:
    std::shared_ptr<ItemData> rewardItem;
    int rewardQuantity = 1;
};
