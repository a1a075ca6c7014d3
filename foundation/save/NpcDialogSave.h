#pragma once
#include <string>

// A character's current conversation set. Held in a list of SaveData.
struct NpcDialogSave {
    std::string npcName;
    std::string idelogyID;

    template <class V> void VisitFields(V& v) {
        v.Field("npcName", npcName);
        v.Field("idelogyID", idelogyID);
    }
};
