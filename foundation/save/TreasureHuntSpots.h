#pragma once

// A treasure spot and whether it was found (0 or 1). No save list holds it.
struct TreasureHuntSpots {
    int ID = 0;
    int hasBeenFound = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("ID", ID);
        v.Field("hasBeenFound", hasBeenFound);
    }
};
