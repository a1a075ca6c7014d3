#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// The box a board pointer may roam. A pointer under a board counts in the board's frame, its half
// size widened by where it starts; one without a parent stays within its limit of where it starts.
struct PointerRoam {
    engine::Vector2 min;
    engine::Vector2 max;

    static PointerRoam UnderParent(engine::Vector3 startLocal, engine::Vector2 limit);
    static PointerRoam InWorld(engine::Vector3 startWorld, engine::Vector2 limit);
    // z is kept; the pointer puts its own.
    engine::Vector3 Clamp(engine::Vector3 position) const;
};
