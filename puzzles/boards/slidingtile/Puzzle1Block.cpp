#include "puzzles/boards/slidingtile/Puzzle1Block.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"

void Puzzle1Block::CheckSensor() {
    busyLeft = Busy(sensorLeft);
    busyRight = Busy(sensorRight);
    busyUp = Busy(sensorUp);
    busyDown = Busy(sensorDown);
}

// A side without its sensor point reads busy, so the tile never slides off towards it.
bool Puzzle1Block::Busy(const engine::Ref<engine::Object>& sensor) const {
    if (!sensor) return true;
    const engine::Vector3 at = sensor->transform.Position();
    return engine::Physics2D::OverlapCircle({at.x, at.y}, sensorRatio, puzzleMask) != nullptr;
}
