/*
 * Stateless decisions for the dog token: two side tests become a move, an angle becomes the end of
 * a left turn, and a ray hit becomes blocked or open.
 */
#include "puzzles/boards/dog/DogRules.h"
#include <cmath>

namespace DogRules {

Decision AtJunction(bool frontOpen, bool leftOpen) {
    if (frontOpen && leftOpen) return Decision::Wait;
    if (frontOpen) return Decision::GoStraight;
    if (leftOpen) return Decision::TurnLeft;
    return Decision::DeadEnd;
}

LeftTurn TurnLeftFrom(float zDegrees) {
    float angle = std::isfinite(zDegrees) ? std::fmod(zDegrees, 360.0f) : 0.0f;
    if (angle < 0.0f) angle += 360.0f;
    LeftTurn turn;
    turn.target = std::trunc(angle) + 90.0f;
    // From 270 the sum is 360, so the turn runs from -90 to 0.
    if (turn.target >= 360.0f) {
        turn.wrapToMinusQuarter = true;
        turn.target = 0.0f;
    }
    return turn;
}

bool Blocks(bool hitSomething, int layer, bool isTrigger) {
    return hitSomething && layer == WallLayer && !isTrigger;
}

} // namespace DogRules
