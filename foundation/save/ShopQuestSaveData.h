#pragma once
#include <string>

// A shop or craft quest. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct ShopQuestSaveData {
    std::string QuestName;
    int isItDone = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("QuestName", QuestName);
        v.Field("isItDone", isItDone);
    }
};
