#pragma once
#include "player/PlayerSkill.h"

// The watering can: waters the plant next to the hero, or the ground he stands on.
class WateringCanSkill final : public PlayerSkill {
public:
    void EnableSkill() { skillEnabled = true; }
    void DisableSkill() { skillEnabled = false; }
    void WaterNearFlower() { Request("WaterNearFlower"); }
    // Waters where the hero stands, outside every garden plot.
    void StartWateringWithoutGridSpace() { Request("StartWateringWithoutGridSpace"); }
};
