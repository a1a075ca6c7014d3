/*
 * Turns one gear by a fixed step, adding up the angle in a field instead of reading it back from
 * the transform, and scrambles it at start with the same step.
 */
#include "puzzles/boards/gears/RotatingGearsController.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

void RotatingGearsController::OnStart() {
    const int turns = scrambleTurns >= 0
                          ? scrambleTurns
                          : engine::Random::RangeInclusive(FewestScrambleTurns, MostScrambleTurns);
    for (int turn = 0; turn < turns; ++turn)
        RotatePiece();
    // The scramble's own verdict is dropped, so a gear starts as not right until a later
    // RotatePiece judges its angle.
    corretPosition = false;
}

void RotatingGearsController::RotatePiece() {
    currentEulerAngles.z += degresToRotate;
    GetTransform().SetLocalEulerAngles(currentEulerAngles);
    corretPosition = GearRules::IsRight(currentEulerAngles.z);
}
