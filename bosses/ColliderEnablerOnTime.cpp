/*
 * Starts a delay on activation and then switches the listed colliders on.
 */
#include "bosses/ColliderEnablerOnTime.h"
#include "engine/physics/Collider2D.h"

void ColliderEnablerOnTime::OnActivate() {
    pending = StartRoutine(EnableLater());
}

engine::Routine ColliderEnablerOnTime::EnableLater() {
    co_await engine::WaitForSeconds{timeToEnableColliders};
    SetColliders(true);
}

void ColliderEnablerOnTime::OnDeactivate() {
    // Stopped before the colliders go off, so a wait still running cannot switch them on again.
    pending.Stop();
    SetColliders(false);
}

void ColliderEnablerOnTime::SetColliders(bool enabled) {
    for (const engine::Ref<engine::Collider2D>& collider : colliders)
        if (engine::Collider2D* c = collider.Get()) c->SetEnabled(enabled);
}
