/*
 * Grows one plant in a garden spot, from planting or loading to the cut. The type and color pick a
 * variant from the phases catalogue, and that variant supplies the pictures, the last level, the
 * hours and the items. Hours are counted by a PlantGrowth that can outlive this object and is
 * found again by spot index. The same index ties the plant to its save record, so spotIndex has to
 * be set before anything looks up the counting or the record.
 */
#include "activities/garden/FlowerController.h"
#include "activities/garden/FlowerTypePhases.h"
#include "activities/garden/GardeningSpot.h"
#include "activities/garden/PlantGrowth.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "screens/journal/FishesController.h"
#include <algorithm>

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

} // namespace

// Null when the catalogue, the type or the color index gives no match; callers then fall back to
// the plant's own fields. The pointer leads into the catalogue and is not owned here.
const FlowerStages* FlowerController::Variant() const {
    const FlowersTypes* kind = phases ? phases->Type(type) : nullptr;
    if (!kind || colorIndex < 0 || colorIndex >= static_cast<int>(kind->flowerStages.size())) return nullptr;
    return &kind->flowerStages[static_cast<std::size_t>(colorIndex)];
}

// Levels count from 0, so four pictures give a last level of 3. Without pictures phaseCount
// decides, and the result never drops below 0.
int FlowerController::LastLevel() const {
    const FlowerStages* variant = Variant();
    const int count =
        variant && !variant->phases.empty() ? static_cast<int>(variant->phases.size()) : phaseCount;
    return std::max(count - 1, 0);
}

// The variant's own potted item wins; itemPot serves the variants that have none.
std::shared_ptr<ItemData> FlowerController::GetItemPot() const {
    const FlowerStages* variant = Variant();
    return variant && variant->plantInPot ? variant->plantInPot : itemPot;
}

std::shared_ptr<ItemData> FlowerController::GetPlantAlone() const {
    const FlowerStages* variant = Variant();
    return variant && variant->plantAlone ? variant->plantAlone : plantAlone;
}

void FlowerController::ShowPicture() {
    const FlowerStages* variant = Variant();
    engine::SpriteRenderer* look = spriteImage.Get();
    if (!variant || !look || variant->phases.empty()) return;
    // Only the picture index is clamped: level 9 with four pictures shows index 3, and levelOfGrow
    // keeps its 9.
    const int index = std::clamp(levelOfGrow, 0, static_cast<int>(variant->phases.size()) - 1);
    look->sprite = variant->phases[static_cast<std::size_t>(index)];
}

void FlowerController::HideBalloons() {
    SetShown(waterCanBalloon, false);
    SetShown(dotsBalloon, false);
}

// Sets up a plant from given values, new or saved. A saved color is kept, and an empty one is
// drawn at random from the type's variants. canStartGrowing decides between waiting for water and
// counting hours at once.
void FlowerController::SetValuesFlower(Enums::TypeOfFlower flowerType, int level, int index, int hours,
                                       const std::string& savedColor, bool canStartGrowing) {
    type = flowerType;
    levelOfGrow = level;
    growing = canStartGrowing;
    spotIndex = index;
    hoursPassed = hours;
    engine::Log::Info("Type en int:" + std::to_string(static_cast<int>(flowerType)), &GetObject());
    const FlowersTypes* kind = phases ? phases->Type(type) : nullptr;
    const int variants = kind ? static_cast<int>(kind->flowerStages.size()) : 0;
    if (!savedColor.empty())
        color = savedColor;
    else if (variants > 0)
        color = kind->flowerStages[static_cast<std::size_t>(engine::Random::Range(0, variants))].color;
    // An unknown color falls back to the first variant for looks and hours, while color keeps the
    // text it was given.
    colorIndex = 0;
    bool found = false;
    for (int i = 0; i < variants; ++i)
        if (kind->flowerStages[static_cast<std::size_t>(i)].color == color) {
            colorIndex = i;
            found = true;
        }
    if (variants > 0 && !found)
        engine::Log::Warning("No " + kind->name + " comes in \"" + color + "\"; it grows as " +
                                 kind->flowerStages.front().color + ".",
                             &GetObject());
    // Without a variant the hours already set on the plant stay in force.
    if (const FlowerStages* variant = Variant()) hoursToStopGrowing = variant->hoursInGameToFullyGrow;
    ShowPicture();
    activeBalloon = growing ? dotsBalloon : waterCanBalloon;
    if (!growing) return;
    // A counting that went on while the plant's scene was away is the truth: the plant takes it over.
    if (std::shared_ptr<PlantGrowth> counting = PlantGrowth::Find(spotIndex)) {
        counting->plant = engine::Ref<FlowerController>(this);
        // The higher level wins: saved level 1 with a counting at 3 gives 3. The hours come from
        // the counting alone.
        levelOfGrow = std::max(levelOfGrow, counting->level);
        hoursPassed = counting->hoursPassed;
        ShowPicture();
        // Leaving here keeps StartGrowing from starting another counting for a spot that already
        // has one.
        return;
    }
    StartGrowing();
}

// Places a plant that is already grown: no counting starts, no balloon is chosen and the save
// record is not touched.
void FlowerController::SetFlowerCompleted(Enums::TypeOfFlower flowerType, const std::string& flowerColor,
                                          int index) {
    type = flowerType;
    color = flowerColor;
    spotIndex = index;
    growing = false;
    colorIndex = 0;
    if (const FlowersTypes* kind = phases ? phases->Type(type) : nullptr)
        for (std::size_t i = 0; i < kind->flowerStages.size(); ++i)
            if (kind->flowerStages[i].color == flowerColor) colorIndex = static_cast<int>(i);
    // Needs type and colorIndex set first, since the last level depends on the variant.
    levelOfGrow = LastLevel();
    ShowPicture();
    // The largest 32-bit int; adding an hour to it would overflow.
    hoursPassed = 2147483647;
}

// Changes the level on the plant alone; IncreaseLevel also passes it to the counting and the save
// record.
void FlowerController::ShowLevel(int level) {
    levelOfGrow = level;
    ShowPicture();
    if (isOnLastLevel()) HideBalloons();
}

void FlowerController::IncreaseLevel() {
    if (isOnLastLevel()) return;
    ++levelOfGrow;
    ShowPicture();
    // The counting gets the new level too, so a plant that takes it over later does not start from
    // an old one.
    if (std::shared_ptr<PlantGrowth> counting = PlantGrowth::Find(spotIndex)) counting->level = levelOfGrow;
    EditFlowersSaveData();
    if (isOnLastLevel()) HideBalloons();
}

// Without a game clock the plant is still marked as growing, but no hours are counted for it.
void FlowerController::StartGrowing() {
    growing = true;
    HideBalloons();
    activeBalloon = dotsBalloon;
    HubWorld* hub = HubWorld::Current();
    TimeController* clock = hub ? hub->GetTimeController() : nullptr;
    if (!clock) {
        engine::Log::Warning("No game clock: the plant cannot count its hours.", &GetObject());
        return;
    }
    PlantGrowth::Start(*clock, this, spotIndex, levelOfGrow, LastLevel(), hoursPassed, hoursToStopGrowing);
}

void FlowerController::FinishGrowing() {
    growing = false;
    HideBalloons();
    hoursPassed = 0;
    activeBalloon = dotsBalloon;
    if (std::shared_ptr<PlantGrowth> counting = PlantGrowth::Find(spotIndex)) {
        const FlowerController* counted = counting->plant.Get();
        // A counting that now belongs to another plant is left running; it is detached only if it
        // has no plant or this one.
        if (!counted || counted == this) counting->Detach();
    }
}

// Climbs one level at a time so that each step reaches the counting and the save record, then ends
// the counting.
void FlowerController::CompleteFlower() {
    while (!isOnLastLevel())
        IncreaseLevel();
    FinishGrowing();
}

void FlowerController::CutFlower() {
    // The plant goes at the end of the frame: a second press in that frame must not pay again.
    if (!isOnLastLevel() || harvested) return;
    const std::shared_ptr<ItemData> cut = GetPlantAlone();
    HeroBody* hero = HeroBody::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!cut || !bag) {
        engine::Log::Warning("The grown plant has no item to cut or no bag to take it.", &GetObject());
        return;
    }
    // A refused item leaves harvested false and the plant standing, so the cut can be tried again.
    if (!bag->AddItem(cut, 1, false, true)) return;
    harvested = true;
    const int index = spotIndex; // the spot destroys this plant at the end of the frame
    if (engine::Transform* parent = GetTransform().Parent())
        if (GardeningSpot* spot = parent->GetObject().GetComponent<GardeningSpot>()) spot->RestartSpot();
    std::vector<FlowersSaveData>& records = SaveData::current().FlowersSaveData;
    auto it = std::find_if(records.begin(), records.end(),
                           [index](const FlowersSaveData& r) { return r.indexGardeningSpot == index; });
    // Without this the save would go on listing a plant that has been cut.
    if (it != records.end()) records.erase(it);
    engine::Log::Info("Zad cut the plant of spot " + std::to_string(index));
    // The flower controller is of type FishesController, which is why a plant is reported through
    // TrapFish.
    if (HubWindows* hub = HubWindows::Current())
        if (FishesController* flowers = hub->GetFlowerController()) flowers->TrapFish(cut);
}

// Updates records that already exist for this spot; with none it writes nothing and creates
// nothing.
void FlowerController::EditFlowersSaveData() const {
    for (FlowersSaveData& record : SaveData::current().FlowersSaveData) {
        if (record.indexGardeningSpot != spotIndex) continue;
        record.currentPhase = levelOfGrow;
        record.hoursPassed = hoursPassed;
        record.hoursToFullyGrow = hoursToStopGrowing;
    }
}

void FlowerController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player") || isOnLastLevel()) return;
    SetShown(activeBalloon, true);
}

void FlowerController::OnTriggerExit2D(engine::Collider2D& other) {
    // No balloon is left behind by this early return, because ShowLevel and IncreaseLevel hide
    // both on reaching the last level.
    if (!other.GetObject().CompareTag("Player") || isOnLastLevel()) return;
    HideBalloons();
}
