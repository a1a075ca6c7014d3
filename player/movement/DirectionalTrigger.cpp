/*
 * Tracks the latest mover to enter and raises ActionPerformed when its facing matches
 * allowedDirection. The match is tested on entry, and afterwards through a subscription to that
 * mover's DirectionChanged.
 */
#include "player/movement/DirectionalTrigger.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/util/CollisionListener.h"
#include "player/movement/Movement.h"

void DirectionalTrigger::OnStart() {
    CollisionListener::WatchAsTrigger(
        collisionListener.Get(), *this, "DirectionalTrigger",
        [this](engine::Collider2D& other) { Entered(other); },
        [this](engine::Collider2D& other) { Left(other); }, triggerEnter, triggerExit);
}

void DirectionalTrigger::OnDestroy() {
    facingChanged.Release();
}

void DirectionalTrigger::Entered(engine::Collider2D& other) {
    Movement* mover = other.GetObject().GetComponent<Movement>();
    if (!mover) return;
    // The previous mover, if still inside, is forgotten with its subscription, so it can never
    // fire the trigger from outside once it leaves.
    facingChanged.Release();
    currentMovement = mover;
    // A mover that already faces the right way fires at once and gets no subscription; later turns
    // fire only after SubscribeToMovement is called.
    if (mover->CurrentFacing() == allowedDirection) {
        ActionPerformed.Invoke();
        return;
    }
    SubscribeToMovement();
}

void DirectionalTrigger::Left(engine::Collider2D& other) {
    Movement* mover = other.GetObject().GetComponent<Movement>();
    // If A is inside, B enters and then A leaves, A is no longer current and B stays tracked.
    if (!mover || mover != currentMovement.Get()) return;
    facingChanged.Release();
    currentMovement = {};
}

void DirectionalTrigger::SubscribeToMovement() {
    Movement* mover = currentMovement.Get();
    if (!mover) return;
    // The assignment replaces any earlier subscription, so repeated calls do not multiply the
    // event.
    facingChanged =
        mover->DirectionChanged.Subscribe([this](Enums::Direction facing) { FacingChanged(facing); });
}

void DirectionalTrigger::FacingChanged(Enums::Direction facing) {
    if (facing == allowedDirection) ActionPerformed.Invoke();
}

// Facing is not checked here.
void DirectionalTrigger::PerformAction() {
    if (currentMovement) ActionPerformed.Invoke();
}
