#pragma once
#include "engine/core/Vector2.h"
#include "player/PlayerSkill.h"

// The shovel: digs treasure holes, garden holes and decoration cells.
class ShovelSkill final : public PlayerSkill {
public:
    void EnableSkill() { skillEnabled = true; }
    void DisableSkill() { skillEnabled = false; }
    // Digs on the decoration grid cell under the hero.
    void StartDiggin() { Request("StartDiggin"); }
    void PlaceHoleInGround(engine::Vector2 position) {
        holePosition = position;
        Request("PlaceHoleInGround");
    }
    void DigHoleGardening() { Request("DigHoleGardening"); }

    engine::Vector2 holePosition; // where the last treasure hole was asked for
};
