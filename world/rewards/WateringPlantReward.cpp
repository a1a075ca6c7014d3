/*
 * Lends the watering can while the hero is in the area and subscribes to its watering event, which
 * starts the payment. Leaving the area takes the can back and drops the subscription; deactivating
 * the spot does the same through EndEarly. The payment swaps the scene objects behind the cover
 * and then celebrates.
 */
#include "world/rewards/WateringPlantReward.h"
#include "engine/core/Log.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "player/tools/WateringCanSkill.h"
#include "world/rewards/RewardSpotRecords.h"

void WateringPlantReward::OnPlayerEnter() {
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    if (WateringCanSkill* can = hero->WateringCanSkill()) {
        can->EnableSkill();
        // Noted so that EndEarly takes the can away only if this spot handed it out and has not
        // taken it back.
        canLent = true;
        watered = can->OnWateredPlantWithoutSpace.Subscribe([this] { WateredPlant(); });
    }
    HeroHint::Current()->ShowDialog(wateringCanSprite, true);
}

void WateringPlantReward::OnPlayerExit() {
    watered.Release();
    HeroBody* hero = HeroBody::Current();
    // With no hero present canLent stays set, so EndEarly can still try to take the can back.
    if (!hero) return;
    if (WateringCanSkill* can = hero->WateringCanSkill()) can->DisableSkill();
    canLent = false;
    HeroHint::Current()->HideDialog();
}

void WateringPlantReward::WateredPlant() {
    StartPayment(GiveReward());
}

engine::Routine WateringPlantReward::GiveReward() {
    scene.HoldHero();
    scene.Cover();
    co_await engine::WaitForSeconds{3.0f};
    // Comes 3 seconds in, behind the cover, together with the record; a stop before this leaves
    // the plant unpaid.
    SwitchObjects();
    RewardSpotRecords::MarkPaid(id, true); // no item to pick up: paid is collected
    engine::Log::Info("WateringPlantReward " + id + ": the plant is watered and pays", &GetObject());
    scene.Uncover();
    co_await engine::WaitForSeconds{2.0f};
    Celebrate();
    co_await engine::WaitForSeconds{1.5f};
    scene.ReleaseHero();
}

void WateringPlantReward::EndEarly(bool) {
    watered.Release();
    // The can was lent for this area only.
    if (canLent)
        if (HeroBody* hero = HeroBody::Current())
            if (WateringCanSkill* can = hero->WateringCanSkill()) can->DisableSkill();
    canLent = false;
}
