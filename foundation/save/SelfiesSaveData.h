#pragma once

// A selfie. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct SelfiesSaveData {
    int id = 0;
    int isUnlocked = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("id", id);
        v.Field("isUnlocked", isUnlocked);
    }
};
