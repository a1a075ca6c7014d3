/*
 * Carries IceSlide's decisions over to the hero. A stay on the ice trigger starts a slide and
 * switches off his control, mover and animator; OnFrame then writes the slide's velocity to his
 * body until a stop or the ice's edge ends it. The stops change the slide's state first and then
 * hand him back through CommonStop. The hero is known only after TakeHero has waited out
 * startDelay, and no slide starts before that. The slow stop and the reveal run as routines, and
 * OnDeactivate ends both.
 */
#include "puzzles/rooms/ice/IcePuzzleController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Tilemap.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "player/movement/Movement.h"
#include <algorithm>

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

} // namespace

void IcePuzzleController::OnCreate() {
    RegisterHandler("RevealPathSlowly", [this] { reveal = StartRoutine(RevealPath()); });
    RegisterHandler("StopSlidingSlowly", [this] {
        // The stop already under way keeps its moment; a second one would give control back twice.
        if (!slowStop) slowStop = StartRoutine(SlowStop());
    });
}

void IcePuzzleController::OnStart() {
    takeHero = StartRoutine(TakeHero());
}

engine::Routine IcePuzzleController::TakeHero() {
    co_await engine::WaitForSeconds{startDelay};
    HeroControl* hero = HeroControl::Current();
    HeroBody* body = HeroBody::Current();
    player = body ? &body->GetObject() : nullptr;
    // Until this has run initialSpeed is 0, and both the slide's speed and the speed restored
    // afterwards are taken from it.
    if (hero) initialSpeed = hero->GetIniSpeed();
}

engine::Rigidbody2D* IcePuzzleController::Body() const {
    HeroBody* hero = player ? HeroBody::On(*player) : nullptr;
    if (!hero) return nullptr;
    // The mover's own body reference is preferred; the component on the hero's object is the
    // fallback when there is no mover or its reference is empty.
    if (Movement* mover = hero->Movement())
        if (engine::Rigidbody2D* body = mover->rigidbody2D.Get()) return body;
    return hero->GetObject().GetComponent<engine::Rigidbody2D>();
}

void IcePuzzleController::EnableAnimator(bool enabled) const {
    if (HeroBody* hero = player ? HeroBody::On(*player) : nullptr)
        if (engine::Animator* animator = hero->GetAnimator()) animator->SetEnabled(enabled);
}

void IcePuzzleController::OnTriggerStay2D(engine::Collider2D& other) {
    HeroBody* hero = player ? HeroBody::On(*player) : nullptr;
    HeroControl* control = player ? HeroControl::On(*player) : nullptr;
    // While a slow stop waits, his mover still holds the old movement: no new slide from it.
    if (!hero || !other.CompareTag("Player") || slide.IsSliding() || slowStop) return;
    Movement* mover = hero->Movement();
    if (!mover) return;
    // The movement is read before the mover is switched off below. Standing still on the ice gives
    // a zero movement, which starts nothing and leaves him in control.
    const IceSlide::Start start = slide.Stay(mover->CurrentMovement());
    if (!start.started) return;
    control->SetEnabled(false);
    if (engine::Animator* animator = hero->GetAnimator()) {
        // The rebind and the cleared walking flag come while the animator is still enabled; after
        // that it stays off until EnableAnimator(true).
        animator->Rebind();
        animator->SetBool(Movement::Walking, false);
        animator->SetEnabled(false);
    }
    mover->SetEnabled(false);
    mover->Velocity(initialSpeed * IceSlide::SpeedFactor);
    if (start.startSound)
        if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(SlideSound);
}

void IcePuzzleController::OnFrame() {
    if (!player || !slide.IsSliding()) return;
    // His mover is off, so the velocity has to come from here. A slide begun with a movement of
    // (4, 0) gives (6, 0).
    if (engine::Rigidbody2D* body = Body()) body->SetVelocity(slide.Velocity());
}

// The common end of the stops: body halted, mover cleared, enabled and back at initialSpeed,
// control enabled last. The slide's state, the sound and the animator are left to the caller.
void IcePuzzleController::CommonStop() {
    if (engine::Rigidbody2D* body = Body()) body->SetVelocity({});
    if (HeroBody* hero = player ? HeroBody::On(*player) : nullptr) {
        HeroControl* control = HeroControl::On(hero->GetObject());
        if (Movement* mover = hero->Movement()) {
            // The slide's direction is spent: only a new movement starts the next slide.
            mover->Stop();
            mover->SetEnabled(true);
            mover->Velocity(initialSpeed);
        }
        // His input handlers were off during the slide and missed the stick's release.
        control->MovementDirection({});
        control->SetEnabled(true);
    }
}

void IcePuzzleController::StopSound() {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->StopSFX(SlideSound);
}

void IcePuzzleController::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player") || !player) return;
    // Leave clears the flag, so it has to be read first. After a stay zone's stop the sound is
    // still playing, and leaving the ice is then what ends it.
    const bool wasPlaying = slide.SoundPlaying();
    slide.Leave();
    CommonStop();
    EnableAnimator(true);
    if (wasPlaying) StopSound();
}

void IcePuzzleController::StopSlidingMirror() {
    StopSound();
    slide.StopMirror();
    CommonStop();
    EnableAnimator(true);
}

void IcePuzzleController::StopSliding() {
    StopSound();
    HeroBody* hero = player ? HeroBody::On(*player) : nullptr;
    const Movement* mover = hero ? hero->Movement() : nullptr;
    // The facing is read before CommonStop touches the mover. Facing right gives a nudge of
    // (-0.01, 0).
    const engine::Vector2 nudge = slide.StopSliding(mover ? mover->CurrentFacing() : Enums::Direction::None);
    if (hero)
        hero->GetTransform().SetPosition(hero->GetTransform().Position() +
                                         engine::Vector3{nudge.x, nudge.y, 0});
    CommonStop();
    EnableAnimator(true);
}

void IcePuzzleController::StopSlidingOnStay() {
    const engine::TimeState& time = GetRuntime().GetTime();
    // The time added has to match the kind of step the call comes from, or the two seconds of stay
    // would pass too fast or too slowly.
    if (slide.StopOnStay(time.inPhysicsStep ? time.fixedDeltaTime : time.deltaTime)) CommonStop();
}

void IcePuzzleController::PutBack(engine::Vector3 at) {
    if (!smokeEffect.empty()) GetRuntime().Instantiate(smokeEffect, at);
    if (HeroBody* hero = player ? HeroBody::On(*player) : nullptr) hero->GetTransform().SetPosition(at);
}

void IcePuzzleController::StopHeroForReset() {
    HeroBody* hero = player ? HeroBody::On(*player) : nullptr;
    HeroControl* control = player ? HeroControl::On(*player) : nullptr;
    if (hero) {
        control->stopRoll();
        if (Movement* mover = hero->Movement()) mover->Move({}, false);
        if (engine::Animator* animator = hero->GetAnimator()) animator->Rebind();
    }
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(TeleportSound);
}

void IcePuzzleController::ResetPlayer() {
    StopHeroForReset();
    // This choice rests on the flag set by PlayerOnPhase1 and PlayerOnPhase3, not on the number
    // given to ChangePhase.
    PutBack(slide.ResetPoint(playerPosToResetPhase1, playerPosToResetPhase3));
}

void IcePuzzleController::ResetPlayerCurrentPhase() {
    StopHeroForReset();
    // ChangePhase(1) selects playerPosToResetPhase2. A number outside 0 to 2 gives no point: he is
    // not moved, but his slide still ends below.
    if (const std::optional<engine::Vector3> point =
            slide.CurrentPhasePoint(playerPosToResetPhase1, playerPosToResetPhase2, playerPosToResetPhase3))
        PutBack(*point);
    // Comes after the move, so the nudge is added to the reset point and not to the place he fell
    // from.
    StopSliding();
}

void IcePuzzleController::UnlockFinalPath() {
    SetActive(collidersBeforePath, false);
    SetActive(collidersAfterPath, true);
    SetActive(path, true);
}

engine::Routine IcePuzzleController::RevealPath() {
    engine::Object* shown = path.Get();
    engine::Tilemap* tiles = shown ? shown->GetComponentInChildren<engine::Tilemap>(true) : nullptr;
    if (!tiles) {
        engine::Log::Error("The ice room's path has no tile map to reveal", &GetObject());
        co_return;
    }
    // Taken only once the tile map is found, so the early exit above has no hold to release.
    revealHold.Hold(player ? HeroControl::On(*player) : nullptr);
    SetActive(pathCamera, true);
    // The alpha is cleared before the path is activated, otherwise the path could show in full
    // before the fade.
    tiles->color.a = 0.0f;
    shown->SetActive(true);
    co_await engine::WaitForSeconds{RevealWait};
    while (tiles->color.a < 1.0f) {
        // From 0 to 1 in steps of 0.003 takes about 334 frames, some 5.6 s at 60 frames a second,
        // so the length follows the frame rate. The minimum keeps the last step from passing 1.
        tiles->color.a = std::min(1.0f, tiles->color.a + RevealStep);
        co_await engine::NextFrame{};
    }
    EndReveal();
}

// Serves a finished reveal and one cut short, so it sets the full alpha itself instead of counting
// on the loop.
void IcePuzzleController::EndReveal() {
    if (engine::Object* shown = path.Get())
        if (engine::Tilemap* tiles = shown->GetComponentInChildren<engine::Tilemap>(true))
            tiles->color.a = 1.0f;
    SetActive(pathCamera, false);
    revealHold.Release();
}

engine::Routine IcePuzzleController::SlowStop() {
    StopSound();
    HeroBody* hero = player ? HeroBody::On(*player) : nullptr;
    const Movement* mover = hero ? hero->Movement() : nullptr;
    const engine::Vector2 nudge =
        slide.StopSliding(mover ? mover->CurrentFacing() : Enums::Direction::None, IceSlide::SlowNudge);
    // The slide is already over, so OnFrame does not write a velocity again. His control, mover
    // and animator stay as the slide left them until the wait is over.
    if (engine::Rigidbody2D* body = Body()) body->SetVelocity({});
    if (hero)
        hero->GetTransform().SetPosition(hero->GetTransform().Position() +
                                         engine::Vector3{nudge.x, nudge.y, 0});
    co_await engine::WaitForSeconds{SlowStopSeconds};
    CommonStop();
    EnableAnimator(true);
}

void IcePuzzleController::OnDeactivate() {
    // The hero outlives the room: whatever a slide or the reveal took from him comes back with the
    // room's end.
    if (reveal) {
        // A stopped routine does not reach its own ending, so EndReveal is called here to switch
        // the camera off and free the hero.
        reveal.Stop();
        EndReveal();
    }
    revealHold.Release();
    // A slow stop cancelled during its wait gives nothing back; the CommonStop and EnableAnimator
    // below do it in its place.
    slowStop.Stop();
    if (!player) return;
    const bool wasPlaying = slide.SoundPlaying();
    slide.Leave();
    CommonStop();
    EnableAnimator(true);
    if (wasPlaying) StopSound();
}
