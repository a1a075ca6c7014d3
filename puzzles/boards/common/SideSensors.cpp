/*
 * Probes each side with a physics circle at its sensor's position, reading only x and y, and keeps
 * the four answers as flags.
 */
#include "puzzles/boards/common/SideSensors.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"

namespace {
bool Busy(const engine::Ref<engine::Object>& sensor, float radius, int mask, bool missingIsBusy) {
    // A side without a sensor has no position to probe, so the caller decides its answer.
    if (!sensor) return missingIsBusy;
    const engine::Vector3 at = sensor->transform.Position();
    return engine::Physics2D::OverlapCircle({at.x, at.y}, radius, mask) != nullptr;
}
} // namespace

void SideSensors::ReadSides(float radius, int mask, bool missingIsBusy) {
    busyLeft = Busy(sensorLeft, radius, mask, missingIsBusy);
    busyRight = Busy(sensorRight, radius, mask, missingIsBusy);
    busyUp = Busy(sensorUp, radius, mask, missingIsBusy);
    busyDown = Busy(sensorDown, radius, mask, missingIsBusy);
}
