#pragma once
#include <string>

// A character's schedule position. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct NpcBehaviourSetSaveData {
    std::string idKey;
    int isOnRandomBehaviourSet = 0;
    int behaviourSetIndex = 0;
    int currentBehaviour = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("idKey", idKey);
        v.Field("isOnRandomBehaviourSet", isOnRandomBehaviourSet);
        v.Field("behaviourSetIndex", behaviourSetIndex);
        v.Field("currentBehaviour", currentBehaviour);
    }
};
