/*
 * Ties a combination lock to a quest record and to the scene that hands out the key. At start the
 * room's record is found or added, and a finished one restores the lock as solved. ShowPuzzle and
 * HidePuzzle open and close the board while holding and freeing the hero. The first solve starts a
 * routine that closes the board, writes the record and steps through the lock, key and celebration
 * cameras.
 */
#include "puzzles/boards/keychest/Puzzle2GameActions.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

} // namespace

// The input from the game data comes first and the hub's is the fallback; with neither, the result
// is null.
engine::Event<>* Puzzle2GameActions::ActionButton() const {
    InputController* input = gameData ? gameData->InputController() : nullptr;
    if (!input)
        if (HubWorld* hub = HubWorld::Current()) input = hub->GetInputController();
    return input ? &input->ActionPerformed : nullptr;
}

void Puzzle2GameActions::OnStart() {
    // Taken by reference, so the record added below goes straight into the current save.
    std::vector<TowerQuestSaveData>& records = SaveData::current().Dungeonquest;
    bool found = false;
    for (const TowerQuestSaveData& record : records) {
        if (record.ID != RoomIndex) continue;
        found = true;
        if (record.IsItDone) chestKeyReleased = true;
    }
    if (!found) {
        tSaveData.ID = RoomIndex;
        tSaveData.ItemColected = 0;
        tSaveData.QuestName = std::string(QuestName);
        tSaveData.IsItDone = 0;
        tSaveData.ShowedStatue = 0;
        records.push_back(tSaveData);
    }
    PuzzleCombinationsLogic* lock = puzzle.Get();
    // Subscribed before the restore below, so a report raised by it reaches OnPuzzleCompleted,
    // where chestKeyReleased turns it away.
    if (lock) completed = lock->PuzzleCompleted.Subscribe([this] { OnPuzzleCompleted(); });
    if (chestKeyReleased && lock) lock->CompletePuzzle();
    SetShown(puzzleCamera, false);
    SetShown(keyCamera, false);
    SetShown(winCamera, false);
}

void Puzzle2GameActions::ShowPuzzle() {
    SetShown(puzzleContainer, true);
    SetShown(canvasBlocker, true);
    SetShown(puzzleCamera, true);
    session.HoldHero();
    session.ListenToClose(ActionButton(), [this] { HidePuzzle(); });
    showing = true;
    if (chestKeyReleased)
        if (PuzzleCombinationsLogic* lock = puzzle.Get()) lock->CompletePuzzle();
}

void Puzzle2GameActions::HidePuzzle() {
    SetShown(puzzleContainer, false);
    SetShown(canvasBlocker, false);
    SetShown(puzzleCamera, false);
    session.ReleaseHero();
    session.StopListening();
    showing = false;
}

void Puzzle2GameActions::OnPuzzleCompleted() {
    // The lock also reports itself solved while a solved room restores it.
    if (chestKeyReleased || completeRoutine.IsRunning()) return;
    completeRoutine = StartRoutine(CompleteQuest());
}

engine::Routine Puzzle2GameActions::CompleteQuest() {
    co_await engine::WaitForSeconds{SolvedPause};
    HidePuzzle();
    // HidePuzzle has just switched this camera off; it comes back on without the board in front,
    // for the shot of the lock.
    SetShown(puzzleCamera, true);
    co_await engine::WaitForSeconds{LockCameraPause};
    for (TowerQuestSaveData& record : SaveData::current().Dungeonquest) {
        // Only a record not yet done is marked, so the analytics event is not sent again for a
        // room already recorded.
        if (record.ID != RoomIndex || record.IsItDone != 0) continue;
        record.IsItDone = 1;
        HubWorld* hub = HubWorld::Current();
        if (AnalyticsManager* analytics = hub ? hub->GetAnalyticsController() : nullptr)
            analytics->setAnalyticsPuzzleDoneEvent(RoomIndex);
    }
    SetShown(key, true);
    SetShown(keyCamera, true);
    co_await engine::WaitForSeconds{KeyPause};
    // HidePuzzle let the hero go, so he is held anew for the celebration and released at the end
    // of the routine.
    session.HoldHero();
    SetShown(keyCamera, false);
    SetShown(winCamera, true);
    HeroBody* hero = HeroBody::Of(gameData ? gameData->Player() : nullptr);
    if (!hero) hero = HeroBody::Current();
    if (hero) hero->Celebrate();
    co_await engine::WaitForSeconds{CelebratePause};
    SetShown(winCamera, false);
    // This camera has stayed on beneath the key and win shots, so it is switched off last, before
    // the hero is freed.
    SetShown(puzzleCamera, false);
    session.ReleaseHero();
}

void Puzzle2GameActions::OnDeactivate() {
    session.Close();
}
