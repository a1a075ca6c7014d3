/*
 * Turns a direction into body velocity, animator parameters and a facing. Move and Stop store the
 * direction; OnPhysicsStep reads it to set the velocity and the walking flag, and OnFrame reads it
 * to update the facing, so the two share currentDirection. Left and right are shown by mirroring
 * the visual's scale, up and down by animator triggers. OnCreate must run first, since it computes
 * parameter hashes and captures the unmirrored scale.
 */
#include "player/movement/Movement.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/faces/HeroControl.h"
#include <cmath>

const int Movement::WalkSpeed = engine::Animator::StringToHash("walkSpeed");

void Movement::OnCreate() {
    if (!rigidbody2D) rigidbody2D = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    // Captured before any mirroring, so that UpdateHorizontalFacing can derive both sides from the
    // same scale.
    if (engine::Object* visual = visualContainer.Get()) initialScale = visual->transform.LocalScale();
    faceDownHash = engine::Animator::StringToHash(FaceDown);
    faceUpHash = engine::Animator::StringToHash(FaceUp);
    facingUpHash = engine::Animator::StringToHash(FacingUp);
    walkingHash = engine::Animator::StringToHash(Walking);
    horizontalFacing = initialDirection;
    isThisPlayerMovement = GetObject().CompareTag("Player");
}

void Movement::SetWalking(bool walking) {
    if (engine::Animator* own = animator.Get()) own->SetBool(walkingHash, walking);
    if (engine::Animator* mirrored = animToUpdate.Get()) {
        mirrored->SetBool(walkingHash, walking);
        // SetWalkSpeed writes to this mover's own animator alone, so the mirror picks the walk
        // speed up here while walking is on.
        if (walking && animator) mirrored->SetFloat(WalkSpeed, animator->GetFloat(WalkSpeed));
    }
}

void Movement::SetFacingUp(bool up) {
    if (engine::Animator* own = animator.Get()) own->SetBool(facingUpHash, up);
    if (engine::Animator* mirrored = animToUpdate.Get()) mirrored->SetBool(facingUpHash, up);
}

void Movement::SetWalkSpeed(float value) {
    if (engine::Animator* own = animator.Get()) own->SetFloat(WalkSpeed, value);
}

void Movement::OnPhysicsStep() {
    // The direction's length counts: input (0.8, 0) with velocity 5 and friction 1 gives a speed
    // of 4, while a scripted direction has length 1.
    if (engine::Rigidbody2D* body = rigidbody2D.Get())
        body->SetVelocity(movementEnabled ? currentDirection * (velocity * currentFriction)
                                          : engine::Vector2());
    SetWalking(IsMoving());
}

void Movement::OnFrame() {
    if (!movementEnabled) {
        Stop();
        return;
    }
    UpdateAnimations();
    UpdateFacing();
}

void Movement::UpdateAnimations() {
    // A turn from (1, 0) to (0, 1) differs by (-1, 1), squared length 2, and sets the flag.
    // Turning back leaves it as it was, because y is 0, unless alwaysLookDown is set.
    const engine::Vector2 change = currentDirection - lastDirection;
    if (change.SqrMagnitude() < 1e-10f) return;
    if (currentDirection.y != 0.0f || alwaysLookDown) SetFacingUp(currentDirection.y > 0.0f);
}

void Movement::UpdateFacing() {
    if (freezeFacing) return;
    const float x = currentDirection.x;
    const float y = currentDirection.y;
    const Direction oldFacing = currentFacing;
    const Direction oldVertical = verticalFacing;
    const Direction oldHorizontal = horizontalFacing;
    if (x != 0.0f) horizontalFacing = x > 0.0f ? Direction::Right : Direction::Left;
    // Vertical facing has a dead band of 0.2 that horizontal facing lacks: (0.9, 0.1) keeps the
    // last vertical facing, or turns it down under alwaysLookDown.
    if (y > 0.2f || y < -0.2f || alwaysLookDown) verticalFacing = y > 0.2f ? Direction::Up : Direction::Down;
    // On a tie the vertical axis wins: (0.7, 0.7) faces up. A zero direction keeps the last
    // facing.
    if (x != 0.0f && std::fabs(x) > std::fabs(y))
        currentFacing = x > 0.0f ? Direction::Right : Direction::Left;
    else if (y != 0.0f)
        currentFacing = y > 0.0f ? Direction::Up : Direction::Down;
    UpdateHorizontalFacing();
    if (verticalFacing != oldVertical) UpdateVerticalFacing();
    if (currentFacing != oldFacing || verticalFacing != oldVertical || horizontalFacing != oldHorizontal)
        DirectionChanged.Invoke(currentFacing);
}

void Movement::UpdateHorizontalFacing() {
    if (!flipVisuals) return;
    engine::Object* visual = visualContainer.Get();
    if (!visual) return;
    // With initialDirection Right the visual is mirrored when facing left, with Left when facing
    // right. The result comes from initialScale, not the current scale, so repeated calls do not
    // flip it back.
    const bool mirrored = (horizontalFacing == Direction::Left && initialDirection == Direction::Right) ||
                          (horizontalFacing == Direction::Right && initialDirection != Direction::Right);
    visual->transform.SetLocalScale(
        mirrored ? engine::Vector3(-initialScale.x, initialScale.y, initialScale.z) : initialScale);
}

void Movement::UpdateVerticalFacing() {
    const int trigger = verticalFacing == Direction::Up ? faceUpHash : faceDownHash;
    if (engine::Animator* own = animator.Get()) own->SetTrigger(trigger);
    if (engine::Animator* mirrored = animToUpdate.Get()) mirrored->SetTrigger(trigger);
}

// Turns the character without moving it. freezeFacing is not consulted, so a scripted turn works
// while UpdateFacing is frozen. A facing already held on that axis returns without raising
// DirectionChanged.
void Movement::ExternalChangeDirection(Direction direction) {
    switch (direction) {
    case Direction::Left:
    case Direction::Right:
        if (direction == horizontalFacing) return;
        horizontalFacing = direction;
        UpdateHorizontalFacing();
        break;
    case Direction::Up:
    case Direction::Down:
        if (direction == verticalFacing) return;
        verticalFacing = direction;
        UpdateVerticalFacing();
        break;
    default:
        return;
    }
    currentFacing = direction;
    DirectionChanged.Invoke(direction);
}

void Movement::SetDirection(engine::Vector2 direction) {
    lastDirection = currentDirection;
    // (3, 4) becomes (0.6, 0.8); a length of up to 1e-5 becomes zero, which avoids dividing by
    // almost nothing.
    currentDirection = direction.Magnitude() <= 1e-5f ? engine::Vector2() : direction.Normalized();
}

void Movement::Move(engine::Vector2 direction, bool isNotReceivingInput) {
    if (isNotReceivingInput) {
        if (!isThisPlayerMovement) {
            if (AnimatorContainsParameter(WalkSpeed, animator.Get())) SetWalkSpeed(1.0f);
            SetDirection(direction);
            return;
        }
        SetWalkSpeed(1.0f);
        SetDirection(direction);
        if (HeroControl* hero = HeroControl::Current()) hero->DeactivateCollider();
        return;
    }
    if (HeroControl* hero = HeroControl::Current()) hero->ActivateCollider();
    const float squared = direction.SqrMagnitude();
    // (0.5, 0) has squared length 0.25 and is ignored, (0.6, 0) has 0.36 and passes. The stored
    // direction stays as it was, so coming to rest needs Stop.
    if (squared <= 0.3f) {
        SetWalkSpeed(1.0f);
        return;
    }
    SetWalkSpeed(squared);
    lastDirection = currentDirection;
    currentDirection = direction;
}

void Movement::Stop() {
    lastDirection = currentDirection;
    currentDirection = engine::Vector2();
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocity(engine::Vector2());
    SetWalking(false);
}

void Movement::LoopWalking() {
    SetWalking(true);
}

bool Movement::AnimatorContainsParameter(int id, engine::Animator* target) {
    return target && target->HasParameter(id);
}
