/*
 * Shows both splashes when a Player collider enters and hides them when one leaves; no count is
 * kept, so the latest crossing decides.
 */
#include "puzzles/rooms/shared/ActivateSplashes.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

void ActivateSplashes::OnTriggerEnter2D(engine::Collider2D& other) {
    Show(other, true);
}

void ActivateSplashes::OnTriggerExit2D(engine::Collider2D& other) {
    Show(other, false);
}

void ActivateSplashes::Show(const engine::Collider2D& other, bool shown) const {
    if (!other.GetObject().CompareTag("Player")) return;
    // Checked one by one, so an unset splash doesn't stop the other.
    if (engine::Object* right = rightSplash.Get()) right->SetActive(shown);
    if (engine::Object* left = leftSplash.Get()) left->SetActive(shown);
}
