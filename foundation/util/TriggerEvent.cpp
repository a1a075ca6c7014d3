/*
 * Lets only colliders tagged Player through to the event.
 */
#include "foundation/util/TriggerEvent.h"
#include "engine/physics/Collider2D.h"

void TriggerEvent::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Player")) eventToTrigger.Invoke();
}
