#include "puzzles/boards/common/PointerRoam.h"
#include <algorithm>

PointerRoam PointerRoam::UnderParent(engine::Vector3 startLocal, engine::Vector2 limit) {
    const engine::Vector2 widened{limit.x + startLocal.x, limit.y + startLocal.y};
    // A start on the negative side narrows the box; it never turns inside out.
    const float x = std::max(widened.x, 0.0f);
    const float y = std::max(widened.y, 0.0f);
    return {{-x, -y}, {x, y}};
}

PointerRoam PointerRoam::InWorld(engine::Vector3 startWorld, engine::Vector2 limit) {
    const engine::Vector2 upper{limit.x + startWorld.x, limit.y + startWorld.y};
    return {{upper.x - 2.0f * limit.x, upper.y - 2.0f * limit.y}, upper};
}

engine::Vector3 PointerRoam::Clamp(engine::Vector3 position) const {
    // Not std::clamp: a limit authored negative must not make the bounds cross into undefined ground.
    position.x = std::min(std::max(position.x, min.x), max.x);
    position.y = std::min(std::max(position.y, min.y), max.y);
    return position;
}
