/*
 * Raises one event per call and, while active, starts a separate delayed one, so pending delays
 * can overlap.
 */
#include "tower/blocks/LaserColliderDetector.h"
#include "engine/core/Object.h"

void LaserColliderDetector::InvokeEvent() {
    eventWhenLaserHits.Invoke();
    if (GetObject().ActiveInHierarchy()) StartRoutine(LaserHits());
}

engine::Routine LaserColliderDetector::LaserHits() {
    co_await engine::WaitForSeconds{delay};
    eventAfterDelay.Invoke();
}
