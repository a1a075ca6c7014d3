/*
 * Fires its event once, on the entry of a die already showing the wanted colour; other colliders
 * and colours leave it waiting.
 */
#include "puzzles/rooms/dice/SwitchDicePuzzle.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "puzzles/rooms/dice/RotatingDice.h"

void SwitchDicePuzzle::OnTriggerEnter2D(engine::Collider2D& other) {
    const RotatingDice* die = other.GetObject().GetComponent<RotatingDice>();
    if (!die || die->currentDiceColor != colorToActivate || isActivated) return;
    eventWhenActivated.Invoke();
    isActivated = true;
}
