#include "puzzles/rooms/merlin/TriggerColliderGate.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "player/PlayerController.h"
#include "puzzles/rooms/merlin/MerlinPuzzleController.h"

void TriggerColliderGate::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& entered = other.GetObject();
    if (!entered.CompareTag("Player") || !entered.GetComponent<PlayerController>()) return;
    if (MerlinPuzzleController* room = puzzleController.Get()) room->OpenPhase(phase);
}
