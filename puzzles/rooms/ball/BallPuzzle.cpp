/*
 * Lets the hero push a ball that then rolls until something stops it. The physics step keeps four
 * flags for free sides, the trigger uses them to choose a direction, and Push holds the hero while
 * the ball gets going. currentDir is the link between them: OnFrame turns it into velocity and
 * spin each frame, and setting it to None brings the ball to rest.
 */
#include "puzzles/rooms/ball/BallPuzzle.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "player/tools/PushSkill.h"
#include "puzzles/rooms/ball/BallRoll.h"

using Direction = Enums::Direction;

void BallPuzzle::OnStart() {
    FindHero();
    rb2D = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    if (GetTransform().ChildCount() > 0) ballSprite = GetTransform().GetChild(0);
    currentRotationSpeed = rotationSpeed;
    // The start is stored in local coordinates because Restart puts it back with SetLocalPosition.
    const engine::Vector3 at = GetTransform().LocalPosition();
    startPos = {at.x, at.y};
}

// Prefers the player named by gameData and falls back to the current hero. With neither, all three
// references are cleared, and the next touch by the hero searches again.
void BallPuzzle::FindHero() {
    HeroBody* hero = gameData ? HeroBody::Of(gameData->Player()) : nullptr;
    if (!hero) hero = HeroBody::Current();
    player = hero ? &hero->GetObject() : nullptr;
    playerAnim = engine::Ref<engine::Animator>(hero ? hero->GetAnimator() : nullptr);
    playerPushSkill = engine::Ref<PushSkill>(hero ? hero->GetPushSkill() : nullptr);
}

void BallPuzzle::OnPhysicsStep() {
    const engine::Vector3 at = GetTransform().Position();
    const auto free = [&](engine::Vector2 side) {
        const engine::Vector2 origin{at.x + side.x * BallRoll::RayStart, at.y + side.y * BallRoll::RayStart};
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, side, BallRoll::RayLength);
        // The tag is read only on a hit, since a miss has no collider to ask.
        return BallRoll::FreeAfterRay(static_cast<bool>(hit), hit ? hit.collider->GetObject().tag : "");
    };
    canRotateUp = free({0.0f, 1.0f});
    canRotateDown = free({0.0f, -1.0f});
    canRotateLeft = free({-1.0f, 0.0f});
    canRotateRight = free({1.0f, 0.0f});
}

void BallPuzzle::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.GetObject().tag;
    if (tag == "Player") {
        // isRolling turns true only after PushWait, so the routine test covers the wind-up and
        // isRolling covers the roll after the routine has ended. Without both, a second touch
        // could start another push.
        if (isRolling || pushRoutine.IsRunning()) return;
        if (!player) FindHero();
        const engine::Vector3 offset = other.GetTransform().Position() - GetTransform().Position();
        // Projects the hero's offset onto the ball's own right and up axes. For an unrotated ball
        // at (2, 1) and a hero at (1, 1), seen is (-1, 0): the hero is on the left.
        const engine::Vector2 seen{engine::Vector3::Dot(offset, GetTransform().Right()),
                                   engine::Vector3::Dot(offset, GetTransform().Up())};
        const Direction direction =
            BallRoll::PushDirection(seen, {canRotateUp, canRotateDown, canRotateLeft, canRotateRight});
        if (direction != Direction::None) pushRoutine = StartRoutine(Push(direction));
        return;
    }
    if (!BallRoll::StopsOn(tag)) return;
    // Only the direction is cleared here; the next OnFrame stops the body and makes it kinematic.
    currentDir = Direction::None;
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->StopSFX(RollSound);
}

// Holds the hero for 1.2 s in all: 0.8 s of pushing before the ball moves, then 0.4 s while it
// rolls away.
engine::Routine BallPuzzle::Push(Direction direction) {
    heroHeld = true;
    if (PushSkill* skill = playerPushSkill.Get()) skill->SetEnabled(false);
    if (HeroControl* hero = player ? HeroControl::On(*player) : nullptr) hero->DisablePlayerMovement();
    if (engine::Animator* anim = playerAnim.Get()) anim->SetBool(Pushing, true);
    co_await engine::WaitForSeconds{PushWait};
    if (engine::Animator* anim = playerAnim.Get()) anim->SetBool(Pushing, false);
    // currentDir and isRolling must be set with no wait between them, because OnFrame clears
    // isRolling whenever the direction is None.
    currentDir = direction;
    if (engine::Rigidbody2D* body = rb2D.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    isRolling = true;
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(RollSound);
    co_await engine::WaitForSeconds{RollWait};
    GiveBackHero();
}

void BallPuzzle::GiveBackHero() {
    // Both Push and OnDeactivate end up here. The flag makes the return happen once per push, so
    // deactivating an idle ball does not unlock a hero it never held.
    if (!heroHeld) return;
    heroHeld = false;
    // Repeated from Push because the routine may be stopped during PushWait, with the animation
    // still on.
    if (engine::Animator* anim = playerAnim.Get()) anim->SetBool(Pushing, false);
    if (HeroControl* hero = player ? HeroControl::On(*player) : nullptr) hero->EnablePlayerMovement();
    if (PushSkill* skill = playerPushSkill.Get()) skill->SetEnabled(true);
}

void BallPuzzle::OnFrame() {
    if (isRolling && ballSprite)
        ballSprite->SetLocalRotation(
            ballSprite->LocalRotation() *
            engine::Quaternion::Euler({0.0f, 0.0f, currentRotationSpeed * engine::Time::DeltaTime()}));
    engine::Rigidbody2D* body = rb2D.Get();
    // The sprite above turned with the spin from the previous frame; the values computed here set
    // this frame's velocity and the next frame's spin. At 360 per second, a 0.02 s frame turns it
    // by 7.2.
    const BallRoll::Motion motion = BallRoll::MotionOf(currentDir, speed, rotationSpeed);
    if (body) body->SetVelocity(motion.velocity);
    currentRotationSpeed = motion.spin;
    if (currentDir != Direction::None) return;
    isRolling = false;
    if (body) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

// Puts the ball back at its start with z set to 0, at rest and unturned. An empty humo skips the
// puff. isRolling is left to the next OnFrame, which clears it on seeing no direction.
void BallPuzzle::Restart() {
    if (!humo.empty())
        if (engine::Object* puff = GetRuntime().InstantiateAsChild(humo, GetTransform()))
            puff->transform.SetLocalPosition({});
    GetTransform().SetLocalPosition({startPos.x, startPos.y, 0.0f});
    currentRotationSpeed = 0.0f;
    currentDir = Direction::None;
    if (engine::Rigidbody2D* body = rb2D.Get()) {
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({});
    }
    if (ballSprite) ballSprite->SetLocalRotation({});
}

void BallPuzzle::OnDeactivate() {
    // The routine is stopped first so that it cannot resume and set the ball rolling after the
    // hero is freed.
    pushRoutine.Stop();
    // A push cut short must not leave the hero frozen.
    GiveBackHero();
}
