/*
 * Runs the three parts of the room. Each check waits CheckDelay and then reads the statues: the
 * first two parts make a door follow one statue, while the third needs all of its statues at once
 * and leads to saving and the reward. On start, a room already solved whose item is still waiting
 * gets its doors and cage opened.
 */
#include "puzzles/rooms/sue/SuePuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "puzzles/rooms/sue/StatueSuePuzzle.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

void SuePuzzleController::OnStart() {
    ShowCamera(1);
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save || !save->CheckPuzzleStatus()) return;
    engine::Log::Info("Puzzle Completed");
    const bool taken = save->CheckItemStatus();
    TowerRoomStart::Show(item, !taken);
    if (taken) return; // the room plays as new
    // Opened directly, without setting the flags that CheckDoor follows. A statue that is not
    // satisfied therefore does not close the door: Follow sees a closed door and answers None.
    if (Door* door = doorPuzzle1.Get()) door->Open();
    if (Door* door = doorPuzzle2.Get()) door->Open();
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
}

// Shows one camera and hides the other two; a part outside 1 to 3 would hide them all.
void SuePuzzleController::ShowCamera(int part) {
    TowerRoomStart::Show(cameraPuzzle1, part == 1);
    TowerRoomStart::Show(cameraPuzzle2, part == 2);
    TowerRoomStart::Show(cameraPuzzle3, part == 3);
}

void SuePuzzleController::TurnCameraPuzzle1() {
    ShowCamera(1);
}

void SuePuzzleController::TurnCameraPuzzle2() {
    ShowCamera(2);
}

void SuePuzzleController::TurnCameraPuzzle3() {
    ShowCamera(3);
}

void SuePuzzleController::CheckFirstPuzzleCompleted() {
    checkPuzzleRoutine = StartRoutine(CheckDoor(statuePuzzle1, doorPuzzle1, &isFisrtDoorActive));
}

void SuePuzzleController::CheckSecondPuzzleCompleted() {
    checkPuzzleRoutine = StartRoutine(CheckDoor(statuePuzzle2, doorPuzzle2, &isSecondDoorActive));
}

void SuePuzzleController::CheckThirdPuzzleCompleted() {
    checkPuzzleRoutine = StartRoutine(CheckThird());
}

// The refs are copied into the coroutine's frame and outlast the wait. doorOpen points at a member
// of this controller, which has to live until the check ends.
engine::Routine SuePuzzleController::CheckDoor(engine::Ref<StatueSuePuzzle> statue, engine::Ref<Door> door,
                                               bool* doorOpen) {
    co_await engine::WaitForSeconds{CheckDelay};
    // The statue is read after the wait, not when it reported. If it is satisfied at 0 s and loses
    // its mix at 0.3 s, the checks at 0.5 s and 0.8 s both find it inactive and a closed door
    // never moves.
    const StatueSuePuzzle* s = statue.Get();
    if (!s) co_return;
    switch (SueParts::Follow(s->isActive, *doorOpen)) {
    case SueParts::DoorChange::Open:
        if (Door* d = door.Get()) d->Open();
        break;
    case SueParts::DoorChange::Close:
        if (Door* d = door.Get()) d->Close();
        break;
    case SueParts::DoorChange::None:
        break;
    }
}

engine::Routine SuePuzzleController::CheckThird() {
    co_await engine::WaitForSeconds{CheckDelay};
    bool all = true;
    for (const engine::Ref<StatueSuePuzzle>& statue : statuesPuzzle3) {
        const StatueSuePuzzle* s = statue.Get();
        // A missing statue counts as not satisfied and blocks completion; an empty list leaves all
        // true.
        all = all && s && s->isActive;
    }
    // Several checks can be waiting at once, and only the first that finds all satisfied gets past
    // this line, so the save and the reward happen once.
    if (!parts.TakeCompletion(all)) co_return;
    alreadyCompleted = true;
    engine::Log::Info("Está completo");
    // Saved before the reward starts, so the solved state does not depend on its pauses running to
    // the end.
    if (SavePuzzleController* save = savePuzzleController.Get()) save->savePuzzleCompleted();
    highlightRoutine = StartRoutine(Reward());
}

engine::Routine SuePuzzleController::Reward() {
    // The hero is held through both pauses, 1 + 2 = 3 seconds.
    hold.Hold();
    co_await engine::WaitForSeconds{RewardPause};
    SavePuzzleController* save = savePuzzleController.Get();
    TowerRoomStart::ShowReward(save, coin, item, cagePuzzle.Get());
    co_await engine::WaitForSeconds{CagePause};
    TowerRoomStart::Show(cameraHighlight, false);
    hold.Release();
}

void SuePuzzleController::OnDeactivate() {
    // Covers a controller switched off in the middle of Reward, before that routine reaches its
    // own release.
    hold.Release();
}
