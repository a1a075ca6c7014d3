/*
 * Keeps the clock of one light change as a fraction, so 0.1 seconds of a 0.5 second change adds
 * 0.2.
 */
#include "puzzles/rooms/owl/MaskRadius.h"
#include <algorithm>
#include <cmath>

void MaskRadius::Start(float from, float to, float seconds, bool shrink) {
    startValue = from;
    EndValue = to;
    TimeToMove = seconds;
    shrinking = shrink;
    t = 0.0f;
}

float MaskRadius::Advance(float frameTime) {
    // Written as a negation so that a NaN duration also ends the change.
    if (!(TimeToMove > 0.0f) || !std::isfinite(frameTime)) {
        t = 1.0f;
    } else {
        t += frameTime / TimeToMove;
    }
    return std::clamp(t, 0.0f, 1.0f);
}

bool MaskRadius::FairyIsOut(int index) const {
    if (!shrinking || index < 0 || index > 2) return false;
    return t >= FairyOut[index];
}
