/*
 * Forwards the three physics trigger callbacks to scene events, each filtered first by an exact
 * comparison with the other object's tag.
 */
#include "puzzles/rooms/racoon/TriggerEnterExit.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

bool TriggerEnterExit::Matches(const engine::Collider2D& other) const {
    return other.GetObject().tag == tagToCollide;
}

void TriggerEnterExit::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Matches(other)) eventOnEnter.Invoke();
}

void TriggerEnterExit::OnTriggerStay2D(engine::Collider2D& other) {
    // Raised on each stay callback, not once per visit.
    if (Matches(other)) eventOnStay.Invoke();
}

void TriggerEnterExit::OnTriggerExit2D(engine::Collider2D& other) {
    if (Matches(other)) eventOnExit.Invoke();
}
