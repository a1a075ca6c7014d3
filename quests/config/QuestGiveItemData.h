#pragma once
#include <memory>
#include <vector>

class ItemData;

// One thing a quest asks the hero to hand over: any one of its options, in its amount.
class QuestGiveItemData {
public:
    std::vector<std::shared_ptr<ItemData>> options; // empty slots are passed over
    int amount = 1;

    const std::vector<std::shared_ptr<ItemData>>& Options() const { return options; }
    // An authored amount of 0 or less counts as 1 and is written back, so every reader sees 1.
    int Amount();
    bool HasOptions() const;
    bool HasRequiredItemFromOptions(const ItemData* item, int availableAmount);
};
