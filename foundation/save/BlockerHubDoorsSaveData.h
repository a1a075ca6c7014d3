#pragma once

// A hub floor's door to its blocker room. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct BlockerHubDoorsSaveData {
    int roomIndex = 0;
    int doorAlreadyOpen = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("roomIndex", roomIndex);
        v.Field("doorAlreadyOpen", doorAlreadyOpen);
    }
};
