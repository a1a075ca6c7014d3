/*
 * Drives the dark room's light and its reward. GrowkMask and ShrinkMask set up one MaskRadius
 * change, and the Changing routine plays it frame by frame onto the light and, when shrinking, the
 * fairies. Separately, checkAllLevers starts BreackStatue once no lever is left unpulled; that
 * records the solve and shows the item, or the coin if the item was taken before. OnStart must
 * have read the record first, since ItemPicket makes that choice.
 */
#include "puzzles/rooms/owl/DarkPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "foundation/save/SaveData.h"
#include "puzzles/rooms/owl/LeverController.h"
#include "puzzles/rooms/owl/MaskController.h"
#include "puzzles/rooms/owl/ZadFaries.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/rooms/CageItemPuzzles.h"
#include <string>

void DarkPuzzleController::OnStart() {
    TowerRoomStart::Begin(RoomIndex);
    OwnRoomRecord record{RoomIndex, Label, {}};
    const OwnRoomRecord::Status status = record.Start(SaveData::current().Dungeonquest);
    if (status.appended) tSaveData = record.tSaveData;
    QwlStatueDestroyed = status.done;
    ItemPicket = status.itemTaken;
    // Only a room solved with its item still waiting goes on to show it with the cage already
    // open. An unsolved room and an emptied one both hide it.
    if (!QwlStatueDestroyed || ItemPicket) {
        TowerRoomStart::Show(KeyItem, false);
        return;
    }
    engine::Log::Info("Puzzle Completed");
    TowerRoomStart::Show(KeyItem, true);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
}

void DarkPuzzleController::GrowkMask() {
    change.Start(0.0f, RadioLight, growTimer, false);
    // The old routine is stopped first, as it would advance the same change and move the light on
    // twice in a frame.
    routine.Stop();
    routine = StartRoutine(Changing(false));
    if (ZadFaries* fairies = zadFairies.Get()) fairies->TurnFairiesOn();
}

void DarkPuzzleController::ShrinkMask() {
    change.Start(RadioLight, 0.0f, shinkTimer, true);
    routine.Stop();
    routine = StartRoutine(Changing(true));
}

void DarkPuzzleController::ScaleToTarget(MaskController* /*ignored*/, bool shrink) {
    // Only the direction and the clock are reset; bounds and duration stay as the last Start left
    // them.
    change.shrinking = shrink;
    change.t = 0.0f;
    StartRoutine(Changing(shrink));
}

engine::Routine DarkPuzzleController::Changing(bool shrink) {
    change.shrinking = shrink;
    while (!change.Ended()) {
        const float at = change.Advance(engine::Time::DeltaTime());
        // With a straight curve, a shrink from 5 to 0 has a radius of 3.5 at t 0.3, the moment the
        // first fairy goes out. The step that brings t to 1 still sets the final radius before the
        // loop ends.
        if (MaskController* light = mask.Get()) light->SetRadius(change.RadiusAt(TimeCurve.Evaluate(at)));
        if (ZadFaries* fairies = zadFairies.Get())
            for (int index = 0; index < 3; ++index)
                if (change.FairyIsOut(index) && fairies->IsShown(index)) fairies->TurnFairieOff(index);
        co_await engine::NextFrame{};
    }
}

float DarkPuzzleController::CurrentRadius() const {
    const MaskController* light = mask.Get();
    return light ? light->Radius() : 0.0f;
}

void DarkPuzzleController::checkAllLevers() {
    for (const engine::Ref<LeverController>& leverRef : levelLevers) {
        const LeverController* lever = leverRef.Get();
        // An unset reference counts as a lever not pulled, so it blocks the solve; an empty list
        // blocks nothing.
        if (!lever || !lever->ActiveLever) return;
    }
    if (explotedStatue) return;
    // Set before the routine starts, so further lever checks cannot pay the reward twice.
    explotedStatue = true;
    statue = StartRoutine(BreackStatue());
}

void DarkPuzzleController::testCinematic() {
    statue = StartRoutine(BreackStatue());
}

engine::Routine DarkPuzzleController::BreackStatue() {
    OwnRoomRecord record{RoomIndex, Label, {}};
    TowerRoomStart::ReportSolved(RoomIndex, record.MarkDone(SaveData::current().Dungeonquest));
    engine::Log::Info("Room " + std::to_string(RoomIndex) + ": every lever pulled");
    hold.Hold();
    co_await engine::WaitForSeconds{0.5f};
    TowerRoomStart::PlaySound("LV_Fanfarria_8");
    if (!ItemPicket) TowerRoomStart::Show(KeyItem, true);
    // The coin stands in for the item: it is shown only when the item is not, so one of the two
    // lies under the cage.
    const bool coin = !TowerRoomStart::IsShown(KeyItem);
    TowerRoomStart::Show(Coin, coin);
    engine::Log::Info("Room " + std::to_string(RoomIndex) + ": reward shown (" + (coin ? "coin" : "item") +
                      ")");
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
    hold.Release();
}

void DarkPuzzleController::saveItemColected() {
    OwnRoomRecord record{RoomIndex, Label, {}};
    if (record.MarkItemTaken(SaveData::current().Dungeonquest) > 0)
        engine::Log::Info("Room " + std::to_string(RoomIndex) + ": reward taken");
}

void DarkPuzzleController::OnDeactivate() {
    // Covers the room going inactive between Hold and Release in BreackStatue, which would leave
    // the hero held.
    hold.Release();
}

void DarkPuzzleController::OnDestroy() {
    // Carried by the hero, who outlives the room, the holders would pile up visit after visit.
    for (MaskController* holder : {mask.Get(), Fairies.Get()}) {
        if (!holder) continue;
        holder->resertMask();
        // An object already queued for destruction, by the scene or by the pass before, is not
        // queued again.
        if (!holder->GetObject().IsDestroyQueued()) GetRuntime().Destroy(holder->GetObject());
    }
}
