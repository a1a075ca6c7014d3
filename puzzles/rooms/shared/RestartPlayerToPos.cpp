/*
 * Passes trigger and collision contacts alike to Reached, which branches on the tag: the player is
 * moved and stays active, the clone is deactivated, and other objects are left alone.
 */
#include "puzzles/rooms/shared/RestartPlayerToPos.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "puzzles/rooms/shared/ZadClone.h"

void RestartPlayerToPos::OnTriggerEnter2D(engine::Collider2D& other) {
    Reached(other.GetObject());
}

void RestartPlayerToPos::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Reached(collision.GetObject());
}

void RestartPlayerToPos::Reached(engine::Object& other) {
    if (other.CompareTag("Player")) {
        other.transform.SetPosition(posToRestart);
        // The puff appears at the destination, not where the player was touched.
        Puff(posToRestart);
    } else if (other.CompareTag(ZadClone::Tag)) {
        Puff(other.transform.Position());
        other.SetActive(false);
    }
}

void RestartPlayerToPos::Puff(engine::Vector3 at) {
    // With no template named, the restart still happens, just without smoke.
    if (!particlesHumoTemplate.empty()) GetRuntime().Instantiate(particlesHumoTemplate, at);
}
