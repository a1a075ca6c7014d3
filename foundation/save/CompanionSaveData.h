#pragma once

// A companion. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct CompanionSaveData {
    int id = 0;
    int unlocked = 0;
    int isFollowing = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("id", id);
        v.Field("unlocked", unlocked);
        v.Field("isFollowing", isFollowing);
    }
};
