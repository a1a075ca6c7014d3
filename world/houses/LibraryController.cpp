/*
 * Takes the hero between the two floors of the library. OnStart binds one trigger to each
 * direction; GoUp and GoDown hold him, switch the upper camera and place him on the other floor.
 * Hold also starts the timer that releases him, and deactivation releases him early.
 */
#include "world/houses/LibraryController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/util/CollisionListener.h"

// Hashed once, so Hold can set the trigger without hashing the name at each use.
const int LibraryController::FaceFront = engine::Animator::StringToHash("faceFront");

namespace {

void Place(HeroBody* hero, const engine::Ref<engine::Object>& spot) {
    if (hero && spot) hero->GetObject().transform.SetPosition(spot->transform.Position());
}

} // namespace

void LibraryController::OnStart() {
    if (CollisionListener* up = goUpListener.Get()) {
        goUp = up->TriggerEnter.Subscribe([this](engine::Collider2D& other) { GoUp(other); });
        up->SetAsTrigger(true);
    }
    if (CollisionListener* down = goDownListener.Get()) {
        goDown = down->TriggerEnter.Subscribe([this](engine::Collider2D& other) { GoDown(other); });
        down->SetAsTrigger(true);
    }
}

HeroBody* LibraryController::Hero() const {
    if (gameData)
        if (PlayerController* hero = gameData->Player()) return HeroBody::Of(hero);
    return HeroBody::Current();
}

void LibraryController::GoUp(engine::Collider2D& other) {
    // Entry is judged by the collider's tag, but the body that moves is the one Hero finds, so the
    // tag may sit on a collider of another object.
    if (!other.CompareTag("Player")) return;
    Hold();
    if (UpCamera) UpCamera->SetActive(true);
    Place(Hero(), UpLibraryPosition);
}

void LibraryController::GoDown(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    Hold();
    if (UpCamera) UpCamera->SetActive(false);
    Place(Hero(), DownLibraryPosition);
}

void LibraryController::Hold() {
    HeroBody* body = Hero();
    // An inactive object could not run the release timer, so no hold is taken; GoUp and GoDown
    // still move the hero if there is one.
    if (!body || !GetObject().ActiveInHierarchy()) return;
    if (engine::Animator* animator = body->GetAnimator()) animator->SetTrigger(FaceFront);
    if (PlayerController* hero = gameData ? gameData->Player() : nullptr)
        hold.Hold(hero);
    else
        hold.Hold();
    StartRoutine(HoldSequence());
}

engine::Routine LibraryController::HoldSequence() {
    co_await engine::WaitForSeconds{HoldSeconds};
    ReleaseHero();
}

void LibraryController::ReleaseHero() {
    hold.Release();
}

void LibraryController::OnDeactivate() {
    // The stopped timer can no longer release the hero, so the release follows directly.
    StopAllRoutines();
    ReleaseHero();
}
