#pragma once
#include <string>

// A berry bush and whether it was picked. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct BushSaveData {
    std::string id;
    int collected = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("id", id);
        v.Field("collected", collected);
    }
};
