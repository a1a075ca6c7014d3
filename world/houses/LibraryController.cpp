#include "world/houses/LibraryController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/GameData.h"
#include "foundation/util/CollisionListener.h"
#include "player/PlayerController.h"

const int LibraryController::FaceFront = engine::Animator::StringToHash("faceFront");

namespace {

void Place(PlayerController* hero, const engine::Ref<engine::Object>& spot) {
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

PlayerController* LibraryController::Hero() const {
    if (gameData)
        if (PlayerController* hero = gameData->Player()) return hero;
    return PlayerController::Instance();
}

void LibraryController::GoUp(engine::Collider2D& other) {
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
    PlayerController* hero = Hero();
    if (!hero || !GetObject().ActiveInHierarchy()) return;
    if (hero->animator) hero->animator->SetTrigger(FaceFront);
    hold.Hold(hero);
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
    StopAllRoutines();
    ReleaseHero();
}
