/*
 * Reaching the threshold exactly counts: at 1.0 with 0.25 steps, the fourth returns true.
 */
#include "puzzles/rooms/shared/StayTimer.h"

bool StayTimer::Stay(float stepTime) {
    timer += stepTime;
    if (timer < secondsToActivate) return false;
    isActive = true;
    return true;
}
