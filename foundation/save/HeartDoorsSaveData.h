#pragma once

// A tower heart door and whether its cutscene ran. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct HeartDoorsSaveData {
    int index = 0;
    int showdCutscene = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("index", index);
        v.Field("showdCutscene", showdCutscene);
    }
};
