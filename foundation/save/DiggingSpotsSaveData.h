#pragma once
#include <string>

// A digging spot seen since the game started. Kept in a map of SaveData that is never written; 0 or 1 flag.
struct DiggingSpotsSaveData {
    std::string id;
    int firstTimeDiscovered = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("id", id);
        v.Field("firstTimeDiscovered", firstTimeDiscovered);
    }
};
