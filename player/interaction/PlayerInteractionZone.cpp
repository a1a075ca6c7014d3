/*
 * Watches a collision listener while active and raises the scene's events for colliders whose
 * object carries a hero.
 */
#include "player/interaction/PlayerInteractionZone.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/util/CollisionListener.h"

void PlayerInteractionZone::OnActivate() {
    CollisionListener::WatchAsTrigger(
        collisionListener.Get(), *this, "PlayerInteractionZone",
        [this](engine::Collider2D& other) { Entered(other); },
        [this](engine::Collider2D& other) { Left(other); }, triggerEnter, triggerExit);
}

// Ends the watch that OnActivate starts anew; interactionReceived is kept, so reactivating does
// not grant a onlyOnce zone another entry.
void PlayerInteractionZone::OnDeactivate() {
    triggerEnter.Release();
    triggerExit.Release();
}

void PlayerInteractionZone::Entered(engine::Collider2D& other) {
    if (!HeroBody::On(other.GetObject())) return;
    if (onlyOnce && interactionReceived) return;
    // Set before the event, so an entry caused by a listener is already refused under onlyOnce.
    interactionReceived = true;
    OnInteractionReceived.Invoke();
}

void PlayerInteractionZone::Left(engine::Collider2D& other) {
    if (HeroBody::On(other.GetObject())) OnInteractionFinished.Invoke();
}
