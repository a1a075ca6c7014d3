#pragma once

// A craft shop and the coins spent there. Held in a list of SaveData.
struct CraftDataSave {
    int CraftIndex = 0;
    int moneySpendInCraftShop = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("CraftIndex", CraftIndex);
        v.Field("moneySpendInCraftShop", moneySpendInCraftShop);
    }
};
