#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/gears/GearRules.h"

// One gear of the gears board: it keeps its turn as an accumulated angle and stands right at 0.
class RotatingGearsController final : public engine::Component {
public:
    static constexpr int FewestScrambleTurns = 2;
    static constexpr int MostScrambleTurns = 4;

    float degresToRotate = 45.0f;
    engine::Vector3 currentEulerAngles;
    bool corretPosition = false;
    GearRules::TypeOfGear size = GearRules::TypeOfGear::Small;
    // How many steps the first start turns it; below 0 it draws them itself.
    int scrambleTurns = -1;

    void RotatePiece();

protected:
    void OnStart() override;
};
