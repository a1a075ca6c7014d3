/*
 * Keeps track of the spot in front of the hero and arms his garden tools while he stands in the
 * plot. Activation collects the spots and, after a delay, rebuilds the saved plants on them. The
 * trigger callbacks arm and disarm the tools and switch isPlayerOnZone, which gates the per-frame
 * search. That search writes currentSelectedSpot, which the FindClosest methods and the cursor's
 * shake read. A spot's position in the list ties it to its save record, so the list must be filled
 * before the records are applied.
 */
#include "activities/garden/GardeningGrid.h"
#include "activities/garden/FlowerController.h"
#include "activities/garden/GardeningSpot.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/UtilitiesExtensionMethods.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "player/movement/Movement.h"
#include "player/tools/ShovelSkill.h"
#include "player/tools/WateringCanSkill.h"
#include <algorithm>
#include <string>

// No search happens here or in the two methods below: each takes the spot last chosen by
// SelectSpotInFront and only checks its state. A planted spot passes this test too, since anything
// but a hole does.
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
    // A plant qualifies only below its last level and while its growing flag is off, so one that
    // is already growing is not offered for watering again.
    return plant && !plant->isOnLastLevel() && !plant->growing ? spot : nullptr;
}

void GardeningGrid::ShakeCursor() {
    // A shake still running is stopped first, so that two routines don't both write the tween's
    // values and isPlayerOnZone.
    ShakeRoutine.Stop();
    ShakeRoutine = StartRoutine(CursorShake());
}

engine::Routine GardeningGrid::CursorShake() {
    // With the flag off OnFrame does nothing, so the search can't put the cursor back on the spot
    // while the tween is moving it.
    isPlayerOnZone = false;
    TweenUtilities* cursor = gridSelector.Get();
    float seconds = 0.0f;
    if (cursor && !cursor->tweens.empty()) {
        TweenSettings& shake = cursor->tweens.front();
        engine::Vector3 start = cursor->GetTransform().LocalPosition();
        // Starting from the spot, not from the cursor, keeps a shake that interrupts another from
        // drifting sideways. A spot at x = 2 gives a swing from 1.95 to 2.05.
        if (const GardeningSpot* spot = currentSelectedSpot.Get())
            start = spot->GetTransform().LocalPosition();
        start.x -= 0.05f;
        shake.initialValue = start;
        shake.endValue = start + engine::Vector3(0.1f, 0.0f, 0.0f);
        cursor->TweenAll();
        // A loop count below one still waits for one run: a tween of 0.1 seconds waits 0.1 with 0
        // loops and 0.3 with 3.
        seconds = shake.tweenDuration * static_cast<float>(std::max(shake.loops, 1));
    }
    co_await engine::WaitForSeconds{seconds};
    isPlayerOnZone = true;
}

int GardeningGrid::IndexOf(const GardeningSpot& spot) const {
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (spots[i].Get() == &spot) return static_cast<int>(i);
    return -1;
}

void GardeningGrid::AddNewFlower(const FlowerController& flower) {
    std::vector<FlowersSaveData>& records = SaveData::current().FlowersSaveData;
    auto last = std::find_if(records.rbegin(), records.rend(), [&](const FlowersSaveData& r) {
        return r.indexGardeningSpot == flower.spotIndex;
    });
    // The base of a reverse iterator lies one element further on, so it is advanced before the
    // conversion. With records for spots 4, 2, 7 and a flower of spot 2, the middle one is erased
    // and the push below leaves 4, 7, 2.
    if (last != records.rend()) records.erase(std::next(last).base());
    FlowersSaveData record;
    record.type = flower.type;
    record.color = flower.color;
    record.currentPhase = flower.levelOfGrow;
    record.hoursPassed = flower.hoursPassed;
    record.hoursToFullyGrow = flower.hoursToStopGrowing;
    record.indexGardeningSpot = flower.spotIndex;
    records.push_back(record);
}

void GardeningGrid::CollectSpots() {
    // Emptied first: a plot activated again keeps one entry per spot.
    spots.clear();
    // Children without a GardeningSpot take no index. Reordering the spots among the children
    // would therefore put saved plants on other spots.
    for (engine::Transform* child : GetTransform().Children())
        if (GardeningSpot* spot = child->GetObject().GetComponent<GardeningSpot>()) spots.emplace_back(spot);
}

void GardeningGrid::OnActivate() {
    CollectSpots();
    isOnTutorial = false;
    loading.Stop();
    loading = StartRoutine(TryLoadFlowers());
    if (HeroBody* hero = HeroBody::Current())
        itemSelected = hero->GetChangedItemSelected().Subscribe([this] { ItemSelectedChange(); });
}

void GardeningGrid::OnDeactivate() {
    // The callback holds a bare pointer to this plot, so the subscription ends with the
    // activation, as do both routines.
    itemSelected.Release();
    loading.Stop();
    ShakeRoutine.Stop();
}

engine::Routine GardeningGrid::TryLoadFlowers() {
    co_await engine::WaitForSeconds{loadDelaySeconds};
    // A copy: building a plant may write the records.
    const std::vector<FlowersSaveData> records = SaveData::current().FlowersSaveData;
    for (const FlowersSaveData& record : records) {
        const int index = record.indexGardeningSpot;
        // The index comes from the save and is checked before use: with 9 spots, 0 to 8 pass,
        // while -1, 9 or an empty reference is logged and skipped. The remaining records still
        // load.
        if (index < 0 || index >= static_cast<int>(spots.size()) || !spots[static_cast<std::size_t>(index)]) {
            engine::Log::Warning("A saved plant names garden spot " + std::to_string(index) + " of " +
                                     std::to_string(spots.size()) + "; it is skipped.",
                                 &GetObject());
            continue;
        }
        GardeningSpot& spot = *spots[static_cast<std::size_t>(index)];
        if (spot.flower) continue; // rebuilt by an earlier activation
        engine::Object* plant = GetRuntime().Instantiate(flowerTemplate, spot.GetTransform().Position());
        FlowerController* flower = plant ? plant->GetComponent<FlowerController>() : nullptr;
        if (!flower) {
            engine::Log::Error("The garden's plant template has no FlowerController.", &GetObject());
            if (plant) GetRuntime().Destroy(*plant);
            // Every record uses the same template, so the whole loading ends here instead of
            // failing again for each one.
            co_return;
        }
        engine::Log::Info("Plant of spot " + std::to_string(index) + ", hours passed " +
                              std::to_string(record.hoursPassed),
                          &GetObject());
        // The last argument lets the plant start growing only from level 1 on; a record at level 0
        // comes back waiting.
        flower->SetValuesFlower(record.type, record.currentPhase, index, record.hoursPassed, record.color,
                                record.currentPhase > 0);
        plant->transform.SetParent(&spot.GetTransform(), true);
        spot.AssignPlantToSpot(*flower);
    }
}

void GardeningGrid::ItemSelectedChange() {
    // Lowering the flag lets the next OnTriggerStay2D arm the tools again while the hero stays
    // inside the plot.
    triggered = false;
    if (HeroBody* hero = HeroBody::Current())
        if (const std::shared_ptr<InventoryItem> selected = hero->GetCurrentSelectedItem())
            if (const ItemData* item = selected->Item())
                engine::Log::Info("Item changed a " + item->name, &GetObject());
}

void GardeningGrid::ApplyCursorVisibility() {
    TweenUtilities* cursor = gridSelector.Get();
    HeroBody* hero = HeroBody::Current();
    if (!cursor || !hero) return;
    const std::shared_ptr<InventoryItem> selected = hero->GetCurrentSelectedItem();
    const ItemData* item = selected ? selected->Item() : nullptr;
    // With no item in hand the cursor keeps its present visibility; only an actual item switches
    // it on or off.
    if (!item) return;
    const bool gardening = item->farmOptions.isItSeed ||
                           (item->tool.isItTool && (item->tool.toolType == Enums::TypeOfTool::wateringcan ||
                                                    item->tool.toolType == Enums::TypeOfTool::Shovel));
    cursor->GetObject().SetActive(gardening);
}

void GardeningGrid::OnFrame() {
    if (!isPlayerOnZone) return;
    ApplyCursorVisibility();
    SelectSpotInFront();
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
        const engine::Vector3 offset = spot->GetTransform().Position() - target;
        // Squared distance is enough for comparing, and z is left out. For a target at (1.58, 2),
        // spots at (1.5, 2) and (2.5, 2) give 0.0064 and 0.8464, so the first wins. On a tie the
        // earlier spot stays, and no distance is too far to be chosen.
        const float distance = offset.x * offset.x + offset.y * offset.y;
        if (!nearest || distance < best) {
            nearest = spot;
            best = distance;
        }
    }
    selectSpotOnTopOrBelow = true;
    if (!nearest) return;
    if (TweenUtilities* cursor = gridSelector.Get())
        cursor->GetTransform().SetPosition(nearest->GetTransform().Position());
    currentSelectedSpot = engine::Ref<GardeningSpot>(nearest);
}

void GardeningGrid::OnTriggerStay2D(engine::Collider2D& other) {
    if (triggered || !other.GetObject().CompareTag("Player")) return;
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    // Raised only once a hero is found, so a contact without one is tried again on the next call.
    // After that the flag keeps the arming below from repeating on every contact step.
    triggered = true;
    hero->EnableShovel();
    hero->SetInGardeningArea(true);
    if (ShovelSkill* shovel = hero->ShovelSkill()) shovel->gardeningGrid = engine::Ref<GardeningGrid>(this);
    hero->EnableWaterind();
    if (WateringCanSkill* can = hero->WateringCanSkill())
        can->gardeningGrid = engine::Ref<GardeningGrid>(this);
    ApplyCursorVisibility();
    isPlayerOnZone = true;
}

void GardeningGrid::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    // The plot's own flags and the cursor are dealt with before the hero is looked up, so they are
    // reset even when there is none.
    isPlayerOnZone = false;
    triggered = false;
    if (TweenUtilities* cursor = gridSelector.Get()) cursor->GetObject().SetActive(false);
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    hero->DisableShovel();
    hero->SetInGardeningArea(false);
    if (ShovelSkill* shovel = hero->ShovelSkill()) shovel->gardeningGrid.Reset();
    hero->DisableWatering();
    if (WateringCanSkill* can = hero->WateringCanSkill()) can->gardeningGrid.Reset();
}
