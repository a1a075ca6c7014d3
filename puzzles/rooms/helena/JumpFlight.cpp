/*
 * Moves a jump in a straight line from start to target: Begin fixes both ends and the rate, each
 * Advance adds scaled time and samples the two curves, and Land lets the next Begin through.
 */
#include "puzzles/rooms/helena/JumpFlight.h"
#include <algorithm>

engine::Vector2 JumpFlight::Unit(Enums::Direction direction) {
    switch (direction) {
    case Enums::Direction::Up:
        return {0.0f, 1.0f};
    case Enums::Direction::Down:
        return {0.0f, -1.0f};
    case Enums::Direction::Left:
        return {-1.0f, 0.0f};
    case Enums::Direction::Right:
        return {1.0f, 0.0f};
    case Enums::Direction::None:
        break;
    }
    return {};
}

bool JumpFlight::Begin(engine::Vector2 from, Enums::Direction direction, bool longJump) {
    if (flying) return false;
    flying = true;
    timeElapsed = 0.0f;
    start = from;
    if (direction != Enums::Direction::None)
        target = from + Unit(direction) * (longJump ? LongDistance : ShortDistance);
    rate = longJump ? LongRate : ShortRate;
    return true;
}

JumpFlight::Step JumpFlight::Advance(float stepSeconds, const Curve& positionCurve, const Curve& scaleCurve) {
    Step step;
    // The landing is reported on the call after the time reaches 1, so the last moving step is
    // still handed out first. A long jump at 0.02 s a step adds 0.0125 a call and needs about 80
    // calls.
    if (timeElapsed >= 1.0f) {
        step.position = start + (target - start) * std::clamp(positionCurve(1.0f), 0.0f, 1.0f);
        step.scale = lastScale;
        step.landed = true;
        return step;
    }
    timeElapsed += stepSeconds * rate;
    step.position = start + (target - start) * std::clamp(positionCurve(timeElapsed), 0.0f, 1.0f);
    step.scale = 1.0f + GrowBy * std::clamp(scaleCurve(timeElapsed), 0.0f, 1.0f);
    lastScale = step.scale;
    return step;
}
