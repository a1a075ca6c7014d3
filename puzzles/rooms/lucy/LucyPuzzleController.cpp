/*
 * Runs the room from its switches to its exit: the check methods ask LucyPhases whether a change
 * may start, and a routine then brings up the fog, puts the pair back at its start and swaps the
 * phase shown. What the routines take from the hero is noted in two flags and two holds, so
 * OnDeactivate can give it back when the room goes away in the middle of a wait. The finish passes
 * the same gate as the changes, while the exit is guarded by its own routine slot. OnStart must
 * come before the first fog, because it makes the slots that FadeAll fills.
 */
#include "puzzles/rooms/lucy/LucyPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "player/movement/Movement.h"
#include "player/tools/PushSkill.h"
#include "player/tools/PushableObject.h"
#include "puzzles/rooms/lucy/DarkZad.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "puzzles/rooms/shared/TriggerEventCollisionStay.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

// An unset switch counts as not pressed, so a phase whose switch is missing from the scene stays
// uncleared instead of crashing.
bool ActiveSwitch(const engine::Ref<TriggerEventCollisionStay>& trigger) {
    const TriggerEventCollisionStay* zone = trigger.Get();
    return zone && zone->isActive;
}

} // namespace

// Looks the hero up while `player` is empty and keeps his object for the methods that read
// `player` directly. Returns null when there is no hero, which callers have to check.
HeroBody* LucyPuzzleController::Hero() {
    if (!player) {
        HeroBody* hero = HeroBody::Current();
        player = hero ? &hero->GetObject() : nullptr;
    }
    return player ? HeroBody::On(*player) : nullptr;
}

void LucyPuzzleController::OnStart() {
    HeroBody* hero = Hero();
    if (engine::Object* probe = raycastZad.Get(); probe && hero) {
        probe->transform.SetParent(&hero->GetTransform());
        probe->transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    SavePuzzleController* save = savePuzzleController.Get();
    // A negative floor means there is none to note, and floorOnEntry then keeps its earlier value
    // for ItemTaken.
    if (const int floor = TowerRoomStart::BeginOrResume(save); floor >= 0) floorOnEntry = floor;
    fadeRoutine.clear();
    for (std::size_t i = 0; i < imageFog.size(); ++i)
        fadeRoutine.push_back(std::make_unique<engine::RoutineSlot>());
    // Runs to the longer of the two lists, since ShowPhase checks each list's length by itself.
    // Everything is hidden first, so that whatever the scene left visible, one phase at most is
    // shown afterwards.
    for (std::size_t i = 0; i < phasesPuzzles.size() || i < floorTilesPhases.size(); ++i)
        ShowPhase(static_cast<int>(i), false);
    if (LucyPhases::Within(phases.currentIndexPuzzle, phasesPuzzles.size()))
        ShowPhase(phases.currentIndexPuzzle, true);
    else
        engine::Log::Error("Lucy room: no phase " + std::to_string(phases.currentIndexPuzzle) + " among " +
                           std::to_string(phasesPuzzles.size()));
}

void LucyPuzzleController::OnDeactivate() {
    // The probe rides on the hero, who outlives the room.
    if (engine::Object* probe = raycastZad.Get()) {
        probe->transform.SetParent(nullptr);
        if (!probe->IsDestroyQueued()) GetRuntime().Destroy(*probe);
    }
    // Covers a phase change or finish that was cut off at a wait, before it reached its own
    // FreeHero.
    FreeHero();
    changeHold.Release();
    roomHold.Release();
}

void LucyPuzzleController::ShowPhase(int index, bool shown) const {
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    if (at < phasesPuzzles.size()) TowerRoomStart::Show(phasesPuzzles[at], shown);
    if (at < floorTilesPhases.size()) TowerRoomStart::Show(floorTilesPhases[at], shown);
}

void LucyPuzzleController::PlacePair() const {
    // Reads `player` without looking the hero up, so callers run Hero() or FreezeHero() first;
    // with no hero the double is still placed.
    if (HeroBody* hero = player ? HeroBody::On(*player) : nullptr)
        hero->GetTransform().SetPosition(playerStartPos);
    if (DarkZad* twin = darkZad.Get()) twin->GetTransform().SetPosition(darkZadStartPos);
}

// Ends a push or pull completely, including the reference to the block. Whoever still needs the
// block must read objectToPush before this call.
void LucyPuzzleController::LetGo(PushSkill* skill) const {
    if (!skill) return;
    skill->ReleaseObject();
    skill->StopPushing();
    skill->objectToPush.Reset();
    skill->isPulling(false);
}

void LucyPuzzleController::FreezeHero() {
    if (HeroBody* hero = Hero()) {
        HeroControl::On(hero->GetObject())->DisablePlayerMovement();
        // Set beside the call that takes the movement, so that FreeHero gives back just what this
        // room took.
        movementTaken = true;
    }
}

// Each flag is cleared once its part is handled, so a repeated call does nothing. PhaseChange
// relies on this: its first call gives the movement back, its second the mover component.
void LucyPuzzleController::FreeHero() {
    HeroBody* hero = player ? HeroBody::On(*player) : nullptr;
    HeroControl* control = player ? HeroControl::On(*player) : nullptr;
    if (moverTaken) {
        if (Movement* mover = hero ? hero->Movement() : nullptr) mover->SetEnabled(true);
        moverTaken = false;
    }
    if (movementTaken) {
        if (hero) control->EnablePlayerMovement();
        movementTaken = false;
    }
}

void LucyPuzzleController::ResetPlayerPos() {
    HeroBody* hero = Hero();
    if (!smokeEffect.empty()) {
        GetRuntime().Instantiate(smokeEffect, playerStartPos);
        GetRuntime().Instantiate(smokeEffect, darkZadStartPos);
    }
    Movement* mover = hero ? hero->Movement() : nullptr;
    // The mover is off while the pair is placed and the blocks are dropped, and comes back on at
    // the end.
    if (mover) mover->SetEnabled(false);
    PlacePair();
    TowerRoomStart::PlaySound("LV_05_TOWER_TELEPORT_PLATE_02");
    PushSkill* heroPush = hero ? hero->GetPushSkill() : nullptr;
    PushSkill* twinPush = darkZad ? darkZad->darkZadPushSkill.Get() : nullptr;
    for (PushSkill* skill : {heroPush, twinPush}) {
        // Has to come before LetGo, which clears both the pulling state and the block reference;
        // afterwards no block would be found to reset.
        PushableObject* block = skill && skill->isPulling() ? skill->objectToPush.Get() : nullptr;
        if (!block) continue;
        block->ResetPosition();
        // The position is read after the reset, so the smoke rises where the block has arrived,
        // not where it was dropped.
        if (!smokeEffect.empty()) GetRuntime().Instantiate(smokeEffect, block->GetTransform().Position());
    }
    LetGo(heroPush);
    LetGo(twinPush);
    if (mover) mover->SetEnabled(true);
    engine::Log::Info("Lucy room: Zad and his double back at their start");
}

void LucyPuzzleController::TurnOnEyesOpened() {
    TowerRoomStart::Show(tilesFloorEyesClosed, false);
    TowerRoomStart::Show(tilesFloorEyesOpened, true);
    // The tiles change at once, the colliders half a second later in the routine.
    eyesRoutine = StartRoutine(Eyes(true));
}

void LucyPuzzleController::TurnOnEyesClosed() {
    TowerRoomStart::Show(tilesFloorEyesOpened, false);
    TowerRoomStart::Show(tilesFloorEyesClosed, true);
    eyesRoutine = StartRoutine(Eyes(false));
}

engine::Routine LucyPuzzleController::Eyes(bool opened) {
    // One at a time: a quick second switch must not leave the first one's colliders under the other tiles.
    co_await engine::WaitForSeconds{EyesSeconds};
    TowerRoomStart::Show(opened ? collidersEyesClosed : collidersEyesOpened, false);
    TowerRoomStart::Show(opened ? collidersEyesOpened : collidersEyesClosed, true);
}

void LucyPuzzleController::CheckFirstPhaseCompleted() {
    if (!phases.CheckFirstPhase(ActiveSwitch(switch1FirstPhase), ActiveSwitch(switch2FirstPhase))) return;
    nextPuzzleRoutine = StartRoutine(PhaseChange());
}

void LucyPuzzleController::CheckSecondPhaseCompleted() {
    if (!phases.CheckSecondPhase(ActiveSwitch(switch1SecondPhase))) return;
    nextPuzzleRoutine = StartRoutine(PhaseChange());
}

// The index has already moved on when this starts, so it names the phase to show. With three
// phases the new one appears after 1.2 + 3 x 0.2 = 1.8 seconds, and changeHold ends three seconds
// after that.
engine::Routine LucyPuzzleController::PhaseChange() {
    engine::Log::Info("Lucy room: phase " + std::to_string(phases.currentIndexPuzzle) + " under the fog");
    FreezeHero();
    HeroBody* hero = player ? HeroBody::On(*player) : nullptr;
    // Blocks are let go before the pair is moved, so neither walker is still holding one when it
    // is set down at its start.
    LetGo(hero ? hero->GetPushSkill() : nullptr);
    LetGo(darkZad ? darkZad->darkZadPushSkill.Get() : nullptr);
    if (DarkZad* twin = darkZad.Get())
        if (Movement* own = twin->dMovement()) own->Stop();
    FadeAll(1.0f);
    co_await engine::WaitForSeconds{FogSeconds};
    // Waits for the fog time to pass, so that the jump to the start positions happens behind it.
    PlacePair();
    changeHold.Hold(player ? HeroControl::On(*player) : nullptr);
    const engine::Vector3 away{PhaseOffset, PhaseOffset, 0.0f};
    for (std::size_t i = 0; i < phasesPuzzles.size(); ++i) {
        // Carried away and back, so that whatever stood on its switches leaves them.
        engine::Object* phase = phasesPuzzles[i].Get();
        if (phase) phase->transform.SetPosition(phase->transform.Position() + away);
        ShowPhase(static_cast<int>(i), false);
        co_await engine::WaitForSeconds{PhaseStepSeconds};
        // Moved back while still hidden; the phase keeps its place in the room for the next time
        // it is shown.
        if (phase) phase->transform.SetPosition(phase->transform.Position() - away);
    }
    if (LucyPhases::Within(phases.currentIndexPuzzle, phasesPuzzles.size()))
        ShowPhase(phases.currentIndexPuzzle, true);
    else
        engine::Log::Error("Lucy room: no phase " + std::to_string(phases.currentIndexPuzzle) + " to show");
    FadeAll(0.0f);
    FreeHero();
    // Settles after the old phase's switches have been emptied. Settling earlier would let a
    // switch still held start another change.
    phases.Settle();
    engine::Log::Info("Lucy room: phase " + std::to_string(phases.currentIndexPuzzle));
    co_await engine::WaitForSeconds{0.5f};
    if (Movement* mover = hero ? hero->Movement() : nullptr) {
        mover->SetEnabled(false);
        // The mover goes off for half a second after the fog; the flag lets the FreeHero below, or
        // the one in OnDeactivate, switch it on again.
        moverTaken = true;
    }
    co_await engine::WaitForSeconds{0.5f};
    FreeHero();
    co_await engine::WaitForSeconds{2.0f};
    changeHold.Release();
}

void LucyPuzzleController::FinishPuzzle() {
    // Refused while a change is under way. Unlike a change, the finish leaves the phase index
    // where it is.
    if (!phases.Finish()) return;
    nextPuzzleRoutine = StartRoutine(Finish());
}

engine::Routine LucyPuzzleController::Finish() {
    FreezeHero();
    SavePuzzleController* save = savePuzzleController.Get();
    // Called before the highlight wait, so leaving the room during those three seconds does not
    // skip it.
    if (save) save->savePuzzleCompleted();
    PlacePair();
    TowerRoomStart::Show(gridWallsNormal, false);
    TowerRoomStart::Show(decorations, false);
    TowerRoomStart::Show(gridWallsFinal, true);
    for (std::size_t i = 0; i < phasesPuzzles.size() || i < floorTilesPhases.size(); ++i)
        ShowPhase(static_cast<int>(i), false);
    if (DarkZad* twin = darkZad.Get()) twin->GetObject().SetActive(false);
    // Without a save controller the item is shown, as there is no record to ask whether it was
    // taken.
    const bool taken = save && ItemTaken();
    TowerRoomStart::Show(taken ? coin : item, true);
    engine::Log::Info("Room " + std::to_string(save ? save->RoomIndex : 0) + ": reward shown (" +
                      (taken ? "coin" : "item") + ")");
    TowerRoomStart::Show(highlightCamera, true);
    co_await engine::WaitForSeconds{HighlightSeconds};
    TowerRoomStart::Show(highlightCamera, false);
    TowerRoomStart::Show(oneRoomCamera, true);
    // The hero stays frozen until the highlight is over, and the flag settles together with his
    // release.
    FreeHero();
    phases.Settle();
}

void LucyPuzzleController::EndPuzzleAndTeleport() {
    // A repeated call while the slot is in use is ignored, so the star, the fanfare and the scene
    // change are not started twice.
    if (endRoutine) return;
    endRoutine = StartRoutine(EndAndTeleport());
}

engine::Routine LucyPuzzleController::EndAndTeleport() {
    HeroBody* held = Hero();
    roomHold.Hold(held ? HeroControl::On(held->GetObject()) : nullptr);
    // The star before the scene goes, so no way out of the room can lose it.
    SaveData::current().mapSaveData.starJungleCollected = 1;
    engine::Log::Info("Lucy room: the jungle's star");
    co_await engine::WaitForSeconds{2.0f};
    // The hero is fetched again through `player` instead of reusing `held`, because he may have
    // gone during the wait.
    if (HeroBody* hero = player ? HeroBody::On(*player) : nullptr) hero->Celebrate();
    TowerRoomStart::PlaySound("LV_Fanfarria_8");
    co_await engine::WaitForSeconds{2.0f};
    roomHold.Release();
    HubWorld* hub = HubWorld::Current();
    if (SceneController* scenes = hub ? hub->GetSceneController() : nullptr)
        scenes->ChangeScene(ArrivalScene, arrivalX, arrivalY);
    else
        engine::Log::Warning("No scene controller; the Lucy room cannot send Zad to the jungle");
}

void LucyPuzzleController::FadeAll(float target) {
    // Stops at the shorter list, so before OnStart has made the slots this does nothing.
    for (std::size_t i = 0; i < imageFog.size() && i < fadeRoutine.size(); ++i)
        *fadeRoutine[i] = StartRoutine(Fade(imageFog[i], target));
}

engine::Routine LucyPuzzleController::Fade(engine::Ref<engine::ui::Image> image, float target) {
    return TowerRoomStart::FadeFog(GetRuntime(), image, target);
}

bool LucyPuzzleController::ItemTaken() {
    return TowerRoomStart::ItemTaken(savePuzzleController.Get(), floorOnEntry);
}
