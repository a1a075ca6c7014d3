#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"

namespace engine {
class Animator;
class Object;
class Rigidbody2D;
} // namespace engine

// Moves a character seen from above: a direction and a speed applied to its body every physics step,
// four facings with left and right shown by mirroring one visual, and the animator's walking and
// facing parameters. Input is used as given but ignored when short; scripted directions are
// normalised and let the hero pass through obstacles.
class Movement final : public engine::Component {
public:
    using Direction = Enums::Direction;

    engine::Event<Direction> DirectionChanged;
    // While set, walking and facing changes are repeated on this animator (a mirror clone registers
    // itself; the last one to register answers).
    static inline engine::Ref<engine::Animator> animToUpdate;

    static constexpr const char* FacingUp = "facingUp";
    static constexpr const char* Walking = "walking";
    static constexpr const char* FaceUp = "faceBack";
    static constexpr const char* FaceDown = "faceFront";
    static const int WalkSpeed;

    float velocity = 0.0f;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;  // found on the object at creation when unset
    Direction initialDirection = Direction::Right; // the way the visual faces unmirrored
    engine::Ref<engine::Object> visualContainer;
    bool alwaysLookDown = false;
    bool flipVisuals = true;
    engine::Vector2 currentDirection;
    engine::Ref<engine::Animator> animator;
    bool movementEnabled = true;
    bool freezeFacing = false;
    float currentFriction = 1.0f;

    float Velocity() const { return velocity; }
    void Velocity(float value) { velocity = value; }
    bool IsMoving() const { return currentDirection.x != 0.0f || currentDirection.y != 0.0f; }
    engine::Vector2 CurrentMovement() const { return currentDirection * velocity; }
    void CurrentMovement(engine::Vector2 value) { currentDirection = value; }
    Direction CurrentFacing() const { return currentFacing; }
    Direction CurrentFacingHorizontal() const { return horizontalFacing; }
    Direction CurrentFacingVertical() const { return verticalFacing; }
    engine::Object* VisualContainer() const { return visualContainer.Get(); }
    bool IsThisPlayerMovement() const { return isThisPlayerMovement; }

    void Move(engine::Vector2 direction, bool isNotReceivingInput);
    void Stop();
    void LoopWalking();
    void SetFriction(float friction) { currentFriction = friction; }
    void FreezeFacing(bool freeze) { freezeFacing = freeze; }
    void EnableMovement(bool enable) { movementEnabled = enable; }
    void ExternalChangeDirection(Direction direction);
    void UpdateFacing();
    void UpdateAnimations();
    void UpdateHorizontalFacing();
    void UpdateVerticalFacing();
    static bool AnimatorContainsParameter(int id, engine::Animator* target);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void SetWalking(bool walking);
    void SetFacingUp(bool up);
    void SetWalkSpeed(float value);
    void SetDirection(engine::Vector2 direction);

    Direction currentFacing = Direction::Right;
    Direction verticalFacing = Direction::Down;
    Direction horizontalFacing = Direction::Right;
    engine::Vector2 lastDirection;
    engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};
    int faceDownHash = 0;
    int faceUpHash = 0;
    int facingUpHash = 0;
    int walkingHash = 0;
    bool isThisPlayerMovement = false;
};
