/*
 * Runs two sequences that share one hold on the hero. Lighting the bowls feeds a count through
 * their events; when it is reached the solve is saved, the bowls are locked and ReleaseItem brings
 * down the reward. The pig comes out later, when ReleasePigMessage arrives and ReleasePigSequence
 * plays its cameras, walk and dialogues. OnStart picks between a finished room with its item
 * waiting and one to be played, or played again for the coin.
 */
#include "puzzles/rooms/pig/PigTrapped.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CompletedQuestsData.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "puzzles/rooms/shared/SlotQuestRecord.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/blocks/Chalice.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    TowerRoomStart::Show(object, shown);
}

} // namespace

bool PigTrapped::IsPigReleased() {
    // Asks this slot's save and not the registry, which may still hold quests from another slot.
    // It turns true when the bowls are solved, before the pig is seen to come out.
    return SlotQuestRecord::IsDone(SaveData::current().ChestSaveData, QuestId);
}

void PigTrapped::OnCreate() {
    RegisterHandler(ReleasePigMessage, [this] { ReleasePig(); });
}

void PigTrapped::OnStart() {
    SavePuzzleController* save = saveController.Get();
    TowerRoomStart::Begin(save ? save->RoomIndex : 0);
    // The registry lives as long as the run; this slot's save says what it should hold.
    if (completedQuestsData && IsPigReleased() && !completedQuestsData->IsQuestCompleted(QuestId))
        completedQuestsData->AddCompletedQuest(QuestId);
    Show(thanksDialogue, false);
    Show(combinationDialogue, false);
    if (NPCController* pig = npcTrapped.Get()) pig->GetObject().SetActive(false);
    // The count includes unset references, and it starts at one: with four bowls, three more
    // lightings solve the room.
    count = PigChaliceCount(static_cast<int>(chalices.size()));

    if (save && save->CheckPuzzleStatus()) {
        engine::Log::Info("Puzzle Completed");
        const bool taken = save->CheckItemStatus();
        Show(KeyItem, !taken);
        // Solved with the item still there: the bowls are lit and locked, and no handler is
        // subscribed. If the item was taken, the code goes on below and the puzzle can be played
        // again.
        if (!taken) {
            if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
            for (const engine::Ref<Chalice>& bowl : chalices)
                if (Chalice* chalice = bowl.Get()) {
                    chalice->EnableInteraction(false);
                    // Comes before any subscription in this start, so lighting the bowls here does
                    // not reach ChaliceOn and pay again.
                    chalice->TurnOnImmediately();
                }
            Show(pigFocusCamera, false);
            Show(cameraShaking, false);
            Show(dialogueFocusCamera, false);
            return;
        }
    }
    // Begins from an empty list, which then holds two subscriptions, on and off, for each bowl
    // that is set.
    chaliceEvents.clear();
    for (const engine::Ref<Chalice>& bowl : chalices)
        if (Chalice* chalice = bowl.Get()) {
            chaliceEvents.push_back(chalice->ChaliceTurnedOn.Subscribe([this] { ChaliceOn(); }));
            chaliceEvents.push_back(chalice->ChaliceTurnedOff.Subscribe([this] { ChaliceOff(); }));
            chalice->EnableInteraction(true);
        }
    // The big bowl starts dark because ReleaseItem lights it as the sign of success.
    if (Chalice* big = mainChalice.Get()) big->TurnOffImmediately();
    Show(pigFocusCamera, false);
    Show(cameraShaking, false);
    Show(dialogueFocusCamera, false);
}

void PigTrapped::ChaliceOn() {
    count.TurnedOn();
    VerifyAllChalicesTurnedOn();
}

void PigTrapped::ChaliceOff() {
    // A bowl that goes out takes its share back, so the bowls have to burn together to solve the
    // room.
    count.TurnedOff();
}

void PigTrapped::VerifyAllChalicesTurnedOn() {
    if (!count.Solved()) return;
    if (SavePuzzleController* save = saveController.Get()) save->savePuzzleCompleted();
    RecordRelease();
    for (const engine::Ref<Chalice>& bowl : chalices)
        if (Chalice* chalice = bowl.Get()) chalice->EnableInteraction(false);
    // Saving and locking above may repeat, but the reward sequence starts only once.
    if (alreadyDone) return;
    alreadyDone = true;
    releaseItem = StartRoutine(ReleaseItem());
}

void PigTrapped::RecordRelease() const {
    // Written in both places: the save lasts beyond the run, while the registry, if set, serves it
    // now. OnStart refills the registry from the save.
    SlotQuestRecord::MarkDone(SaveData::current().ChestSaveData, QuestId);
    if (completedQuestsData) completedQuestsData->AddCompletedQuest(QuestId);
}

engine::Routine PigTrapped::ReleaseItem() {
    co_await engine::WaitForSeconds{0.5f};
    if (Chalice* big = mainChalice.Get()) big->TurnOn();
    hold.Hold();
    Show(cameraFire, true);
    co_await engine::WaitForSeconds{2.0f};
    TowerRoomStart::PlaySound("LV_Fanfarria_8");
    SavePuzzleController* save = saveController.Get();
    // Read at this moment and not remembered from OnStart. Without a save controller the item
    // counts as not taken, and is shown.
    const bool taken = save && save->CheckItemStatus();
    Show(taken ? Coin : KeyItem, true);
    engine::Log::Info("Room " + std::to_string(save ? save->RoomIndex : 0) + ": reward shown (" +
                      (taken ? "coin" : "item") + ")");
    Show(cameraFire, false);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
    hold.Release();
}

void PigTrapped::ReleasePig() {
    releasePig = StartRoutine(ReleasePigSequence());
}

// The fixed waits add up to 10.6 seconds, plus the pig's walk, and the hero is held throughout.
// References are looked up again after each wait, since their objects may have gone in the
// meantime.
engine::Routine PigTrapped::ReleasePigSequence() {
    hold.Hold();
    Show(cameraShaking, true);
    co_await engine::WaitForSeconds{2.5f};
    Show(cameraShaking, false);
    if (NPCController* pig = npcTrapped.Get()) pig->GetObject().SetActive(true);
    for (const engine::Ref<engine::Object>& shown : objectsToEnableOnReleasePig)
        Show(shown, true);
    Show(pigFocusCamera, true);
    PigReleased.Invoke();
    engine::Log::Info("The pig is let out");
    co_await engine::WaitForSeconds{2.0f};
    if (WayPoint* walk = talkWayPoint.Get()) {
        walk->FollowPath();
        // The reference is tested every frame, so the wait also ends if the way point disappears
        // during the walk.
        while (talkWayPoint && talkWayPoint->IsFollowing())
            co_await engine::NextFrame{};
    }
    Show(pigFocusCamera, false);
    Show(dialogueFocusCamera, true);
    if (NPCController* pig = npcTrapped.Get()) pig->GiveThanks();
    Show(thanksDialogue, true);
    co_await engine::WaitForSeconds{3.0f};
    if (NPCController* pig = npcTrapped.Get()) pig->StartTalking();
    Show(thanksDialogue, false);
    Show(combinationDialogue, true);
    co_await engine::WaitForSeconds{3.0f};
    Show(dialogueFocusCamera, false);
    Show(combinationDialogue, false);
    if (NPCController* pig = npcTrapped.Get()) pig->StopTalking();
    co_await engine::WaitForSeconds{0.1f};
    hold.Release();
    // The walk out starts after the hero is freed and is not waited for.
    if (WayPoint* walk = wayPointExit.Get()) walk->FollowPath();
}

void PigTrapped::OnDeactivate() {
    // Either sequence may be cut short between Hold and Release, and this gives the hero back in
    // both cases.
    hold.Release();
}
