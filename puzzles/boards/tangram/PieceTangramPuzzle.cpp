/*
 * Passes the piece's local position through Settle every frame and writes the result back, so a
 * dragged piece is clamped or snapped without the dragging code knowing the rules. The first
 * activation records the start, to which ResetPos and OnDeactivate return it.
 */
#include "puzzles/boards/tangram/PieceTangramPuzzle.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include <algorithm>
#include <cmath>

PieceTangramPuzzle::Settled PieceTangramPuzzle::Settle(engine::Vector3 local, engine::Vector3 rightPosition,
                                                       float toleranceDistance,
                                                       engine::Vector2 movingLimits) {
    local.x = std::min(std::max(local.x, -movingLimits.x), movingLimits.x);
    local.y = std::min(std::max(local.y, -movingLimits.y), movingLimits.y);
    local.z = 0.0f;
    const float dx = local.x - rightPosition.x;
    const float dy = local.y - rightPosition.y;
    const float dz = local.z - rightPosition.z;
    // Measured after the clamp: with limit 4 and a place at x 3.95, a piece at x 5 is first
    // brought to 4, then snaps from 0.05 away. As z is zeroed, the place's own z must lie within
    // the tolerance too.
    const bool right = std::sqrt(dx * dx + dy * dy + dz * dz) < toleranceDistance;
    return {right ? rightPosition : local, right};
}

void PieceTangramPuzzle::OnActivate() {
    if (startTaken) return;
    startTaken = true;
    startPos = GetTransform().LocalPosition();
}

void PieceTangramPuzzle::OnFrame() {
    const Settled settled =
        Settle(GetTransform().LocalPosition(), rightPosition, toleranceDistance, movingLimits);
    isRight = settled.isRight;
    GetTransform().SetLocalPosition(settled.position);
}

void PieceTangramPuzzle::OnDeactivate() {
    GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    GetTransform().SetLocalPosition(startPos);
    isRight = false; // back at its start, and no frame runs to say so while the board is hidden
}

void PieceTangramPuzzle::ResetPos() {
    GetTransform().SetLocalPosition(startPos);
}

void PieceTangramPuzzle::AutoComplete() {
    GetTransform().SetLocalPosition(rightPosition);
    isRight = true;
}

void PieceTangramPuzzle::SetRightPosToCurrentPos() {
    rightPosition = GetTransform().LocalPosition();
}
