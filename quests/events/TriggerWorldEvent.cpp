/*
 * Raises the linked event when an object tagged Player enters; with no event linked, entering does
 * nothing.
 */
#include "quests/events/TriggerWorldEvent.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "quests/events/WorldEvent.h"

void TriggerWorldEvent::ExecuteEvent() {
    if (eventToTrigger) eventToTrigger->RaiseEvent();
}

void TriggerWorldEvent::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetObject().CompareTag("Player")) ExecuteEvent();
}
