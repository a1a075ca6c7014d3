#pragma once
#include <string>

// A quest, done or started. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct NpcQuestSaveData {
    std::string IDKey;
    int IsItDone = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("IDKey", IDKey);
        v.Field("IsItDone", IsItDone);
    }
};
