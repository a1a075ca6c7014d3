/*
 * Turns a light between two fixed rotations and remembers in isFlipped which one it has.
 */
#include "puzzles/rooms/sue/LightsSuePuzzle.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace {

engine::Quaternion HalfTurn() {
    return engine::Quaternion::AngleAxis(180.0f, engine::Vector3::Up());
}

} // namespace

void LightsSuePuzzle::OnStart() {
    // Takes the starting side from the light's placed rotation. Equal unit quaternions have a dot
    // product of 1, and the margin allows for rounding; an unturned light gives 0 and counts as
    // not flipped.
    isFlipped = engine::Quaternion::Dot(GetTransform().Rotation(), HalfTurn()) > 0.999999f;
}

void LightsSuePuzzle::ChangeDirection() {
    if (isFlipped) {
        GetTransform().SetRotation(engine::Quaternion::Identity());
        isFlipped = false;
    } else {
        // Sets a whole rotation instead of adding a turn, so repeated flips gather no rounding
        // error.
        GetTransform().SetRotation(HalfTurn());
        isFlipped = true;
    }
}
