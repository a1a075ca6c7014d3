#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <vector>

class ItemData;

// One entry of a shop. Saves name an entry by its place in ObjectsInShop.
struct ShopElement {
    std::shared_ptr<ItemData> item;
    int maxAvailableQuantity = 1;     // the most units one purchase of a one-off entry or clothing takes
    bool isItAvalible = true;         // on offer
    bool isItAlwaysAvailable = false; // sold without limit; otherwise it leaves the shop once bought
};

// One shop's definition. The window works on a copy; the asset itself never changes.
class ShopData final : public engine::DataAsset {
public:
    static constexpr int GeneralStoreIndex = 6;
    static constexpr int FlowerStoreIndex = 7;
    static constexpr int TicketShopIndex = 12;

    int ShopIndex = 0;
    std::vector<ShopElement> ObjectsInShop;
    int moneyToGetHeart1 = 0;
    int moneyToGetHeart2 = 0;
    int moneyToGetHeart3 = 0;
    bool haveSelfie = false;
    int shopSelfieIndex = 0;

    // Hearts the coins spent here are worth, 0 to 3.
    int HeartsFor(int moneySpent) const {
        if (moneySpent >= moneyToGetHeart3) return 3;
        if (moneySpent >= moneyToGetHeart2) return 2;
        if (moneySpent >= moneyToGetHeart1) return 1;
        return 0;
    }
};
