#pragma once

// One placed piece of furniture. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct HomeDecorationSaveData {
    int itemID = 0;
    int gridXPos = 0;
    int gridYPos = 0;
    int isOnStackable = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("itemID", itemID);
        v.Field("gridXPos", gridXPos);
        v.Field("gridYPos", gridYPos);
        v.Field("isOnStackable", isOnStackable);
    }
};
