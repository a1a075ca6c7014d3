#pragma once

// A tower floor visited. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct TowerDiscoveredFloorsSaveData {
    int roomID = 0;
    int roomCompleted = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("roomID", roomID);
        v.Field("roomCompleted", roomCompleted);
    }
};
