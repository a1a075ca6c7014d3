#pragma once
#include <string>

// An overworld path blocker and whether it is gone. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct BloquersSaveData {
    std::string BlockerID;
    int IsBroken = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("BlockerID", BlockerID);
        v.Field("IsBroken", IsBroken);
    }
};
