/*
 * Step runs the life clock down, BlinkStep toggles puppetShown near its end, and End refills it.
 * HeldStep touches none of that state: it works from the positions passed in, and the caller
 * carries the offset between calls.
 */
#include "puzzles/rooms/shared/CloneLife.h"
#include <cmath>

bool CloneLife::Step(float frameTime) {
    countDown -= frameTime;
    if (countDown <= BlinkFrom) BlinkStep(frameTime);
    // Exactly zero still counts as alive.
    if (countDown >= 0.0f) return false;
    End();
    return true;
}

void CloneLife::BlinkStep(float frameTime) {
    spriteBlinkingTotalTimer += frameTime;
    if (spriteBlinkingTotalTimer >= spriteBlinkingTotalDuration) {
        spriteBlinkingTotalTimer = 0.0f;
        puppetShown = true;
        return;
    }
    spriteBlinkingTimer += frameTime;
    if (spriteBlinkingTimer >= spriteBlinkingMiniDuration) {
        // The remainder is dropped: at 0.04 s a frame, the default 0.1 s step toggles every third
        // frame.
        spriteBlinkingTimer = 0.0f;
        puppetShown = !puppetShown;
    }
}

void CloneLife::End() {
    // Life returns to the configured secondsOfLife, but both blink durations go back to the class
    // defaults.
    countDown = secondsOfLife;
    spriteBlinkingTimer = 0.0f;
    spriteBlinkingMiniDuration = DefaultBlinkStep;
    spriteBlinkingTotalTimer = 0.0f;
    spriteBlinkingTotalDuration = DefaultBlinkRun;
    puppetShown = true;
}

CloneLife::Held CloneLife::HeldStep(engine::Vector3 zad, engine::Vector3 clone, engine::Vector3 newPosition,
                                    engine::Vector3 offsetPos) {
    Held held;
    held.offsetPos = offsetPos;
    const float dx = newPosition.x - clone.x;
    const float dy = newPosition.y - clone.y;
    // Height is left out of the drift. With zad.x 5 and clone.x 3 the new offset is 2, so
    // newPosition.x is 3, where the clone already stands.
    if (std::sqrt(dx * dx + dy * dy) > Misplaced) held.offsetPos = OffsetOf(zad, clone);
    held.newPosition = {zad.x - held.offsetPos.x, zad.y - held.offsetPos.y, zad.z - held.offsetPos.z};
    const float mx = clone.x - held.newPosition.x;
    const float my = clone.y - held.newPosition.y;
    const float mz = clone.z - held.newPosition.z;
    held.turns = mx * mx + my * my + mz * mz >= SamePlace;
    return held;
}
