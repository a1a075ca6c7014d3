#include "world/rewards/WateringPlantReward.h"
#include "engine/core/Log.h"
#include "player/PlayerController.h"
#include "player/tools/WateringCanSkill.h"
#include "world/rewards/RewardSpotRecords.h"

void WateringPlantReward::OnPlayerEnter() {
    PlayerController* hero = PlayerController::Instance();
    if (!hero) return;
    if (WateringCanSkill* can = hero->WateringCanSkill()) {
        can->EnableSkill();
        canLent = true;
        watered = can->OnWateredPlantWithoutSpace.Subscribe([this] { WateredPlant(); });
    }
    hero->ShowDialog(wateringCanSprite, true);
}

void WateringPlantReward::OnPlayerExit() {
    watered.Release();
    PlayerController* hero = PlayerController::Instance();
    if (!hero) return;
    if (WateringCanSkill* can = hero->WateringCanSkill()) can->DisableSkill();
    canLent = false;
    hero->HideDialog();
}

void WateringPlantReward::WateredPlant() {
    StartPayment(GiveReward());
}

engine::Routine WateringPlantReward::GiveReward() {
    scene.HoldHero();
    scene.Cover();
    co_await engine::WaitForSeconds{3.0f};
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
        if (PlayerController* hero = PlayerController::Instance())
            if (WateringCanSkill* can = hero->WateringCanSkill()) can->DisableSkill();
    canLent = false;
}
