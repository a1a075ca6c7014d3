#include "puzzles/rooms/potion/PotionFill.h"
#include <algorithm>
#include <cmath>

PotionFill::PotionFill(int countToFinished) : countToFinished(std::max(countToFinished, 0)) {}

int PotionFill::Increment(int countToFinished, float frameTime) {
    if (countToFinished <= 0 || !std::isfinite(frameTime) || frameTime <= 0.0f) return 0;
    // Multiplying instead of dividing by the frame rate: no infinity before the first frame, and
    // the result is clamped before it becomes an int.
    // A frame time of 0.02 reads as 0.0199999...: a hair over keeps its whole step.
    const double step =
        std::floor(static_cast<double>(countToFinished) * static_cast<double>(frameTime) + 1e-4);
    return static_cast<int>(std::min(step, static_cast<double>(countToFinished)));
}

void PotionFill::Restart() {
    count = 0;
    finished = false;
    restarted = true;
}

bool PotionFill::Frame(float now) {
    if (finished || restarted || !(now > timeOfLastCollision + TimeToRestart)) return false;
    count = 0;
    restarted = true;
    return true;
}

bool PotionFill::Hit(float now, float frameTime, bool chainJoined) {
    if (finished) return false; // a full flask keeps its level for good
    restarted = false;
    timeOfLastCollision = now;
    count = std::min(count + Increment(countToFinished, frameTime), countToFinished);
    if (count < countToFinished || !chainJoined) return false;
    finished = true;
    return true;
}

float PotionFill::Level() const {
    if (countToFinished <= 0) return 1.0f;
    return std::clamp(static_cast<float>(count) / static_cast<float>(countToFinished), 0.0f, 1.0f);
}
