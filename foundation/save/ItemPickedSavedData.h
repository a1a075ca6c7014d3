#pragma once
#include <string>

// A one-time world pickup taken. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct ItemPickedSavedData {
    std::string ItemID;
    int itemPickedStatus = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("ItemID", ItemID);
        v.Field("itemPickedStatus", itemPickedStatus);
    }
};
