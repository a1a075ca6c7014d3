/*
 * Passes its phase number to the room's OpenPhase when the entering object both carries the Player
 * tag and passes the HeroBody check; the tag alone is not enough.
 */
#include "puzzles/rooms/merlin/TriggerColliderGate.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "puzzles/rooms/merlin/MerlinPuzzleController.h"

void TriggerColliderGate::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& entered = other.GetObject();
    if (!entered.CompareTag("Player") || !HeroBody::On(entered)) return;
    if (MerlinPuzzleController* room = puzzleController.Get()) room->OpenPhase(phase);
}
