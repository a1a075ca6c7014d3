/*
 * Moves the inactive clone to the linked pad and activates it when the player steps on this one.
 */
#include "puzzles/rooms/shared/RabbitMultiplier.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

void RabbitMultiplier::OnStart() {
    // Read once, so a linked pad that moves later doesn't shift the spawn point.
    if (multiplierToConnect) posToSpawnClone = multiplierToConnect->Position();
}

void RabbitMultiplier::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    engine::Object* figure = clone.Get();
    if (!figure || figure->ActiveSelf()) return;
    // Placed before activation, so it never shows at its old spot.
    figure->transform.SetPosition(posToSpawnClone);
    figure->SetActive(true);
}
