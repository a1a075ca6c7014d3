#include "activities/garden/GardeningGrid.h"
#include "activities/garden/FlowerController.h"
#include "activities/garden/GardeningSpot.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/UtilitiesExtensionMethods.h"
#include "player/movement/Movement.h"
#include "player/tools/ShovelSkill.h"
#include "player/tools/WateringCanSkill.h"
#include <algorithm>

GardeningSpot* GardeningGrid::FindClosestPointToMakeHole() const {
    GardeningSpot* spot = currentSelectedSpot.Get();
    return spot && spot->currentState != GardeningSpot::Hole ? spot : nullptr;
}

GardeningSpot* GardeningGrid::FindClosestPointToPlantSeeds() const {
    GardeningSpot* spot = currentSelectedSpot.Get();
    return spot && spot->currentState == GardeningSpot::Hole ? spot : nullptr;
}

GardeningSpot* GardeningGrid::FindClosestPointToWaterPlant() const {
    GardeningSpot* spot = currentSelectedSpot.Get();
    if (!spot || spot->currentState != GardeningSpot::Plant) return nullptr;
    const FlowerController* plant = spot->flower.Get();
    return plant && !plant->isOnLastLevel() && !plant->growing ? spot : nullptr;
}

void GardeningGrid::ShakeCursor() {
    if (TweenUtilities* cursor = gridSelector.Get()) cursor->TweenSingle(0);
}

int GardeningGrid::IndexOf(const GardeningSpot& spot) const {
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (spots[i].Get() == &spot) return static_cast<int>(i);
    return -1;
}

void GardeningGrid::AddNewFlower(const FlowerController& flower) {
    std::vector<FlowersSaveData>& records = SaveData::current().FlowersSaveData;
    std::erase_if(records,
                  [&](const FlowersSaveData& r) { return r.indexGardeningSpot == flower.spotIndex; });
    FlowersSaveData record;
    record.type = flower.type;
    record.color = flower.color;
    record.currentPhase = flower.levelOfGrow;
    record.hoursPassed = flower.hoursPassed;
    record.hoursToFullyGrow = flower.hoursToFullyGrow;
    record.indexGardeningSpot = flower.spotIndex;
    records.push_back(record);
}

void GardeningGrid::OnFrame() {
    if (isPlayerOnZone) SelectSpotInFront();
}

void GardeningGrid::SelectSpotInFront() {
    HeroBody* hero = HeroBody::Current();
    const Movement* mover = hero ? hero->Movement() : nullptr;
    if (!mover) return;
    const engine::Vector3 target = hero->GetTransform().Position() +
                                   UtilitiesExtensionMethods::ToVector(mover->CurrentFacing()) * cursorReach;
    GardeningSpot* nearest = nullptr;
    float best = 0.0f;
    for (const engine::Ref<GardeningSpot>& ref : spots) {
        GardeningSpot* spot = ref.Get();
        if (!spot) continue;
        const float distance = engine::Vector3::Distance(spot->GetTransform().Position(), target);
        if (!nearest || distance < best) {
            nearest = spot;
            best = distance;
        }
    }
    currentSelectedSpot = engine::Ref<GardeningSpot>(nearest);
    selectSpotOnTopOrBelow = true;
}

void GardeningGrid::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    hero->EnableShovel();
    hero->SetInGardeningArea(true);
    if (ShovelSkill* shovel = hero->ShovelSkill()) shovel->gardeningGrid = engine::Ref<GardeningGrid>(this);
    hero->EnableWaterind();
    if (WateringCanSkill* can = hero->WateringCanSkill())
        can->gardeningGrid = engine::Ref<GardeningGrid>(this);
    isPlayerOnZone = true;
}

void GardeningGrid::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    isPlayerOnZone = false;
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    hero->DisableShovel();
    hero->SetInGardeningArea(false);
    if (ShovelSkill* shovel = hero->ShovelSkill()) shovel->gardeningGrid.Reset();
    hero->DisableWatering();
    if (WateringCanSkill* can = hero->WateringCanSkill()) can->gardeningGrid.Reset();
}
