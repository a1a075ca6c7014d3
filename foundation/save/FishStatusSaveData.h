#pragma once

// One entry of a collection (fish, flower or treasure): caught, and registered. Held in a list of SaveData;
// yes/no fields hold 0 or 1.
struct FishStatusSaveData {
    int ID = 0;
    int traped = 0;
    int enclosured = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("ID", ID);
        v.Field("traped", traped);
        v.Field("enclosured", enclosured);
    }
};
