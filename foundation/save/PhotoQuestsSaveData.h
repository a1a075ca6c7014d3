#pragma once

// A photo quest. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct PhotoQuestsSaveData {
    int id = 0;
    int isCompleted = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("id", id);
        v.Field("isCompleted", isCompleted);
    }
};
