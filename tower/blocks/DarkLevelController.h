#pragma once
#include "engine/core/Component.h"

// The dark-room HUD meter, as far as the hub drives it: one step per call, full after five.
class DarkLevelController final : public engine::Component {
public:
    static constexpr int StepsToFill = 5;

    void UpdateDarkController() {
        if (steps < StepsToFill) ++steps;
    }
    float Fill() const { return static_cast<float>(steps) / StepsToFill; }

private:
    int steps = 0;
};
