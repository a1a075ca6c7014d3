/*
 * Feeds each stay step of a collider with the right tag to a StayTimer and raises events on
 * staying and leaving.
 */
#include "puzzles/rooms/shared/TriggerEventCollisionStay.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

void TriggerEventCollisionStay::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag(tagName)) return;
    StayTimer clock{secondsToActivate, timer, isActive};
    const bool raised = clock.Stay(engine::Time::DeltaTime());
    // Copied back before the event is raised, so its handlers see the current state.
    timer = clock.timer;
    isActive = clock.isActive;
    if (raised) triggerEvent.Invoke();
}

void TriggerEventCollisionStay::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag(tagName)) return;
    triggerEventExit.Invoke();
    isActive = false;
}
