#pragma once
#include <string>

// A tree or rock gathering zone. Held in a list of SaveData.
struct ResourcesSaveData {
    std::string GatheringID;
    int hoursPassed = 0;
    int hoursToFullyGrow = 0;
    int currentPhase = 0;
    int currentUses = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("GatheringID", GatheringID);
        v.Field("hoursPassed", hoursPassed);
        v.Field("hoursToFullyGrow", hoursToFullyGrow);
        v.Field("currentPhase", currentPhase);
        v.Field("currentUses", currentUses);
    }
};
