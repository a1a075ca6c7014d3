/*
 * Switches two interactables in opposite directions as the clone's collider enters and leaves the
 * trigger.
 */
#include "puzzles/rooms/shared/ActivateWithClone.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "puzzles/rooms/shared/ZadClone.h"

void ActivateWithClone::OnTriggerEnter2D(engine::Collider2D& other) {
    CloneHere(other, true);
}

void ActivateWithClone::OnTriggerExit2D(engine::Collider2D& other) {
    CloneHere(other, false);
}

// Runs on crossings alone: until the first one, both objects keep the state the scene gave them.
void ActivateWithClone::CloneHere(const engine::Collider2D& other, bool here) const {
    if (!other.GetObject().CompareTag(ZadClone::Tag)) return;
    if (engine::Object* special = interactionSource.Get()) special->SetActive(here);
    if (engine::Object* regular = interactionSourceRegular.Get()) regular->SetActive(!here);
}
