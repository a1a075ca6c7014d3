#pragma once

// A cutscene played. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct CutsenesSaveData {
    int ID = 0;
    int Played = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("ID", ID);
        v.Field("Played", Played);
    }
};
