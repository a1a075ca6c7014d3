/*
 * Runs a wood or stone spot the hero works with a tool: hits move it through visual phases, and
 * after he leaves, game hours bring it back to phase 0. HitGatheringZone counts uses and allows
 * regrowth; OnPlayerExit calls StartGrowing, which saves a record and attaches a
 * GatheringZoneGrowth to the clock. The SaveData record under the zone's id carries a regrowth
 * across loads: StartSetup resumes from it, while FinishGrowing and renewed work in TurnOnCamera
 * remove it. A regrowth completed while isActive is false waits in waitForGrow for OnActivate.
 */
#include "player/gathering/GatheringZoneController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "player/gathering/GatheringZoneGrowth.h"
#include "player/gathering/GatheringZoneTrigger.h"
#include "player/movement/Movement.h"
#include "player/tools/CutingTreesSkill.h"
#include "player/tools/PickaxeSkill.h"
#include "world/hours/TimeController.h"
#include "world/props/InteractuableTree.h"
#include <algorithm>

namespace {

// -1 stands for an empty selection or one without item data, which spares OnPlayerEntered a null
// check.
int SelectedItemId(const HeroBody& hero) {
    const std::shared_ptr<InventoryItem> selected = hero.GetCurrentSelectedItem();
    const ItemData* item = selected ? selected->Item() : nullptr;
    return item ? item->id : -1;
}

} // namespace

// Settles a regrowth that ran out while the zone was off. FinishGrowing does nothing if work on
// the zone has ended that regrowth in the meantime.
void GatheringZoneController::OnActivate() {
    isActive = true;
    if (waitForGrow) {
        waitForGrow = false;
        FinishGrowing();
    }
}

void GatheringZoneController::OnStart() {
    StartSetup();
}

// Clearing isActive makes a regrowth that completes from now on wait for OnActivate instead of
// changing the visuals of a switched-off object.
void GatheringZoneController::OnDeactivate() {
    isActive = false;
    if (isOnTutorial) {
        TutorialRoutine.Stop();
        isOnTutorial = false;
        if (HeroHint* hero = HeroHint::Current()) hero->HideDialog();
    }
}

void GatheringZoneController::OnDestroy() {
    // The counting may outlive this object; it keeps what it needs to go on.
    if (!growth) return;
    growth->hoursStart = hoursStart;
    growth->hoursPassed = hoursPassed;
    growth->hoursToStopGrowing = hoursToStopGrowing;
    growth->currentPhase = currentPhase;
}

TimeController* GatheringZoneController::Clock() const {
    const HubWorld* hub = HubWorld::Current();
    return hub ? hub->GetTimeController() : nullptr;
}

// The fallback covers a missing hub or clock: IncreaseLevelBasedOnHour passes the hour it was
// given and TurnOnCamera the old hoursStart.
int GatheringZoneController::ClockHour(int fallback) const {
    const TimeController* clock = Clock();
    return clock ? clock->CurrentHours() : fallback;
}

bool GatheringZoneController::HasRecord() const {
    const std::vector<ResourcesSaveData>& records = SaveData::current().ResourcesSaveData;
    return std::any_of(records.begin(), records.end(),
                       [this](const ResourcesSaveData& record) { return record.GatheringID == id; });
}

void GatheringZoneController::WriteUi(engine::ui::Text* text, const std::string& value) const {
    if (text) text->text = value;
}

// Phase numbers and list sizes are set independently, so the index is checked here; -1 or an index
// equal to the size logs a warning and fires nothing.
void GatheringZoneController::RaisePhase(std::vector<engine::Event<>>& events, int index, const char* table) {
    if (index < 0 || index >= static_cast<int>(events.size())) {
        engine::Log::Warning("GatheringZoneController " + id + " has no " + table + " entry " +
                                 std::to_string(index) + " (it has " + std::to_string(events.size()) +
                                 "); the phase's visuals were not changed.",
                             &GetObject());
        return;
    }
    events[static_cast<std::size_t>(index)].Invoke();
}

// Starts at phase 0 with the zone's camera off, then looks for a saved regrowth to resume. Without
// one, isActive goes false until the next OnActivate, and a regrowth completed before that is left
// waiting in waitForGrow.
void GatheringZoneController::StartSetup() {
    if (engine::Object* camera = cam.Get()) camera->SetActive(false);
    currentPhase = 0;
    isGrowing = false;
    if (type == TypeOfMaterial::Wood)
        if (const InteractuableTree* tree = GetComponent<InteractuableTree>()) tweensFoliage = tree->tweens;
    for (const ResourcesSaveData& record : SaveData::current().ResourcesSaveData) {
        // A record counted past its zone's own hours is not this zone's.
        if (record.GatheringID != id || record.hoursPassed > hoursToStopGrowing) continue;
        // With hoursToStopGrowing at 8, a record at 8 hours is taken and can finish right away in
        // ContinueGrowing, while one at 9 was passed over above.
        hoursPassed = record.hoursPassed;
        currentPhase = record.currentPhase;
        currentUses = record.currentUses;
        // This can end in FinishGrowing, which erases the record from the vector being looped
        // over. The fields are therefore copied out first, and the method returns straight after
        // without touching the loop again.
        ContinueGrowing();
        return;
    }
    isActive = false;
}

// Tells the hero's tool which zone it works on. Every type other than Stone goes to the axe, here
// and in the other tool choices of this class.
void GatheringZoneController::SetGatheringZone() {
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    if (type == TypeOfMaterial::Stone) {
        if (PickaxeSkill* pickaxe = hero->PickaxeSkill()) pickaxe->GatherZone = engine::Ref(this);
    } else if (CutingTreesSkill* axe = hero->CutingTreesSkill()) {
        axe->GatherZone = engine::Ref(this);
    }
}

void GatheringZoneController::ClearGatheringZone() {
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    // Only our own selection: a neighbouring zone may have taken the tool already.
    if (type == TypeOfMaterial::Stone) {
        if (PickaxeSkill* pickaxe = hero->PickaxeSkill(); pickaxe && pickaxe->GatherZone == this)
            pickaxe->GatherZone.Reset();
    } else if (CutingTreesSkill* axe = hero->CutingTreesSkill(); axe && axe->GatherZone == this) {
        axe->GatherZone.Reset();
    }
}

// Enables the tool that matches the selected item. The strong pickaxe works on every stone zone,
// the plain one only where mustUseStrongPickaxe is off. Any other item enables nothing, yet the
// hero still counts as being on the zone.
void GatheringZoneController::OnPlayerEntered() {
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    const int item = SelectedItemId(*hero);
    if (type == TypeOfMaterial::Stone) {
        if (item == StrongPickaxeId)
            hero->EnablePickaxeStrongSkill();
        else if (item == PickaxeId && !mustUseStrongPickaxe)
            hero->EnablePickaxeSkill();
    } else if (item == AxeId) {
        canShowTutorial = SaveData::current().tutorialChopTreeShowed == 0;
        hero->EnableTreeCutting();
        if (canShowTutorial) TutorialRoutine = StartRoutine(Tutorial());
    }
    alreadyOnGatherZone = true;
}

// The save flag is written only after the full TutorialSeconds. Leaving the zone or switching it
// off earlier stops the routine before that line, so the hint comes up again next time.
// isOnTutorial tells those two paths that there is a dialog to close.
engine::Routine GatheringZoneController::Tutorial() {
    isOnTutorial = true;
    if (HeroHint* hero = HeroHint::Current()) hero->ShowDialogUseItem();
    co_await engine::WaitForSeconds{TutorialSeconds};
    SaveData::current().tutorialChopTreeShowed = 1;
    if (HeroHint* hero = HeroHint::Current()) hero->HideDialog();
    isOnTutorial = false;
}

// Takes the tool away, ends a running tutorial and clears the inside flags of both trigger and
// zone. StartGrowing comes last and refuses unless a hit has set canGrow, so merely walking
// through starts no regrowth.
void GatheringZoneController::OnPlayerExit() {
    HeroBody* hero = HeroBody::Current();
    if (type == TypeOfMaterial::Stone) {
        if (hero) {
            if (PickaxeSkill* pickaxe = hero->PickaxeSkill()) pickaxe->DeletePickaxe();
            hero->DisablePickaxeSkill();
        }
    } else {
        if (hero) {
            if (CutingTreesSkill* axe = hero->CutingTreesSkill()) axe->DeleteAxe();
            hero->DisableTreeCutting();
        }
        if (isOnTutorial) {
            TutorialRoutine.Stop();
            isOnTutorial = false;
            if (HeroHint* hint = HeroHint::Current()) hint->HideDialog();
        }
    }
    if (GatheringZoneTrigger* trigger = gatherTrigger.Get()) trigger->alreadyInside = false;
    alreadyOnGatherZone = false;
    StartGrowing();
}

// Compares x only: with the zone at 5 and the hero at 3 he turns right; at equal x he turns left.
void GatheringZoneController::FaceHeroToZone() const {
    HeroBody* hero = HeroBody::Current();
    Movement* mover = hero ? hero->Movement() : nullptr;
    if (!mover) return;
    const bool zoneToTheRight = GetTransform().Position().x > hero->GetTransform().Position().x;
    mover->ExternalChangeDirection(zoneToTheRight ? Enums::Direction::Right : Enums::Direction::Left);
}

void GatheringZoneController::EnterGatheringZone() {
    if (HubHud* hub = HubHud::Current()) hub->ShowEscHint();
    FaceHeroToZone();
    TurnOnUI();
    TurnOnCamera();
}

void GatheringZoneController::ExitGatheringZone() {
    if (HubHud* hub = HubHud::Current()) hub->HideEscHint();
    TurnOffUI();
    TurnOffCamera();
}

void GatheringZoneController::TurnOnUI() {
    if (engine::Object* panel = CanvasObject.Get()) panel->SetActive(true);
}

// The collected rewards are emptied together with the shown quantities, so the next visit starts
// from 0 in both.
void GatheringZoneController::TurnOffUI() {
    if (engine::Object* panel = CanvasObject.Get()) panel->SetActive(false);
    rewardsCollected.clear();
    for (const engine::Ref<engine::ui::Text>& text : quantityTexts)
        WriteUi(text.Get(), "0");
}

// Opens the zone's camera and, if a record exists, stops the regrowth behind it. isGrowing must go
// false here, or StartGrowing would refuse when the hero leaves. hoursPassed is not reset: a zone
// interrupted at 3 of 8 hours needs 5 more once it regrows.
void GatheringZoneController::TurnOnCamera() {
    if (engine::Object* camera = cam.Get()) camera->SetActive(true);
    WriteUi(quantityText.Get(), "0");
    if (!HasRecord()) return;
    // Working a regrowing zone interrupts its regrowth; the count reached so far is kept for the next.
    engine::Log::Info(id, &GetObject());
    DetachGrowth();
    isGrowing = false;
    std::erase_if(SaveData::current().ResourcesSaveData,
                  [this](const ResourcesSaveData& record) { return record.GatheringID == id; });
    // IncreaseLevelBasedOnHour does not count this hour, so the one in which the work began is not
    // taken for a passed one.
    hoursStart = ClockHour(hoursStart);
}

void GatheringZoneController::TurnOffCamera() {
    if (engine::Object* camera = cam.Get()) camera->SetActive(false);
}

// currentUses is a running total that phase changes do not reset, so usesToChangePhase holds
// totals too. With three phases and {3, 5}, the third hit leads to phase 1 and the fifth to phase
// 2. With {3, 3}, phase 2 would come on the fourth hit, since one hit moves at most one phase.
void GatheringZoneController::HitGatheringZone() {
    FaceHeroToZone();
    currentUses += 1;
    // A single hit is enough for StartGrowing to accept the zone later; FinishGrowing clears the
    // flag again.
    if (currentUses > 0) canGrow = true;
    if (currentPhase < 0 || currentPhase >= static_cast<int>(usesToChangePhase.size())) {
        engine::Log::Warning("GatheringZoneController " + id + " has no usesToChangePhase entry " +
                                 std::to_string(currentPhase) + "; the hit counts but the phase stays.",
                             &GetObject());
        return;
    }
    if (currentUses < usesToChangePhase[static_cast<std::size_t>(currentPhase)]) return;
    // With no further phase the call below only logs its warning, and currentPhase stays on the
    // last valid index.
    if (currentPhase + 1 >= static_cast<int>(phases.size())) {
        RaisePhase(phases, currentPhase + 1, "phases");
        return;
    }
    currentPhase += 1;
    RaisePhase(phases, currentPhase, "phases");
}

void GatheringZoneController::ShakeFoliageTween() {
    for (const engine::Ref<TweenUtilities>& group : tweensFoliage)
        if (TweenUtilities* tween = group.Get()) tween->TweenAll();
}

void GatheringZoneController::ActivateZone() {
    if (engine::Object* area = zone.Get()) area->SetActive(true);
}

// Ends the hero's picking or chopping unless the zone is regrowing, then hides the zone area
// whatever the growth state.
void GatheringZoneController::DeActivateZoneActivation() {
    if (!isGrowing) {
        if (HeroBody* hero = HeroBody::Current()) {
            if (type == TypeOfMaterial::Stone) {
                if (PickaxeSkill* pickaxe = hero->PickaxeSkill()) pickaxe->StopPicking();
            } else if (CutingTreesSkill* axe = hero->CutingTreesSkill()) {
                axe->StopChopping();
            }
        }
    }
    // The delayed hiding needs a routine, which is started only on an active object; otherwise the
    // area is hidden right away.
    if (!GetObject().ActiveInHierarchy()) {
        if (engine::Object* area = zone.Get()) area->SetActive(false);
        return;
    }
    StartRoutine(HideZoneLater());
}

engine::Routine GatheringZoneController::HideZoneLater() {
    co_await engine::WaitForSeconds{HideZoneDelay};
    if (engine::Object* area = zone.Get()) area->SetActive(false);
}

// Begins a regrowth once the zone has been hit; a call while one is running changes nothing, so
// repeated exits cannot restart it. The record is written before AttachGrowth because
// IncreaseLevelBasedOnHour recognises completion only through a record with this id.
void GatheringZoneController::StartGrowing() {
    if (!canGrow || isGrowing) return;
    isGrowing = true;
    std::vector<ResourcesSaveData>& records = SaveData::current().ResourcesSaveData;
    auto record = std::find_if(records.begin(), records.end(),
                               [this](const ResourcesSaveData& entry) { return entry.GatheringID == id; });
    // An existing record is updated in place, so no second one is added for the id and its
    // hoursToFullyGrow stays as saved.
    if (record != records.end()) {
        record->currentPhase = currentPhase;
        record->hoursPassed = hoursPassed;
        record->currentUses = currentUses;
    } else {
        records.push_back(ResourcesSaveData{id, 0, hoursToStopGrowing, currentPhase, currentUses});
    }
    AttachGrowth();
}

// The growth object is created on first use and then reused, with a reference back to this zone.
// Without a clock, isGrowing and the saved record stay as they are, so a later load can still
// resume from the record.
void GatheringZoneController::AttachGrowth() {
    TimeController* clock = Clock();
    if (!clock) {
        engine::Log::Warning("GatheringZoneController " + id +
                                 " found no game clock on the hub; its regrowth counts no hours.",
                             &GetObject());
        return;
    }
    if (!growth) {
        growth = std::make_shared<GatheringZoneGrowth>();
        growth->zone = engine::Ref(this);
    }
    growth->id = id;
    growth->Attach(*clock);
}

void GatheringZoneController::DetachGrowth() {
    if (growth) growth->Detach();
    // One counting per id: a counting left by an earlier copy of this zone stops as well.
    if (HubWorld* hub = HubWorld::Current()) {
        const std::map<std::string, std::shared_ptr<GatheringZoneGrowth>>& growths =
            hub->GetGatheringZoneGrowths();
        auto it = growths.find(id);
        if (it != growths.end() && it->second) {
            // The local copy keeps the counting alive through Detach, even if Detach drops it from
            // the hub's map.
            const std::shared_ptr<GatheringZoneGrowth> other = it->second;
            other->Detach();
        }
    }
}

// Counts one clock hour and copies the state into the record. The hour equal to hoursStart adds
// nothing: starting at 9 with 0 of 3, the hours 9, 10, 11 and 12 give 0, 1, 2 and 3, and the last
// completes it.
void GatheringZoneController::IncreaseLevelBasedOnHour(int hour) {
    if (ClockHour(hour) != hoursStart) ++hoursPassed;
    bool complete = false;
    for (ResourcesSaveData& record : SaveData::current().ResourcesSaveData) {
        if (record.GatheringID != id) continue;
        record.currentPhase = currentPhase;
        record.hoursPassed = hoursPassed;
        engine::Log::Info("ID: " + id + ", Hours Passsed: " + std::to_string(hoursPassed) +
                              " , Hours Reamining: " + std::to_string(record.hoursToFullyGrow),
                          &GetObject());
        // Only noted here, because FinishGrowing erases from this same vector and would invalidate
        // the running loop.
        if (record.hoursPassed >= record.hoursToFullyGrow) complete = true;
    }
    if (!complete) return;
    // Visuals change only on an active zone. With isActive false the counting stops and OnActivate
    // finishes the job; with isActive set but the object inactive in the hierarchy neither
    // happens, and the next counted hour tests again.
    if (isActive && GetObject().ActiveInHierarchy()) {
        FinishGrowing();
    } else if (!isActive) {
        waitForGrow = true;
        DetachGrowth();
    }
}

// Ignores the hour passed in and tests the zone's own count, which lets ContinueGrowing finish a
// regrowth that was already complete when saved.
void GatheringZoneController::CheckHoursPassedToChangeStage(int) {
    if (hoursPassed < hoursToStopGrowing) return;
    if (!isActive) {
        waitForGrow = true;
        DetachGrowth();
    } else if (GetObject().ActiveInHierarchy()) {
        FinishGrowing();
    }
}

// Returns the zone to its unworked state; a second call finds isGrowing false and does nothing.
// Detaching comes first, so the counting has ended before its values are reset. Clearing canGrow
// means a new hit is needed before another regrowth.
void GatheringZoneController::FinishGrowing() {
    if (!isGrowing) return;
    DetachGrowth();
    engine::Log::Info("finishGrowing", &GetObject());
    currentUses = 0;
    currentPhase = 0;
    isGrowing = false;
    canGrow = false;
    hoursPassed = 0;
    std::vector<ResourcesSaveData>& records = SaveData::current().ResourcesSaveData;
    auto record = std::find_if(records.begin(), records.end(),
                               [this](const ResourcesSaveData& entry) { return entry.GatheringID == id; });
    if (record != records.end()) records.erase(record);
    RaisePhase(phases, 0, "phases");
}

void GatheringZoneController::ContinueGrowing() {
    // Has to be set before the hour check below, because FinishGrowing ignores a zone that is not
    // growing.
    isGrowing = true;
    // Absent quiet entries are allowed: the restored phase then simply shows no change.
    if (currentPhase >= 0 && currentPhase < static_cast<int>(phasesWithoutEffects.size()))
        phasesWithoutEffects[static_cast<std::size_t>(currentPhase)].Invoke();
    CheckHoursPassedToChangeStage(ClockHour(0));
    // FinishGrowing clears the flag when the hours were already up; attaching then would count
    // hours for a zone without a record.
    if (!isGrowing) return;
    AttachGrowth();
}
