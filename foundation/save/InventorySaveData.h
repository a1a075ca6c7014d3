#pragma once

// One stack of the bag or of the house chest. Held in a list of SaveData.
struct InventorySaveData {
    int IDItem = 0;
    int quantity = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("IDItem", IDItem);
        v.Field("quantity", quantity);
    }
};
