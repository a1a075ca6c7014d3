#include "npc/villagers/NPCMainController.h"
#include "engine/physics/Collider2D.h"
#include "player/PlayerController.h"

void NPCMainController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (PlayerController* hero = PlayerController::Instance()) hero->npcNameToInteract = idName;
}

void NPCMainController::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    PlayerController* hero = PlayerController::Instance();
    // Another villager's zone entered meanwhile keeps its own name.
    if (hero && hero->npcNameToInteract == idName) hero->npcNameToInteract.clear();
}

void NPCMainController::Interact() {
    PlayerController* hero = PlayerController::Instance();
    if (!hero || hero->npcNameToInteract != idName || interacting) return;
    hero->isInteractingWithNPC = true;
    StopAllRoutines();
    sequence = StartRoutine(InteractionSequence());
}

engine::Routine NPCMainController::InteractionSequence() {
    interacting = true;
    hold.Hold();
    InteractionStarted.Invoke();
    co_await engine::WaitForSeconds{interactionSeconds};
    EndInteraction();
}

void NPCMainController::EndInteraction() {
    if (!interacting) return;
    interacting = false;
    if (PlayerController* hero = PlayerController::Instance()) hero->isInteractingWithNPC = false;
    hold.Release();
    InteractionEnded.Invoke();
}

void NPCMainController::OnDeactivate() {
    // The routine dies with the object, so the hero is released here on that path too.
    sequence.Stop();
    EndInteraction();
}
