#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <vector>

class ItemData;

// One craft space's recipes, in button order; the index keys the space's save record. Coins spent
// here raise the villager's hearts at the three thresholds.
class CraftableData final : public engine::DataAsset {
public:
    int CraftSpaceIndex = 0;
    std::vector<std::shared_ptr<ItemData>> ObjectsToCraft;
    int moneyToGetHeart1 = 0;
    int moneyToGetHeart2 = 0;
    int moneyToGetHeart3 = 0;
    bool haveSelfie = false;
    int selfieIndex = 0;

    int HeartsFor(int moneySpent) const {
        if (moneySpent >= moneyToGetHeart3) return 3;
        if (moneySpent >= moneyToGetHeart2) return 2;
        if (moneySpent >= moneyToGetHeart1) return 1;
        return 0;
    }
};
