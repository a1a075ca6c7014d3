/*
 * Raises one of two events according to the tag of whatever touches it; triggers and solid
 * collisions both go through Reached, and an object with neither tag is ignored.
 */
#include "puzzles/rooms/shared/TriggerEventClone.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "puzzles/rooms/shared/ZadClone.h"

void TriggerEventClone::OnTriggerEnter2D(engine::Collider2D& other) {
    Reached(other.GetObject());
}

void TriggerEventClone::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Reached(collision.GetObject());
}

void TriggerEventClone::Reached(const engine::Object& other) const {
    if (other.CompareTag("Player"))
        eventToInvokePlayer.Invoke();
    else if (other.CompareTag(ZadClone::Tag))
        eventToInvokeClone.Invoke();
}
