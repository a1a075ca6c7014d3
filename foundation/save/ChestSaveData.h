#pragma once
#include <string>

// A chest or one-time reward. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct ChestSaveData {
    std::string id;
    int hasBeenOpened = 0;
    int itemCollectedOptional = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("id", id);
        v.Field("hasBeenOpened", hasBeenOpened);
        v.Field("itemCollectedOptional", itemCollectedOptional);
    }
};
