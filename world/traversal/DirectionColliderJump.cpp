/*
 * Carries a mover over a ledge by a fixed displacement once it is in the trigger area and faces
 * allowedDirection. TriggerEnter jumps at once or listens for the mover to turn; Jump disables the
 * mover and starts the tweens, and JumpDuration returns it through EndJump. currentMovement is the
 * one mover being served, and jumping shuts out enter, exit and turn events until the landing.
 */
#include "world/traversal/DirectionColliderJump.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/util/CollisionListener.h"
#include "player/movement/Movement.h"

void DirectionColliderJump::OnStart() {
    CollisionListener* listener = collisionListener.Get();
    if (!listener) {
        engine::Log::Warning("DirectionColliderJump " + GetObject().name + " has no collisionListener",
                             &GetObject());
        return;
    }
    listener->SetAsTrigger(true);
    triggerEnter =
        listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) { TriggerEnter(other); });
    triggerExit = listener->TriggerExit.Subscribe([this](engine::Collider2D& other) { TriggerExit(other); });
}

void DirectionColliderJump::OnActivate() {
    jumping = false;
}

void DirectionColliderJump::TriggerEnter(engine::Collider2D& other) {
    if (jumping) return;
    Movement* mover = other.GetObject().GetComponent<Movement>();
    if (!mover) return;
    currentMovement = mover;
    if (mover->CurrentFacing() == allowedDirection) {
        Jump();
        return;
    }
    directionChanged = mover->DirectionChanged.Subscribe(
        [this](Enums::Direction direction) { OnDirectionChanged(direction); });
}

void DirectionColliderJump::TriggerExit(engine::Collider2D& other) {
    Movement* mover = other.GetObject().GetComponent<Movement>();
    // The jump itself can carry the mover out of the area. Ignoring that exit keeps
    // currentMovement, which EndJump needs to enable the mover again.
    if (!mover || mover != currentMovement.Get() || jumping) return;
    directionChanged.Release();
    currentMovement = {};
}

void DirectionColliderJump::OnDirectionChanged(Enums::Direction direction) {
    if (!jumping && direction == allowedDirection) Jump();
}

void DirectionColliderJump::Jump() {
    Movement* mover = currentMovement.Get();
    if (!mover || !GetObject().ActiveInHierarchy()) return;
    // The picture hops in place, from zero to zero, while MoveBy carries the whole object.
    // Resetting it first keeps an offset left by an interrupted tween out of the new hop.
    if (engine::Object* visual = mover->VisualContainer()) {
        engine::Tweens::Kill(&visual->transform, true);
        visual->transform.SetLocalPosition(engine::Vector3());
        engine::Tweens::LocalJump(visual->transform, engine::Vector3(), jumpForce, 1, jumpDuration)
            .SetEase(jumpEase);
    }
    // The mover's own walking would fight the move; it is switched on again when the jump ends.
    mover->Stop();
    mover->SetEnabled(false);
    // With the default displacement a mover at (3, 5) lands at (3, 3).
    engine::Tweens::MoveBy(mover->GetTransform(), displacement, jumpDuration).SetEase(jumpEase);
    jumpRoutine = StartRoutine(JumpDuration());
}

engine::Routine DirectionColliderJump::JumpDuration() {
    jumping = true;
    JumpFinished.Invoke();
    // The same duration as the tweens, so the mover is not enabled while they still have far to
    // go.
    co_await engine::WaitForSeconds{jumpDuration};
    EndJump();
}

void DirectionColliderJump::EndJump() {
    // Dropped so that a later turn, away from the ledge, does not set off a jump.
    directionChanged.Release();
    if (Movement* mover = currentMovement.Get()) mover->SetEnabled(true);
    currentMovement = {};
    jumping = false;
}

void DirectionColliderJump::OnDeactivate() {
    // A jump cut short still gives the mover back; an idle ledge only drops its listener.
    jumpRoutine.Stop();
    if (jumping) EndJump();
    directionChanged.Release();
}
