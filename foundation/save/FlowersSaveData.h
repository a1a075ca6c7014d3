/*
 * Stores one planted flower's kind, color, growth counters and spot, and passes them to a visitor
 * by name.
 */
#pragma once
#include "foundation/core/Enums.h"
#include <string>

// A planted flower. Held in a list of SaveData.
struct FlowersSaveData {
    Enums::TypeOfFlower type = Enums::TypeOfFlower::ArumLily;
    std::string color;
    int currentPhase = 0;
    int hoursPassed = 0;
    int hoursToFullyGrow = 0;
    int indexGardeningSpot = 0;

    template <class V> void VisitFields(V& v) {
        // The only enum in the record, so a visitor needs to accept Enums::TypeOfFlower besides
        // numbers and text.
        v.Field("type", type);
        v.Field("color", color);
        v.Field("currentPhase", currentPhase);
        v.Field("hoursPassed", hoursPassed);
        v.Field("hoursToFullyGrow", hoursToFullyGrow);
        v.Field("indexGardeningSpot", indexGardeningSpot);
    }
};
