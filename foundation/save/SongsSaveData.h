#pragma once

// A composer song. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct SongsSaveData {
    int ID = 0;
    int isItUnloked = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("ID", ID);
        v.Field("isItUnloked", isItUnloked);
    }
};
