/*
 * Sums frame time while a tagged block stays inside and raises isActive once the sum exceeds
 * timeToDetection; a tagged block leaving resets both, and other colliders are ignored.
 */
#include "puzzles/boards/cowchicken/DetectionCowNChicken.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "puzzles/boards/cowchicken/PieceCowNChicken.h"

void DetectionCowNChicken::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.CompareTag(PieceCowNChicken::BlockTag)) return;
    timer += engine::Time::DeltaTime();
    if (timer > timeToDetection) isActive = true;
}

void DetectionCowNChicken::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.CompareTag(PieceCowNChicken::BlockTag)) return;
    isActive = false;
    timer = 0.0f;
}
