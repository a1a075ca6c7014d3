/*
 * Pure rules for the ball, with nothing kept between calls: the hero's offset and the free sides
 * give a push direction, the direction gives velocity and spin, and a collider's tag decides
 * whether the ball stops or a side counts as free.
 */
#include "puzzles/rooms/ball/BallRoll.h"

using Direction = Enums::Direction;

// Sideways is tested first and a blocked side answers None without trying up or down. At offset
// (-0.5, -0.2) with the right side blocked the result is None even if up is free.
Direction BallRoll::PushDirection(engine::Vector2 offset, const FreeSides& free) {
    if (offset.x < LeftOfBall) return free.right ? Direction::Right : Direction::None;
    if (offset.x > RightOfBall) return free.left ? Direction::Left : Direction::None;
    if (offset.y < 0.0f) return free.up ? Direction::Up : Direction::None;
    if (offset.y > 0.0f && free.down) return Direction::Down;
    return Direction::None;
}

bool BallRoll::StopsOn(std::string_view tag) {
    return tag != "Player" && tag != "Switch";
}

bool BallRoll::FreeAfterRay(bool hit, std::string_view tag) {
    return !hit || tag == "Switch";
}

BallRoll::Motion BallRoll::MotionOf(Direction direction, float speed, float rotationSpeed) {
    switch (direction) {
    case Direction::Up:
        return {{0.0f, speed}, -rotationSpeed, true};
    case Direction::Down:
        return {{0.0f, -speed}, rotationSpeed, true};
    case Direction::Left:
        return {{-speed, 0.0f}, rotationSpeed, true};
    case Direction::Right:
        return {{speed, 0.0f}, -rotationSpeed, true};
    case Direction::None:
        break;
    }
    return {};
}
