#include "activities/decoration/Grid.h"
#include "engine/core/Object.h"
#include <cmath>

engine::Vector3 Grid::GetNearestPointOnGrid(engine::Vector3 position, engine::Vector3 fallback) const {
    if (columns <= 0 || rows <= 0 || !(cellSize > 0.0f)) return fallback;
    const engine::Vector3 origin = GetTransform().Position();
    const float x = (position.x - origin.x) / cellSize, y = (position.y - origin.y) / cellSize;
    if (x < 0.0f || y < 0.0f || x >= static_cast<float>(columns) || y >= static_cast<float>(rows))
        return fallback;
    // Cell points sit in the middle of their cells.
    return {origin.x + (std::floor(x) + 0.5f) * cellSize, origin.y + (std::floor(y) + 0.5f) * cellSize,
            position.z};
}
