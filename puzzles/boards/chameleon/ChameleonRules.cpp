/*
 * Holds the ring arithmetic and button mapping without touching the scene. Turning re-evaluates
 * the ring; scrambling turns it, then overrides the result until the next turn.
 */
#include "puzzles/boards/chameleon/ChameleonRules.h"
#include <cmath>

bool ColorRing::IsRight(float accumulatedDegrees) {
    // 360 gives 0 and is right; 405 gives 45 and is wrong; -45 becomes 315.
    float shown = std::fmod(accumulatedDegrees, 360.0f);
    if (shown < 0.0f) shown += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360.
    if (shown >= 360.0f) shown = 0.0f;
    return std::trunc(shown) == 0.0f;
}

void ColorRing::Turn() {
    angle += static_cast<float>(step);
    right = IsRight(angle);
}

void ColorRing::Scramble(int steps) {
    for (int i = 0; i < steps; ++i)
        Turn();
    right = false;
}

namespace ChameleonRules {

bool ButtonColour(int button, bool check4Pieces, Colour& colour) {
    switch (button) {
    case 0:
        colour = Colour::Green;
        return true;
    case 1:
        colour = Colour::Red;
        return true;
    case 2:
        colour = Colour::Blue;
        return true;
    case 3:
        colour = check4Pieces ? Colour::Purple : Colour::Conbine;
        return true;
    default:
        return false;
    }
}

bool Rechecks(Colour colour, bool check4Pieces) {
    return colour != Colour::Purple || check4Pieces;
}

} // namespace ChameleonRules
