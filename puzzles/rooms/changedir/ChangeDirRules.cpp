/*
 * Holds the tile rules as pure functions: matching an arrival direction to its exit, and
 * interpolating a turn's angle.
 */
#include "puzzles/rooms/changedir/ChangeDirRules.h"
#include <algorithm>
#include <cmath>

std::optional<ChangeDirRules::Steer> ChangeDirRules::Find(const Mapping& mapping, Direction arriving) {
    for (std::size_t i = 0; i < mapping.input.size(); ++i) {
        if (mapping.input[i] != arriving) continue;
        if (i >= mapping.output.size()) return std::nullopt;
        return Steer{mapping.output[i], i};
    }
    return std::nullopt;
}

float ChangeDirRules::TurnAngle(float start, float end, float elapsed) {
    const float part = std::clamp(elapsed / TurnSeconds, 0.0f, 1.0f);
    // From 0 to 90 at 0.125 s, part is 0.5 and the angle 45. fmod keeps the sign, so an end of -90
    // needs the 360 added below to become 270.
    float angle = std::fmod(start + (end - start) * part, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}

const char* ChangeDirRules::Name(Direction direction) {
    switch (direction) {
    case Direction::Up:
        return "Up";
    case Direction::Down:
        return "Down";
    case Direction::Left:
        return "Left";
    case Direction::Right:
        return "Right";
    case Direction::None:
        break;
    }
    return "None";
}
