/*
 * Moves the hero to two preset positions during the companion's track and, when the track is over,
 * clears its story flag and brings the follower back at the hero's side.
 */
#include "cinematics/cutscenes/CompanionCutseneController.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"

namespace {

void Place(engine::Vector3 at) {
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(at);
}

engine::Object* Follower() {
    HubWorld* hub = HubWorld::Current();
    return hub ? hub->GetNPCFollowerObject() : nullptr;
}

} // namespace

void CompanionCutseneController::TeleportRealZad() {
    Place(tmpPosition);
}

void CompanionCutseneController::TeleportToFinalPosition() {
    Place(finalPosition);
}

void CompanionCutseneController::TurnCutsceneOff() {
    sequence = StartRoutine(CompanionReturn());
}

// The follower is moved while inactive and stays off for about 0.4 s in all. It is fetched again
// after each wait, since the hub or the follower may have changed, and the second switch-off
// catches one that was turned on in the meantime. The track's object goes off last.
engine::Routine CompanionCutseneController::CompanionReturn() {
    if (HubStory* story = HubStory::Current()) story->SetShowCompaniopnTejonCutsene(false);
    if (engine::Object* follower = Follower()) {
        follower->SetActive(false);
        if (HeroBody* hero = HeroBody::Current())
            follower->transform.SetPosition(hero->GetTransform().Position());
    }
    co_await engine::WaitForSeconds{0.2f};
    if (engine::Object* follower = Follower()) follower->SetActive(false);
    co_await engine::WaitForSeconds{0.2f};
    if (engine::Object* follower = Follower()) follower->SetActive(true);
    if (engine::Object* track = tiemeline.Get()) track->SetActive(false);
}
