#pragma once

// Zone unlocks and star markers of the world map. Part of SaveData; yes/no fields hold 0 or 1.
struct MapSaveData {
    int beachUnlocked = 0;
    int desertUnlocked = 0;
    int mountainsUnlocked = 0;
    int swampUnlocked = 0;
    int jungleUnlocked = 0;
    int starBeachCollected = 0;
    int starJungleCollected = 0;
    int starMountainsCollected = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("beachUnlocked", beachUnlocked);
        v.Field("desertUnlocked", desertUnlocked);
        v.Field("mountainsUnlocked", mountainsUnlocked);
        v.Field("swampUnlocked", swampUnlocked);
        v.Field("jungleUnlocked", jungleUnlocked);
        v.Field("starBeachCollected", starBeachCollected);
        v.Field("starJungleCollected", starJungleCollected);
        v.Field("starMountainsCollected", starMountainsCollected);
    }
};
