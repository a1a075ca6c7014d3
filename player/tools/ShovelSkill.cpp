/*
 * Runs the shovel and planting actions as timed coroutines, one at a time, in the single slot
 * work. An entry method picks a target and hands a routine to Start, which refuses it while
 * another runs. A routine typically holds the hero, fires animation triggers, waits fixed times,
 * changes the spot or cell, and releases the hold. Targets travel as Refs and are looked up again
 * after the waits, since they can vanish meanwhile. EndInterrupted does the cleanup a stopped
 * routine can no longer do itself.
 */
#include "player/tools/ShovelSkill.h"
#include "activities/decoration/GridSpace.h"
#include "activities/digging/BookHunting.h"
#include "activities/digging/TreasureHuntSpot.h"
#include "activities/garden/FlowerController.h"
#include "activities/garden/GardeningGrid.h"
#include "activities/garden/GardeningSpot.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "player/movement/Movement.h"
#include "player/tools/VisualToolsBehavior.h"
#include "screens/journal/FishesController.h"
#include <algorithm>

namespace {

// Waits in seconds between animation triggers. Swing plus dig comes first, so a dug spot changes
// 0.5 + 1.0 = 1.5 s after the swing trigger; a treasure or book hole then needs 1.6 s more, 3.1 s
// in all.
constexpr float swingSeconds = 0.5f;
constexpr float digSeconds = 1.0f;
constexpr float gardenEndSeconds = 1.5f;
constexpr float groundEndSeconds = 1.6f;
constexpr float gridEndSeconds = 2.0f;
constexpr float gridSettleSeconds = 1.0f;
constexpr float plantingSeconds = 1.3f;
constexpr float seedSettleSeconds = 0.6f;
const engine::Vector3 handPosition{0.291f, -0.168f, 0.0f};
const engine::Vector3 handRotation{0.0f, -180.0f, 0.0f};
constexpr float handScale = 0.6835f;

void PlaySound(const char* id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}

void PlayDirt(const engine::Ref<engine::ParticleSystem>& particles, engine::Vector3 where) {
    if (engine::ParticleSystem* dirt = particles.Get()) {
        dirt->GetTransform().SetPosition(where);
        dirt->Play();
    }
}

} // namespace

void ShovelSkill::OnCreate() {
    RegisterHandler("MakeShovelSound", [this] { MakeShovelSound(); });
}

// Looked up on each call instead of being stored, so a routine resuming after a wait works with
// the hero of that moment. Callers must handle null.
HeroBody* ShovelSkill::Hero() const {
    if (gameData)
        if (HeroBody* hero = HeroBody::Of(gameData->Player())) return hero;
    return HeroBody::Current();
}

HeroControl* ShovelSkill::Control() const {
    HeroBody* hero = Hero();
    return hero ? HeroControl::On(hero->GetObject()) : nullptr;
}

HeroHint* ShovelSkill::Hint() const {
    HeroBody* hero = Hero();
    return hero ? HeroHint::On(hero->GetObject()) : nullptr;
}

// Without a hero or animator the trigger is skipped, yet the action still runs to its end, because
// the routines wait for fixed times and not for the animation.
void ShovelSkill::Trigger(const char* name) const {
    if (HeroBody* hero = Hero())
        if (engine::Animator* animator = hero->GetAnimator()) animator->SetTrigger(name);
}

void ShovelSkill::ShowShovel(bool shown) {
    if (engine::Object* shovel = ShovelObject.Get()) shovel->SetActive(shown);
}

// Creates the shovel hidden; the actions show it while they run. If the template yields nothing,
// skillEnabled is already true but isActive stays unchanged.
void ShovelSkill::EnableSkill() {
    skillEnabled = true;
    if (ShovelObject) return; // one shovel in the hand, however many areas lend it
    HeroBody* hero = Hero();
    engine::Object* shovel = GetRuntime().Instantiate(ShovelTemplate);
    if (!shovel) return;
    ShovelObject = engine::Ref<engine::Object>(shovel);
    tmpShovel = engine::Ref<VisualToolsBehavior>(shovel->GetComponent<VisualToolsBehavior>());
    // Parenting comes first because the position, rotation and scale set below are relative to the
    // parent. Without a hero the shovel hangs on the skill's own transform.
    shovel->transform.SetParent(hero ? &hero->RightHand() : &GetTransform(), true);
    shovel->transform.SetLocalPosition(handPosition);
    shovel->transform.SetLocalEulerAngles(handRotation);
    shovel->transform.SetLocalScale({handScale, handScale, handScale});
    shovel->SetActive(false);
    isActive = true;
}

// Leaves work alone, so a running action goes on; with ShovelObject emptied, its later ShowShovel
// calls do nothing.
void ShovelSkill::DisableSkill() {
    skillEnabled = false;
    treasureSpot.Reset();
    bookHuntingspot.Reset();
    DeleteShovel();
}

void ShovelSkill::DeleteShovel() {
    if (engine::Object* shovel = ShovelObject.Get()) GetRuntime().Destroy(*shovel);
    // Clearing the reference lets a later EnableSkill create a new shovel instead of returning
    // early.
    ShovelObject.Reset();
    tmpShovel.Reset();
    isActive = false;
}

void ShovelSkill::SetTreasureSpot(TreasureHuntSpot* value) {
    treasureSpot = engine::Ref<TreasureHuntSpot>(value);
}

void ShovelSkill::SetBookHuntingSpot(BookHunting* value) {
    bookHuntingspot = engine::Ref<BookHunting>(value);
}

void ShovelSkill::SetGardeningSpot(GardeningGrid* value) {
    gardeningGrid = engine::Ref<GardeningGrid>(value);
}

void ShovelSkill::MakeShovelSound() {
    PlaySound("LV_00_ZAD_SHOVEL_DIG_01");
}

// Returns false and drops the given routine when an action is still running; nothing is queued.
bool ShovelSkill::Start(engine::Routine routine) {
    // One action at a time: the hero is held until it ends.
    if (work.IsRunning()) return false;
    work = StartRoutine(std::move(routine));
    return true;
}

// The routine is stopped first so that it can't resume and undo the cleanup. The camera is
// switched off only if an action here switched it on, which interactionCameraShown records.
void ShovelSkill::EndInterrupted() {
    work.Stop();
    ShowShovel(false);
    if (interactionCameraShown) {
        if (HeroBody* hero = Hero())
            if (engine::Object* camera = hero->GetInteractionCamera()) camera->SetActive(false);
        interactionCameraShown = false;
    }
    hold.Release();
}

void ShovelSkill::OnDeactivate() {
    // Switching the skill off (an area's exit, a reward taking the shovel) lets a running action
    // finish; losing the object stops the action, so its hold goes here.
    if (!GetObject().ActiveInHierarchy()) EndInterrupted();
}

// This may follow an OnDeactivate that has already cleaned up; the camera flag is false by then,
// so the camera isn't touched a second time.
void ShovelSkill::OnDestroy() {
    EndInterrupted();
}

engine::Routine ShovelSkill::WalkToSpot(engine::Ref<GardeningSpot> target) {
    HeroBody* hero = Hero();
    GardeningSpot* where = target.Get();
    if (!hero || !where) co_return;
    const engine::Vector3 stand = where->GetTransform().Position() - engine::Vector3(standOffset, 0.0f, 0.0f);
    const float distance = engine::Vector3::Distance(hero->GetTransform().Position(), stand);
    if (distance <= walkThreshold) co_return;
    hero->MoveCharacterToPosition(stand, distance * walkSecondsPerUnit);
    co_await engine::WaitForSeconds{distance * walkSecondsPerUnit};
}

void ShovelSkill::DigHoleGardening() {
    Request("DigHoleGardening");
    GardeningGrid* grid = gardeningGrid.Get();
    if (!grid) return;
    GardeningSpot* target = grid->FindClosestPointToMakeHole();
    if (!target) {
        grid->ShakeCursor();
        return;
    }
    spot = engine::Ref<GardeningSpot>(target);
    Start(DigHoleOnGarden(spot));
}

// Digs a garden spot into a hole. The bag is settled before the spot is touched, so a ripe plant
// that can't be taken stays where it is. An empty spot or an unripe plant skips the bag checks and
// is simply dug up.
engine::Routine ShovelSkill::DigHoleOnGarden(engine::Ref<GardeningSpot> target) {
    const bool walk = gardeningGrid && gardeningGrid->selectSpotOnTopOrBelow;
    if (walk) co_await WalkToSpot(target);
    ShowShovel(true);
    hold.Hold(Control());
    Trigger("ShovelTrigger");
    co_await engine::WaitForSeconds{swingSeconds};
    Trigger("ShovelAction");
    co_await engine::WaitForSeconds{digSeconds};
    GardeningSpot* where = target.Get();
    HeroBody* hero = Hero();
    // Starts true when the spot vanished during the waits. That sends the routine down the early
    // exit below, which also guards the later uses of where against null.
    bool keepPlant = !where;
    if (where) {
        PlayDirt(particlesDirt, where->GetTransform().Position());
        if (FlowerController* plant = where->flower.Get(); plant && plant->isOnLastLevel()) {
            ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
            // The order of this chain matters: AddItem changes the bag, so it runs only once there
            // is room and a potted item exists. The flower is passed on to the flower controller
            // only after the bag accepted it.
            if (!bag || bag->isFullBackpack()) {
                if (HeroHint* hint = Hint()) hint->ShakeFullBagDialog();
                keepPlant = true;
            } else if (!plant->GetItemPot()) {
                engine::Log::Warning("The ripe plant has no potted item; it stays in the ground.",
                                     &GetObject());
                keepPlant = true;
            } else if (!bag->AddItem(plant->GetItemPot(), 1, false, true)) {
                keepPlant = true; // the bag has shaken its full-bag bubble
            } else if (HubWindows* hub = HubWindows::Current()) {
                if (FishesController* flowers = hub->GetFlowerController())
                    flowers->TrapFish(plant->GetPlantAlone());
            }
        }
    }
    // The early exit still plays the closing animation, hides the shovel and releases the hold, as
    // the full path does.
    if (keepPlant) {
        Trigger("ShovelEndTrigger");
        co_await engine::WaitForSeconds{gardenEndSeconds};
        ShowShovel(false);
        hold.Release();
        co_return;
    }
    // The spot's index in the grid links it to its save record; -1 stands for no grid.
    const int index = gardeningGrid ? gardeningGrid->IndexOf(*where) : -1;
    where->RestartSpot();
    // Removes each saved flower of this spot, so with index 3 the records holding 3 go and the
    // others stay. A record left behind would still describe a plant in what is now a hole.
    std::erase_if(SaveData::current().FlowersSaveData,
                  [index](const FlowersSaveData& record) { return record.indexGardeningSpot == index; });
    if (engine::Object* hole =
            GetRuntime().Instantiate(HoleObjectNormalGround, where->GetTransform().Position())) {
        hole->transform.SetParent(&where->GetTransform(), true);
        where->objectAssigned = engine::Ref<engine::Object>(hole);
    }
    // Set at once rather than after the closing animation, so a cut-short action leaves a true state.
    where->currentState = GardeningSpot::Hole;
    Trigger("ShovelEndTrigger");
    co_await engine::WaitForSeconds{gardenEndSeconds};
    ShowShovel(false);
    hold.Release();
    // The tutorial event is raised last, when the shovel is hidden and the hero is free again.
    if (gardeningGrid && gardeningGrid->isOnTutorial)
        if (HubStory* hub = HubStory::Current()) hub->GetShovelUsedOnTutorialGardening().Invoke();
}

void ShovelSkill::PlaceHoleInGround(engine::Vector2 position) {
    holePosition = position;
    Request("PlaceHoleInGround");
    Start(PlaceHoleInNormalGround({position.x, position.y, 0.0f}));
}

// Digs for a treasure or book spot. The hero turns towards the hole first: with him at x = 3, a
// hole at x = 4 turns him right, while one at x = 2 or exactly 3 turns him left.
engine::Routine ShovelSkill::PlaceHoleInNormalGround(engine::Vector3 holePos) {
    HeroBody* hero = Hero();
    if (hero) {
        if (Movement* mover = hero->Movement())
            mover->ExternalChangeDirection(holePos.x > hero->GetTransform().Position().x
                                               ? Enums::Direction::Right
                                               : Enums::Direction::Left);
        if (engine::Object* camera = hero->GetInteractionCamera()) {
            camera->SetActive(true);
            // Lets EndInterrupted know it has to switch the camera off if this routine is cut
            // short.
            interactionCameraShown = true;
        }
    }
    ShowShovel(true);
    hold.Hold(hero ? HeroControl::On(hero->GetObject()) : nullptr);
    Trigger("ShovelTrigger");
    co_await engine::WaitForSeconds{swingSeconds};
    Trigger("ShovelAction");
    co_await engine::WaitForSeconds{digSeconds};
    // Either spot may take the shovel away; the action still ends as usual.
    if (TreasureHuntSpot* treasure = treasureSpot.Get()) {
        // A treasure spot takes precedence: when both are set, the book spot is not told. The dirt
        // plays before HoleFinished, while the spot's position can still be read.
        PlayDirt(particlesDirt, treasure->GetTransform().Position());
        treasure->HoleFinished();
    } else if (BookHunting* book = bookHuntingspot.Get()) {
        book->HoleFinished();
    }
    Trigger("ShovelEndTrigger");
    co_await engine::WaitForSeconds{groundEndSeconds};
    ShowShovel(false);
    // The hero is fetched again because the pointer from the start may be stale after more than
    // three seconds of waiting.
    if ((hero = Hero()))
        if (engine::Object* camera = hero->GetInteractionCamera()) camera->SetActive(false);
    interactionCameraShown = false;
    hold.Release();
}

// A free cell gets a hole, and a cell occupied by an object tagged FarmingSpot is filled in. Any
// other occupied cell is left as it is.
void ShovelSkill::StartDiggin(GridSpace& space) {
    if (space.FreeSpace) {
        Start(MakeHole(engine::Ref<GridSpace>(&space)));
        return;
    }
    const engine::Object* inPlace = space.CurrentObjectinPlace.Get();
    if (inPlace && inPlace->CompareTag("FarmingSpot")) Start(FillHole(engine::Ref<GridSpace>(&space)));
}

engine::Routine ShovelSkill::MakeHole(engine::Ref<GridSpace> space) {
    ShowShovel(true);
    hold.Hold(Control());
    Trigger("ShovelTrigger");
    co_await engine::WaitForSeconds{swingSeconds};
    Trigger("ShovelAction");
    co_await engine::WaitForSeconds{digSeconds};
    if (GridSpace* cell = space.Get()) {
        GetRuntime().Instantiate(HoleObject, cell->PositionOfThePoint);
        engine::Log::Info("Zad dug the square at row " + std::to_string(cell->RowIndex) + ", column " +
                              std::to_string(cell->ColumIndex),
                          &GetObject());
    }
    Trigger("ShovelEndTrigger");
    co_await engine::WaitForSeconds{gridEndSeconds};
    ShowShovel(false);
    // The hero stays held for this extra second after the shovel is hidden.
    co_await engine::WaitForSeconds{gridSettleSeconds};
    hold.Release();
    // The editor's grid walk (EditorModeMovement) comes back with the decoration editor.
}

// Unlike MakeHole, this changes the cell after the closing wait: the hole is destroyed 0.5 + 1.0 +
// 2.0 = 3.5 s in. If the cell or its object is gone by then, nothing is destroyed and the action
// still ends normally.
engine::Routine ShovelSkill::FillHole(engine::Ref<GridSpace> space) {
    ShowShovel(true);
    hold.Hold(Control());
    Trigger("ShovelTrigger");
    co_await engine::WaitForSeconds{swingSeconds};
    Trigger("ShovelFill");
    co_await engine::WaitForSeconds{digSeconds};
    Trigger("ShovelEndTrigger");
    co_await engine::WaitForSeconds{gridEndSeconds};
    if (GridSpace* cell = space.Get())
        if (engine::Object* hole = cell->CurrentObjectinPlace.Get()) {
            GetRuntime().Destroy(*hole);
            engine::Log::Info("Zad filled the square at row " + std::to_string(cell->RowIndex) + ", column " +
                                  std::to_string(cell->ColumIndex),
                              &GetObject());
        }
    hold.Release();
    ShowShovel(false);
}

// True means the planting has started; the plant itself appears later, in the routine. The busy
// check comes before the search, so a refusal during another action neither shakes the cursor nor
// replaces spot.
bool ShovelSkill::PlantSeeds(Enums::TypeOfFlower typeOfFlower) {
    GardeningGrid* grid = gardeningGrid.Get();
    if (!grid || work.IsRunning()) return false;
    GardeningSpot* target = grid->FindClosestPointToPlantSeeds();
    spot = engine::Ref<GardeningSpot>(target);
    if (!target) {
        grid->ShakeCursor();
        return false;
    }
    return Start(PlantSeedsRoutine(spot, typeOfFlower));
}

void ShovelSkill::PlantFlower(Enums::TypeOfFlower typeOfFlower, const std::string& color) {
    GardeningGrid* grid = gardeningGrid.Get();
    if (!grid) return;
    GardeningSpot* target = grid->FindClosestPointToPlantSeeds();
    if (!target) {
        grid->ShakeCursor();
        return;
    }
    Start(PlantFlowerRoutine(engine::Ref<GardeningSpot>(target), typeOfFlower, color));
}

// Swaps the hole for a plant. A grown plant gets its colour and completed state at once; a seed
// starts with zero values and ignores color.
bool ShovelSkill::PutPlant(GardeningSpot& target, Enums::TypeOfFlower typeOfFlower, const std::string& color,
                           bool grown) {
    engine::Object* plantCopy = GetRuntime().Instantiate(plantObject, target.GetTransform().Position());
    FlowerController* flower = plantCopy ? plantCopy->GetComponent<FlowerController>() : nullptr;
    // Checked before the hole is destroyed, so a failure leaves the spot unchanged apart from the
    // discarded copy.
    if (!flower) {
        engine::Log::Error("The plant template has no FlowerController; the hole stays empty.", &GetObject());
        if (plantCopy) GetRuntime().Destroy(*plantCopy);
        return false;
    }
    // The old hole has to go before objectAssigned is overwritten below, as that reference is how
    // it is found.
    if (engine::Object* hole = target.objectAssigned.Get()) GetRuntime().Destroy(*hole);
    const int index = gardeningGrid ? gardeningGrid->IndexOf(target) : -1;
    if (grown)
        flower->SetFlowerCompleted(typeOfFlower, color, index);
    else
        flower->SetValuesFlower(typeOfFlower, 0, index, 0, "", false);
    plantCopy->transform.SetParent(&target.GetTransform(), true);
    target.objectAssigned = engine::Ref<engine::Object>(plantCopy);
    target.flower = engine::Ref<FlowerController>(flower);
    target.currentState = GardeningSpot::Plant;
    if (GardeningGrid* grid = gardeningGrid.Get()) grid->AddNewFlower(*flower);
    return true;
}

engine::Routine ShovelSkill::PlantSeedsRoutine(engine::Ref<GardeningSpot> target,
                                               Enums::TypeOfFlower typeOfFlower) {
    // Walks only when the grid allows choosing spots above or below; PlantFlowerRoutine walks
    // whenever the hero is too far away.
    if (gardeningGrid && gardeningGrid->selectSpotOnTopOrBelow) co_await WalkToSpot(target);
    hold.Hold(Control());
    Trigger("PlantingSeeds");
    PlaySound("LV_00_ZAD_PLANTS_SEED_01");
    co_await engine::WaitForSeconds{plantingSeconds};
    if (GardeningSpot* where = target.Get()) PutPlant(*where, typeOfFlower, "", false);
    // Keeps the hero held for 0.6 s after the seed is in, so the hold lasts 1.3 + 0.6 = 1.9 s.
    co_await engine::WaitForSeconds{seedSettleSeconds};
    hold.Release();
    if (gardeningGrid && gardeningGrid->isOnTutorial)
        if (HubStory* hub = HubStory::Current()) hub->GetSeedsUsedOnTutorialGardening().Invoke();
}

// The colour is taken by value: the coroutine outlives the call to PlantFlower, and a reference
// could dangle after the first wait.
engine::Routine ShovelSkill::PlantFlowerRoutine(engine::Ref<GardeningSpot> target,
                                                Enums::TypeOfFlower typeOfFlower, std::string color) {
    co_await WalkToSpot(target);
    hold.Hold(Control());
    Trigger("PlantingSeeds");
    co_await engine::WaitForSeconds{plantingSeconds};
    if (GardeningSpot* where = target.Get()) PutPlant(*where, typeOfFlower, color, true);
    hold.Release();
}
