#pragma once
#include <string>

// A character's friendship level in hearts and whether its selfie was shown. Held in a list of SaveData;
// yes/no fields hold 0 or 1.
struct FriendshipLevel {
    std::string NPCName;
    int level = 0;
    int selfieShowed = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("NPCName", NPCName);
        v.Field("level", level);
        v.Field("selfieShowed", selfieShowed);
    }
};
