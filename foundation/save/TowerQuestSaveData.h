#pragma once
#include <string>

// A tower floor or puzzle room: solved, statue shown, reward taken. Held in a list of SaveData; yes/no fields
// hold 0 or 1.
struct TowerQuestSaveData {
    int ID = 0;
    std::string QuestName;
    int IsItDone = 0;
    int ShowedStatue = 0;
    int ItemColected = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("ID", ID);
        v.Field("QuestName", QuestName);
        v.Field("IsItDone", IsItDone);
        v.Field("ShowedStatue", ShowedStatue);
        v.Field("ItemColected", ItemColected);
    }
};
