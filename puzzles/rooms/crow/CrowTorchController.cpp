/*
 * Lights the torch, reports it to the room and switches off its interaction source.
 */
#include "puzzles/rooms/crow/CrowTorchController.h"
#include "engine/core/Object.h"
#include "puzzles/rooms/crow/CrowPuzzleController.h"
#include "tower/blocks/Chalice.h"

void CrowTorchController::turnLigthOn() {
    // Must precede CheckTorches, which reads this flag; otherwise the last torch would not count.
    isItActive = true;
    if (Chalice* chalice = torch.Get()) chalice->TurnOnImmediately();
    if (CrowPuzzleController* room = controller.Get()) room->CheckTorches();
    turnOffInteractions();
}

void CrowTorchController::turnOffInteractions() {
    if (engine::Object* source = interqactionScource.Get()) source->SetActive(false);
}
