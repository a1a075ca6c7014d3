/*
 * Takes the hero from a tower into a ball puzzle and back, and breaks the statue when the rules
 * say so. GoToPuzzle starts OpenSequence; ExitPuzzle or ExitPuzzleDone starts LeaveSequence, which
 * for a solve has CheckPuzzle ask `room` what follows. curretPuzzle and the handles opening,
 * leaving and statue together decide whether a new puzzle may open. OnStart must run first,
 * because it builds `room` from the saved records.
 */
#include "puzzles/rooms/racoon/RacoonPuzzleController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/LineRendererDrawer.h"
#include "npc/speech/DialogController.h"
#include "player/InputController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "puzzles/rooms/racoon/BallPuzzleController.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/blocks/Chalice.h"
#include "tower/blocks/Door.h"
#include "tower/floors/TowerQuestRecords.h"
#include <string>

namespace {

// An index out of range is logged and gives null; an entry that is in range but empty gives null
// without a log.
template <class T> T* At(const std::vector<engine::Ref<T>>& list, int index, const char* what) {
    if (index >= 0 && index < static_cast<int>(list.size()))
        return list[static_cast<std::size_t>(index)].Get();
    engine::Log::Error(std::string("Racoon room: no ") + what + " " + std::to_string(index));
    return nullptr;
}

// Null without a hub or its game data; a puzzle then opens with no exit subscriptions.
InputController* Input() {
    HubWorld* hub = HubWorld::Current();
    return hub && hub->SharedGameData() ? hub->GetGameData()->InputController() : nullptr;
}

// The hub's hero, else the hero's single instance.
void HoldHero(HeroHold& hold) {
    HubWorld* hub = HubWorld::Current();
    if (hub && hub->SharedGameData())
        hold.Hold(hub->GetGameData()->Player());
    else
        hold.Hold();
}

} // namespace

void RacoonPuzzleController::OnStart() {
    std::vector<TowerQuestSaveData>& records = SaveData::current().Dungeonquest;
    bool found = false;
    bool destroyed = false;
    for (const TowerQuestSaveData& record : records) {
        if (record.ID != RoomIndex) continue;
        found = true;
        // Should several records carry this room's ID, one marked done is enough.
        destroyed = destroyed || record.IsItDone == 1;
    }
    if (!found) {
        TowerQuestSaveData own;
        own.ID = RoomIndex;
        own.QuestName = questName;
        own.IsItDone = 0;
        records.push_back(own);
    }
    room = RacoonRoom(destroyed);
    if (destroyed) {
        // A finished room is put straight into its end state: no tower can be used, the bowls
        // burn, the static statue stands and the door is open.
        for (int i = 0; i < RacoonRoom::NumberOfPuzzles; ++i) {
            ShowTower(i, false);
            if (Chalice* bowl = At(PuzzleTowers, i, "fire bowl")) bowl->TurnOnImmediately();
        }
        StartRoutine(DrawAllLines());
        TowerRoomStart::Show(StatueAnimated, false);
        TowerRoomStart::Show(StaticStatue, true);
        TowerRoomStart::Show(masckedStatue, false);
        if (Door* door = roomDoor.Get()) door->Open();
        engine::Log::Info("Puzzle Completed");
        return;
    }
    // Tower 0 is left as placed; the others stay hidden until a solve unlocks them in CheckPuzzle.
    for (int i = 1; i < RacoonRoom::NumberOfPuzzles; ++i)
        ShowTower(i, false);
}

// A frame later: the lines take their points as they start, which may come after this room's start.
engine::Routine RacoonPuzzleController::DrawAllLines() {
    co_await engine::NextFrame{};
    for (const engine::Ref<LineRendererDrawer>& line : Lines)
        if (LineRendererDrawer* l = line.Get()) l->Draw();
}

BallPuzzleController* RacoonPuzzleController::Puzzle(int index) const {
    engine::Object* puzzle = At(Puzzles, index, "ball puzzle");
    return puzzle ? puzzle->GetComponent<BallPuzzleController>() : nullptr;
}

// Checks the range itself instead of using At, so a list shorter than the number of puzzles is
// passed over without an error in the log.
void RacoonPuzzleController::ShowTower(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(PuzzleTowersInteractables.size()))
        TowerRoomStart::Show(PuzzleTowersInteractables[static_cast<std::size_t>(index)], shown);
}

void RacoonPuzzleController::DrawLine(int index) {
    if (LineRendererDrawer* line = At(Lines, index, "floor line")) line->Draw();
}

void RacoonPuzzleController::GoToPuzzle(int index) {
    // One ball puzzle at a time, and none while one is being left or the statue breaks.
    if (curretPuzzle || opening.IsRunning() || leaving.IsRunning() || statue.IsRunning()) return;
    // Puzzle(index) also proves that the index lies within Puzzles, which OpenSequence then uses
    // without a check of its own.
    if (!room.TowerUsable(index) || !Puzzle(index)) return;
    opening = StartRoutine(OpenSequence(index));
}

engine::Routine RacoonPuzzleController::OpenSequence(int index) {
    HoldHero(hold);
    if (InputController* input = Input()) {
        // Both subscriptions last until StopListening. A press during the opening wait does
        // nothing, because ExitPuzzle refuses while opening runs.
        exitAction = input->ActionPerformed.Subscribe([this] { ExitPuzzle(); });
        // The window takes the "UI" map, where the action button is not raised: its cancel leaves too.
        exitWindow = input->ActionCloseWindow.Subscribe([this] { ExitPuzzle(); });
    }
    TowerRoomStart::Show(Puzzles[static_cast<std::size_t>(index)], true);
    currentPuzzleIndex = index;
    // Set before the wait, so the puzzle already counts as the current one while it opens.
    curretPuzzle = engine::Ref<BallPuzzleController>(Puzzle(index));
    engine::Log::Info("Racoon room: ball puzzle " + std::to_string(index + 1) + " opened");
    co_await engine::WaitForSeconds{OpenSeconds};
    // Read again after the wait: OnDeactivate may have emptied it, and then nothing is set up.
    if (BallPuzzleController* puzzle = curretPuzzle.Get()) puzzle->SetUpPuzzle();
}

void RacoonPuzzleController::StopListening() {
    exitAction.Release();
    exitWindow.Release();
}

void RacoonPuzzleController::ExitPuzzle() {
    if (!curretPuzzle || opening.IsRunning() || leaving.IsRunning()) return;
    leaving = StartRoutine(LeaveSequence(false));
}

void RacoonPuzzleController::ExitPuzzleDone() {
    if (!curretPuzzle || leaving.IsRunning()) return;
    // A solve is not refused during the opening as a plain exit is. The opening is stopped
    // instead, so it cannot set up a puzzle that is being left.
    opening.Stop();
    leaving = StartRoutine(LeaveSequence(true));
}

engine::Routine RacoonPuzzleController::LeaveSequence(bool solved) {
    StopListening();
    BallPuzzleController* puzzle = curretPuzzle.Get();
    if (puzzle) {
        puzzle->GetObject().SetActive(false);
        puzzle->TurnOffPuzzle();
        // CheckPuzzle reads this flag below and does nothing without it.
        if (solved) puzzle->isThePuzzleDone = true;
    }
    co_await engine::WaitForSeconds{StepSeconds};
    if (solved) {
        if (Chalice* bowl = At(PuzzleTowers, currentPuzzleIndex, "fire bowl")) bowl->TurnOn();
        ShowTower(currentPuzzleIndex, false);
        CheckPuzzle(currentPuzzleIndex);
        co_await engine::WaitForSeconds{StepSeconds};
    }
    // CheckPuzzle may have started the statue sequence, which needs the hero held and releases him
    // itself at its end.
    if (!statue.IsRunning()) hold.Release();
    // Kept until here because the steps above still work on this puzzle; once it is empty,
    // GoToPuzzle can accept another.
    curretPuzzle = {};
    currentPuzzleIndex = 0;
}

void RacoonPuzzleController::CheckPuzzle(int index) {
    const BallPuzzleController* puzzle = Puzzle(index);
    if (!puzzle || !puzzle->isThePuzzleDone) return;
    // The rules answer with the floor lines to draw, whether the other towers open and whether the
    // statue breaks; the rest of this method carries that out.
    const RacoonRoom::Solve solve = room.Solved(index);
    for (int line : solve.lines)
        DrawLine(line);
    if (solve.unlockOthers)
        for (int i = 1; i < RacoonRoom::NumberOfPuzzles; ++i)
            ShowTower(i, room.TowerUsable(i));
    engine::Log::Info("Racoon room: ball puzzle " + std::to_string(index + 1) + " solved");
    if (solve.breakStatue) statue = StartRoutine(BreackStatue());
}

// The waits add up: the statue's animation is triggered after 1 second, the door opens after 5,
// the speech starts after 6 and the hero is released after 9.
engine::Routine RacoonPuzzleController::BreackStatue() {
    // The room is marked done before the first wait, so leaving in the middle of the scene does
    // not lose the solve.
    const int solved = TowerQuestRecords::MarkDone(SaveData::current().Dungeonquest, RoomIndex);
    TowerRoomStart::ReportSolved(RoomIndex, solved);
    engine::Log::Info("Racoon room: the statue breaks");
    TowerRoomStart::Show(masckedStatue, false);
    // Taken again here, so the hold does not depend on the one LeaveSequence still has.
    HoldHero(hold);
    TowerRoomStart::Show(cameraShaking, true);
    co_await engine::WaitForSeconds{1.0f};
    TowerRoomStart::Show(npcTrapped, true);
    if (engine::Animator* anim = statueAnimation.Get()) anim->SetTrigger("Explote");
    co_await engine::WaitForSeconds{3.0f};
    if (WayPoint* walk = pathToTalk.Get()) walk->FollowPath();
    TowerRoomStart::Show(cameraShaking, false);
    TowerRoomStart::Show(cameraStatic, true);
    co_await engine::WaitForSeconds{1.0f};
    if (Door* door = roomDoor.Get()) door->Open();
    co_await engine::WaitForSeconds{1.0f};
    if (DialogController* speech = dialogNPC.Get()) {
        speech->conversation = dialog;
        speech->StartSpeech(0.0f);
    }
    co_await engine::WaitForSeconds{3.0f};
    TowerRoomStart::Show(cameraStatic, false);
    hold.Release();
    // Comes after the release, so the walk to the exit starts with this room's hold already gone.
    if (WayPoint* walk = pathToExit.Get()) walk->FollowPath();
}

// Leaving the room with a window or the statue running: nothing stays taken.
void RacoonPuzzleController::OnDeactivate() {
    StopListening();
    if (BallPuzzleController* puzzle = curretPuzzle.Get()) puzzle->TurnOffPuzzle();
    // GoToPuzzle refuses while this is set, so it must be empty before the next visit.
    curretPuzzle = {};
    TowerRoomStart::Show(cameraShaking, false);
    TowerRoomStart::Show(cameraStatic, false);
    hold.Release();
}
