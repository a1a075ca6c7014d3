/*
 * Runs the watering can as two timed routines that share one slot, so a request made while either
 * is running starts no second one. EnableSkill puts one hidden can in the hand, and
 * SetGardeningSpot supplies the grid from which WaterNearFlower picks its target. Each routine
 * shows the can, holds the hero and triggers the animation; after the pour one grows the plant and
 * the other raises an event. Both release the hero and hide the can themselves, and EndInterrupted
 * does so when a routine is cut short.
 */
#include "player/tools/WateringCanSkill.h"
#include "activities/garden/FlowerController.h"
#include "activities/garden/GardeningGrid.h"
#include "activities/garden/GardeningSpot.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubStory.h"
#include "player/tools/VisualToolsBehavior.h"

namespace {

constexpr float pourSeconds = 1.0f;
constexpr float growSettleSeconds = 2.3f;
constexpr float canShownAfterSeconds = 2.0f;
const engine::Vector3 handPosition{0.275f, -0.04f, 0.0f};
const engine::Vector3 handRotation{0.0f, -180.0f, 0.0f};

} // namespace

// Prefers the body of the player in the game data; with no game data, or a player without a body,
// the current hero is used.
HeroBody* WateringCanSkill::Hero() const {
    if (gameData)
        if (HeroBody* hero = HeroBody::Of(gameData->Player())) return hero;
    return HeroBody::Current();
}

HeroControl* WateringCanSkill::Control() const {
    HeroBody* hero = Hero();
    return hero ? HeroControl::On(hero->GetObject()) : nullptr;
}

void WateringCanSkill::ShowCan(bool shown) {
    if (engine::Object* can = WaterCanObject.Get()) can->SetActive(shown);
}

void WateringCanSkill::EnableSkill() {
    skillEnabled = true;
    if (WaterCanObject) return; // one can in the hand, however many areas lend it
    HeroBody* hero = Hero();
    engine::Object* can = GetRuntime().Instantiate(WaterCanVisual);
    if (!can) return;
    WaterCanObject = engine::Ref<engine::Object>(can);
    tmpWaterCan = engine::Ref<VisualToolsBehavior>(can->GetComponent<VisualToolsBehavior>());
    // The parent is set before the position and angles, because those are local to it. Without a
    // hero the can hangs on this object.
    can->transform.SetParent(hero ? &hero->RightHand() : &GetTransform(), true);
    can->transform.SetLocalPosition(handPosition);
    can->transform.SetLocalEulerAngles(handRotation);
    can->SetActive(false);
}

void WateringCanSkill::DisableSkill() {
    skillEnabled = false;
    DeleteWaterCan();
}

void WateringCanSkill::DeleteWaterCan() {
    if (engine::Object* can = WaterCanObject.Get()) GetRuntime().Destroy(*can);
    // With the reference cleared, the next EnableSkill spawns a new can instead of returning
    // early.
    WaterCanObject.Reset();
    tmpWaterCan.Reset();
}

void WateringCanSkill::SetGardeningSpot(GardeningGrid* grid) {
    gardeningGrid = engine::Ref<GardeningGrid>(grid);
}

void WateringCanSkill::EndInterrupted() {
    // A stopped routine never reaches its own closing steps, so the can and the hold are put back
    // here.
    work.Stop();
    ShowCan(false);
    hold.Release();
}

void WateringCanSkill::OnDeactivate() {
    // Switching the skill off lets a running watering finish; losing the object stops it.
    if (!GetObject().ActiveInHierarchy()) EndInterrupted();
}

void WateringCanSkill::OnDestroy() {
    EndInterrupted();
}

void WateringCanSkill::WaterNearFlower() {
    Request("WaterNearFlower");
    GardeningGrid* grid = gardeningGrid.Get();
    if (!grid || work.IsRunning()) return;
    GardeningSpot* target = grid->FindClosestPointToWaterPlant();
    if (!target) {
        grid->ShakeCursor();
        return;
    }
    work = StartRoutine(WaterNearPlant(engine::Ref<GardeningSpot>(target)));
}

engine::Routine WateringCanSkill::WaterNearPlant(engine::Ref<GardeningSpot> target) {
    HeroBody* hero = Hero();
    if (gardeningGrid && gardeningGrid->selectSpotOnTopOrBelow && hero && target) {
        const engine::Vector3 stand =
            target->GetTransform().Position() - engine::Vector3(standOffset, 0.0f, 0.0f);
        const float distance = engine::Vector3::Distance(hero->GetTransform().Position(), stand);
        if (distance > walkThreshold) {
            // The move and the wait get the same duration, so the pour follows the walk: 3 units
            // at 0.5 seconds each take 1.5 seconds. Within 0.2 units the walk is skipped.
            hero->MoveCharacterToPosition(stand, distance * walkSecondsPerUnit);
            co_await engine::WaitForSeconds{distance * walkSecondsPerUnit};
        }
        if (AudioManagerController* sound = AudioManagerController::Instance())
            sound->PlaySFX("LV_00_ZAD_WATERING_PLANT_01");
    }
    ShowCan(true);
    hold.Hold(Control());
    // The hero is looked up again, since the pointer from before the walk may no longer be valid
    // after the wait.
    if ((hero = Hero()))
        if (engine::Animator* animator = hero->GetAnimator()) animator->SetTrigger("WaterPlants");
    co_await engine::WaitForSeconds{pourSeconds};
    if (GardeningSpot* where = target.Get()) {
        FlowerController* plant = nullptr;
        // Only the first child of the spot is examined; if it carries no plant, the spot's own
        // flower reference is used.
        if (const auto& children = where->GetTransform().Children(); !children.empty())
            plant = children.front()->GetObject().GetComponent<FlowerController>();
        if (!plant) plant = where->flower.Get();
        if (plant) {
            plant->hoursPassed = 0;
            plant->IncreaseLevel();
            plant->StartGrowing();
        }
    }
    // The hero stays held through this wait too, 1.0 + 2.3 = 3.3 seconds in all.
    co_await engine::WaitForSeconds{growSettleSeconds};
    hold.Release();
    ShowCan(false);
    if (gardeningGrid && gardeningGrid->isOnTutorial)
        if (HubStory* hub = HubStory::Current()) hub->GetWateringCanUsedOnTutorialGardening().Invoke();
}

void WateringCanSkill::StartWateringWithoutGridSpace() {
    Request("StartWateringWithoutGridSpace");
    engine::Log::Info("Try Water Plant", &GetObject());
    if (work.IsRunning()) return;
    work = StartRoutine(WaterPlant());
}

engine::Routine WateringCanSkill::WaterPlant() {
    // Needs the can from EnableSkill; without it the routine ends before it holds the hero or
    // raises the event.
    if (!WaterCanObject) co_return;
    ShowCan(true);
    hold.Hold(Control());
    if (HeroBody* hero = Hero())
        if (engine::Animator* animator = hero->GetAnimator()) animator->SetTrigger("WaterPlants");
    co_await engine::WaitForSeconds{pourSeconds};
    // The hero is freed after the 1 second pour, while the can stays visible for 2 more. The
    // routine still counts as running in that time, so no new watering can start.
    hold.Release();
    OnWateredPlantWithoutSpace.Invoke();
    co_await engine::WaitForSeconds{canShownAfterSeconds};
    ShowCan(false);
}
