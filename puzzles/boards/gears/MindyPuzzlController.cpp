/*
 * Runs the gears board from opening to reward. RotateInspector gives each gear a step that depends
 * on its neighbour's size, turns it and starts a check; when all gears are right, SolvedCheck
 * closes the board, celebrates, saves and shows the item. The session holds the hero and the close
 * listener, and is released on closing, at the end of the reward and on deactivation.
 */
#include "puzzles/boards/gears/MindyPuzzlController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include "puzzles/boards/gears/GearRules.h"
#include "puzzles/boards/gears/MindySnapController.h"
#include "puzzles/boards/gears/RotatingGearsController.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/rooms/SavePuzzleController.h"
#include <algorithm>
#include <cmath>

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

} // namespace

void MindyPuzzlController::OnStart() {
    if (SavePuzzleController* save = savePuzzleController.Get()) {
        if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(save->RoomIndex);
    }
    SetShown(punteroPuzzle, false);
    // A negative count asks for a random one; zero or more is kept. All gears get the same number.
    if (scrambleTurns < 0)
        scrambleTurns = engine::Random::RangeInclusive(RotatingGearsController::FewestScrambleTurns,
                                                       RotatingGearsController::MostScrambleTurns);
    for (const engine::Ref<RotatingGearsController>& gear : gears)
        if (RotatingGearsController* g = gear.Get()) g->scrambleTurns = scrambleTurns;
    SavePuzzleController* save = savePuzzleController.Get();
    if (save && save->CheckPuzzleStatus()) {
        SetShown(interactablePuzzleOne, false);
        // On a board solved earlier, the item appears only if it has not been taken.
        if (!save->CheckItemStatus()) SetShown(item, true);
    }
}

void MindyPuzzlController::OpenPuzzle() {
    SetShown(punteroPuzzle, true);
    SetShown(Puzzle, true);
    showingWindow = true;
    // A release still pending from the last close would free the hero while the board is open.
    releaseRoutine.Stop();
    session.HoldHero();
    if (InputController* input = PuzzleWindow::Input())
        session.ListenToClose(&input->ActionClosePuzzle, [this] { ClosePuzzle(); });
}

void MindyPuzzlController::ClosePuzzle() {
    // SolvedCheck also closes the board, possibly after the player has already done so; the second
    // call then does nothing.
    if (!showingWindow) return;
    SetShown(punteroPuzzle, false);
    SetShown(Puzzle, false);
    showingWindow = false;
    // The board disappears at once, but the hero stays held until the delay has passed.
    releaseRoutine = StartRoutine(ReleaseLater());
    session.StopListening();
}

engine::Routine MindyPuzzlController::ReleaseLater() {
    co_await engine::WaitForSeconds{ReleaseDelaySeconds};
    session.ReleaseHero();
}

engine::Routine MindyPuzzlController::Unlock() {
    co_await engine::WaitForSeconds{LockSeconds};
    waiting = false;
}

// Finds the gear's slot, then the gear it meshes with, and takes the step for that pair of sizes.
// A Small gear in slot 0 beside a Medium one in slot 1 gets 49.66 degrees. Where no neighbour is
// found, the gear keeps its step.
void MindyPuzzlController::checkSizeAndNeigthbores(RotatingGearsController& currentGear) {
    const MindySnapController* slots = gearsPositions.Get();
    if (!slots) return;
    int index = slots->SlotOf(&currentGear.GetObject(), static_cast<int>(gears.size()));
    // A gear found in no slot is treated as standing in the first.
    if (index < 0) index = 0;
    const int neighbourSlot = GearRules::NeighbourSlot(index);
    if (neighbourSlot < 0) return;
    if (neighbourSlot >= static_cast<int>(slots->gears.size())) {
        engine::Log::Error("MindyPuzzlController " + GetObject().name + " has no slot " +
                               std::to_string(neighbourSlot) + " to mesh with",
                           &GetObject());
        return;
    }
    const engine::Object* neighbourObject = slots->gears[static_cast<std::size_t>(neighbourSlot)].gear.Get();
    const RotatingGearsController* neighbour =
        neighbourObject ? neighbourObject->GetComponent<RotatingGearsController>() : nullptr;
    if (!neighbour) return;
    currentGear.degresToRotate =
        GearRules::MeshStep(currentGear.size, neighbour->size, currentGear.degresToRotate);
}

void MindyPuzzlController::RotateInspector(bool forward) {
    // Presses during the lock are dropped, not queued.
    if (waiting) return;
    waiting = true;
    unlockRoutine = StartRoutine(Unlock());
    for (const engine::Ref<RotatingGearsController>& gear : gears) {
        RotatingGearsController* g = gear.Get();
        if (!g) continue;
        // A backward turn leaves the step negative, and a pair of equal sizes keeps it. Without
        // the absolute value, a second backward turn would negate -49.66 to 49.66 and go forward.
        g->degresToRotate = std::abs(g->degresToRotate);
        checkSizeAndNeigthbores(*g);
        if (!forward) g->degresToRotate = -g->degresToRotate;
        g->RotatePiece();
    }
    // One check after the whole row has been turned, not one per gear.
    CheckPuzzle();
}

void MindyPuzzlController::CheckPuzzle() {
    checks.push_back(StartRoutine(SolvedCheck()));
}

engine::Routine MindyPuzzlController::SolvedCheck() {
    const bool allRight =
        std::all_of(gears.begin(), gears.end(), [](const engine::Ref<RotatingGearsController>& g) {
            const RotatingGearsController* gear = g.Get();
            // A missing gear counts as not right, so the board cannot be solved without it.
            return gear && gear->corretPosition;
        });
    // all_of is true for an empty list, so a board without gears is ruled out separately.
    if (!allRight || gears.empty()) co_return;
    session.HoldHero();
    co_await engine::WaitForSeconds{0.3f};
    ClosePuzzle();
    SetShown(CameraPizzleone, true);
    co_await engine::WaitForSeconds{1.0f};
    if (HeroBody* hero = HeroBody::Current()) hero->Celebrate();
    TowerRoomStart::PlaySound("LV_Fanfarria_8");
    co_await engine::WaitForSeconds{1.5f};
    SetShown(CameraPizzleone, false);
    session.ReleaseHero();
    SetShown(interactablePuzzleOne, false);
    // Saving and Solved come before the item is looked up, so they also happen on a board that has
    // no item.
    if (SavePuzzleController* save = savePuzzleController.Get()) save->savePuzzleCompleted();
    engine::Log::Info("Gears Completed");
    Solved.Invoke();
    engine::Object* reward = item.Get();
    if (!reward) co_return;
    // The hero was released after the celebration and is held again while the item is shown.
    session.HoldHero();
    co_await engine::WaitForSeconds{2.0f};
    if (engine::Object* camera = cameraHighlight.Get()) {
        const engine::Vector3 at = reward->transform.Position();
        // Only x and y come from the item; the camera keeps its own depth. It is placed before it
        // is switched on, so it does not show its old position.
        camera->transform.SetPosition({at.x, at.y, HighlightZ});
        camera->SetActive(true);
    }
    reward->SetActive(true);
    co_await engine::WaitForSeconds{2.0f};
    SetShown(cameraHighlight, false);
    session.ReleaseHero();
}

// Undoes what a reward sequence cut short could leave behind: a held hero or a highlight camera
// still on.
void MindyPuzzlController::OnDeactivate() {
    session.StopListening();
    session.ReleaseHero();
    SetShown(CameraPizzleone, false);
    SetShown(cameraHighlight, false);
    showingWindow = false;
}

void MindyPuzzlController::OnDestroy() {
    PuzzleWindow::ClearCloseListeners();
}
