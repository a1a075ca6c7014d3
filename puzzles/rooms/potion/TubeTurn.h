#pragma once
#include <vector>

// The turn of a pipe piece without the scene: a quarter turn clockwise from the angle read back, and
// whether the angle turned to is one the piece counts as placed right.
class TubeTurn {
public:
    static constexpr float QuarterTurn = 90.0f;
    static constexpr float RightTolerance = 5.0f; // degrees

    // An angle brought into 0 to under 360 degrees.
    static float Normalized(float degrees);
    // The z angle a turn from `currentZ` goes to: the normalised angle less a quarter turn (so it
    // may be negative; the turn does not wrap).
    static float TargetZ(float currentZ);
    // Whether some right angle matches the target, both taken as magnitudes (so 90 accepts -90).
    static bool IsRight(const std::vector<int>& rightRotation, float targetZ);
};
