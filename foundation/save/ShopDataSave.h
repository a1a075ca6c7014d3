#pragma once
#include <vector>

// A shop: the positions no longer on offer and the coins spent there. Held in a list of SaveData.
struct ShopDataSave {
    int ShopIndex = 0;
    std::vector<int> emptyPositions;
    int moneySpendInShop = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("ShopIndex", ShopIndex);
        v.Field("emptyPositions", emptyPositions);
        v.Field("moneySpendInShop", moneySpendInShop);
    }
};
