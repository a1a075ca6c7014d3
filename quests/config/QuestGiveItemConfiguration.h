#pragma once
#include "quests/config/QuestGiveItemData.h"
#include <vector>

// The items a quest asks for, one entry per thing, in the order its bubble shows them.
class QuestGiveItemConfiguration {
public:
    std::vector<QuestGiveItemData> itemsToGive;

    std::vector<QuestGiveItemData>& ItemsToGive() { return itemsToGive; }
    const std::vector<QuestGiveItemData>& ItemsToGive() const { return itemsToGive; }
};
