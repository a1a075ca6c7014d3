/*
 * Looks for colliders in a small circle around each of the four side sensors and stores the
 * answers as flags, which describe the moment of the check and not later movement.
 */
#include "puzzles/boards/mini/SensorSlider.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"

namespace {

bool Busy(const engine::Ref<engine::Object>& sensor, float radius, int mask) {
    // An unassigned sensor counts as free.
    if (!sensor) return false;
    const engine::Vector3 at = sensor->transform.Position();
    return engine::Physics2D::OverlapCircle({at.x, at.y}, radius, mask) != nullptr;
}

} // namespace

void SensorSlider::CheckSensor() {
    busyLeft = Busy(sensorLeft, sensorRatio, normal);
    busyRight = Busy(sensorRight, sensorRatio, normal);
    busyUp = Busy(sensorUp, sensorRatio, normal);
    busyDown = Busy(sensorDown, sensorRatio, normal);
}
