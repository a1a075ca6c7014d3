/*
 * Filters collision callbacks by tag, then sets isActive before firing the matching event, so
 * listeners already see the new state.
 */
#include "foundation/util/ContactEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

bool ContactEvent::Counts(const engine::Collision2D& collision) const {
    return collision.collider && collision.collider->CompareTag(tagToCompare);
}

void ContactEvent::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!Counts(collision)) return;
    isActive = true;
    eventOnEnter.Invoke();
}

void ContactEvent::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (!Counts(collision)) return;
    // Set again on each stay: when one of two tagged contacts ends, the flag drops only until the
    // other's next stay.
    isActive = true;
    eventOnStay.Invoke();
}

void ContactEvent::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (!Counts(collision)) return;
    isActive = false;
    eventOnExit.Invoke();
}
