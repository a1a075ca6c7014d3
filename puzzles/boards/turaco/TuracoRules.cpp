/*
 * Computes the turns and counts behind the boards without touching the scene, so the callers apply
 * the results themselves.
 */
#include "puzzles/boards/turaco/TuracoRules.h"
#include <algorithm>

namespace TuracoRules {

Direction Turn(Direction flying, bool clockWise) {
    switch (flying) {
    case Direction::Up:
        return clockWise ? Direction::Right : Direction::Left;
    case Direction::Right:
        return clockWise ? Direction::Down : Direction::Up;
    case Direction::Down:
        return clockWise ? Direction::Left : Direction::Right;
    case Direction::Left:
        return clockWise ? Direction::Up : Direction::Down;
    case Direction::None:
        break;
    }
    // Reached for None, and for a value outside the enum.
    return Direction::None;
}

float HeadingDegrees(Direction flying) {
    switch (flying) {
    case Direction::Up:
        return 90.0f;
    case Direction::Down:
        return -90.0f;
    default:
        return 0.0f;
    }
}

} // namespace TuracoRules

bool TuracoTokenTurn::Flip(bool birdFlying) {
    if (birdFlying) return false;
    clockWise = !clockWise;
    return true;
}

// With 4 boards the calls leave the index at 1, 2 and 3, and the third gives true as 3 + 1 equals
// 4.
bool TuracoProgress::DoorOpened() {
    ++indexCurrentPuzzle;
    return boards == indexCurrentPuzzle + 1;
}

int TuracoProgress::DoorsToRestore(int doors) {
    // A room with 5 doors gives 3, one with 2 gives 2.
    return std::clamp(doors, 0, RestoredDoors);
}
