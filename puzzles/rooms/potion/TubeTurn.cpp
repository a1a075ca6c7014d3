/*
 * Does the angle arithmetic for one turn: normalise, subtract a quarter turn, compare magnitudes.
 */
#include "puzzles/rooms/potion/TubeTurn.h"
#include <cmath>

float TubeTurn::Normalized(float degrees) {
    if (!std::isfinite(degrees)) return 0.0f;
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added, so it is
    // folded to 0.
    return angle >= 360.0f ? 0.0f : angle;
}

float TubeTurn::TargetZ(float currentZ) {
    return Normalized(currentZ) - QuarterTurn;
}

bool TubeTurn::IsRight(const std::vector<int>& rightRotation, float targetZ) {
    for (int right : rightRotation)
        if (std::fabs(std::fabs(static_cast<float>(right)) - std::fabs(targetZ)) < RightTolerance)
            return true;
    return false;
}
