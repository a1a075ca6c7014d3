/*
 * Raises the exit's event when a collider tagged Player enters the trigger.
 */
#include "puzzles/rooms/duck/DuckTriggerDoors.h"
#include "engine/physics/Collider2D.h"

void DuckTriggerDoors::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Player")) exitEvent.Invoke(zadNewPos, sideTrigger);
}
