#pragma once
#include "foundation/core/Enums.h"

// The gardening side of an item definition.
struct FarmObject {
    bool isItFarmElement = false;
    bool isItSeed = false; // planted from the bag
    bool isItFlower = false;
    bool isItWholePlant = false;
    Enums::ColorFlowers color = Enums::ColorFlowers::Blue;
    Enums::TypeOfFlower type = Enums::TypeOfFlower::ArumLily;
};
