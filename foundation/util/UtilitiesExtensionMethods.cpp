/*
 * Converts between four-way directions, vectors and axis signs, and compares floats within a
 * tolerance. The functions keep no state. Opposite, ToVector and ToAxis answer a value outside the
 * four directions with None, the zero vector and 0, so None can be passed through them.
 */
#include "foundation/util/UtilitiesExtensionMethods.h"
#include <cmath>

using Direction = Enums::Direction;

bool UtilitiesExtensionMethods::Approximately(engine::Vector3 a, engine::Vector3 b, float ratio) {
    return Approximately(a.x, b.x, ratio) && Approximately(a.y, b.y, ratio) && Approximately(a.z, b.z, ratio);
}

// ratio is an absolute, inclusive tolerance, not scaled by the inputs: with 0.5, 100 and 101
// differ just as 0 and 1 do.
bool UtilitiesExtensionMethods::Approximately(float a, float b, float ratio) {
    return std::fabs(a - b) <= ratio;
}

Direction UtilitiesExtensionMethods::Opposite(Direction direction) {
    switch (direction) {
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        return Direction::Up;
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        return Direction::Left;
    default:
        return Direction::None;
    }
}

// None counts as opposite to None, since Opposite maps it to itself.
bool UtilitiesExtensionMethods::IsOppositeTo(Direction direction, Direction other) {
    return other == Opposite(direction);
}

// (3, -4) gives Down because 4 beats 3; (2, 2) gives None.
Direction UtilitiesExtensionMethods::ToDirection(engine::Vector2 vector) {
    const float ax = std::fabs(vector.x);
    const float ay = std::fabs(vector.y);
    if (ax > ay) return vector.x > 0.0f ? Direction::Right : Direction::Left;
    if (ay > ax) return vector.y > 0.0f ? Direction::Up : Direction::Down;
    return Direction::None;
}

// z is ignored.
Direction UtilitiesExtensionMethods::ToDirection(engine::Vector3 vector) {
    return ToDirection(engine::Vector2(vector.x, vector.y));
}

engine::Vector3 UtilitiesExtensionMethods::ToVector(Direction direction) {
    switch (direction) {
    case Direction::Up:
        return {0.0f, 1.0f, 0.0f};
    case Direction::Down:
        return {0.0f, -1.0f, 0.0f};
    case Direction::Left:
        return {-1.0f, 0.0f, 0.0f};
    case Direction::Right:
        return {1.0f, 0.0f, 0.0f};
    default:
        return {0.0f, 0.0f, 0.0f};
    }
}

// Up and Right share 1, so the axis itself must come from IsHorizontal or IsVertical.
int UtilitiesExtensionMethods::ToAxis(Direction direction) {
    switch (direction) {
    case Direction::Up:
    case Direction::Right:
        return 1;
    case Direction::Down:
    case Direction::Left:
        return -1;
    default:
        return 0;
    }
}

bool UtilitiesExtensionMethods::IsHorizontal(Direction direction) {
    return direction == Direction::Left || direction == Direction::Right;
}

bool UtilitiesExtensionMethods::IsVertical(Direction direction) {
    return direction == Direction::Up || direction == Direction::Down;
}
