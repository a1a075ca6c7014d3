/*
 * Runs the potion room from opening a board to the reward. Opening shows the board's view and
 * takes the window; flask reports go through PotionBoards, and a board that reaches its number
 * starts FinishPuzzle, which waits, closes the view, lights the pedestal, opens the door and, once
 * all boards are done, gives the reward. canClosePuzzle allows one finish per opening, and
 * currentOpenedPuzzle tells which board to close and light. Closing releases the window only after
 * a delay, so a new opening must cancel the release still pending.
 */
#include "puzzles/rooms/potion/PotionPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubHud.h"
#include "puzzles/rooms/potion/WaterSimulation.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <cstddef>
#include <string>

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

// Gives null for an index outside the list, so the scene's lists may be shorter than the number of
// boards.
template <class T> const engine::Ref<T>* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

} // namespace

void PotionPuzzleController::OnCreate() {
    // Replaces the whole state with one built from the component's numbers, so every board starts
    // with no reports and not done.
    boards = PotionBoards({puzzle1WaterDropsRequired, puzzle2WaterDropsRequired, puzzle3WaterDropsRequired});
}

void PotionPuzzleController::OnStart() {
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save || !save->CheckPuzzleStatus()) return;
    // Only the cage is given back: the boards play again before the way out shows.
    engine::Log::Info("Puzzle Completed");
    // When CheckItemStatus is already true, the item is hidden and the cage is left as it is.
    const bool waiting = !save->CheckItemStatus();
    SetShown(item, waiting);
    if (!waiting) return;
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
}

bool PotionPuzzleController::IsBoard(int index, const char* operation) const {
    // Both limits count: with two entries in `puzzles`, index 2 is refused although PotionBoards
    // has three boards.
    if (index >= 0 && index < PotionBoards::Boards && index < static_cast<int>(puzzles.size())) return true;
    engine::Log::Error(std::string("PotionPuzzleController ") + operation + ": there is no board " +
                           std::to_string(index) + " on " + GetObject().name,
                       &GetObject());
    return false;
}

void PotionPuzzleController::StopWater() {
    for (const engine::Ref<WaterSimulation>& source : waterSims)
        if (WaterSimulation* water = source.Get()) water->StopSimulation();
}

void PotionPuzzleController::ShowOnly(int index, const std::vector<engine::Ref<engine::Object>>& views) {
    for (int b = 0; b < static_cast<int>(views.size()); ++b)
        if (b != index) SetShown(views[static_cast<std::size_t>(b)], false);
    for (int b = 0; b < static_cast<int>(puzzlesTiles.size()); ++b)
        SetShown(puzzlesTiles[static_cast<std::size_t>(b)], b == index);
    // Shown last, so an object listed for several boards still ends up visible after the loop
    // above has hidden it.
    if (const auto* view = At(views, index)) SetShown(*view, true);
}

void PotionPuzzleController::Open(int index, const std::vector<engine::Ref<engine::Object>>& views) {
    canClosePuzzle = true;
    currentOpenedPuzzle = index;
    ShowOnly(index, views);
    resumePlayerActionsRoutine.Stop(); // a release still due from the last closing must not free him now
    window.Open([this] { ClosePuzzle(); });
    viewOpen = true;
}

void PotionPuzzleController::OpenPuzzle(int index) {
    if (PuzzleWindow::GlassInUse() || !IsBoard(index, "OpenPuzzle")) return;
    StopWater();
    Open(index, puzzles);
}

void PotionPuzzleController::OpenGhostPuzzle(int index) {
    if (!IsBoard(index, "OpenGhostPuzzle")) return;
    if (!At(puzzlesGhosts, index))
        engine::Log::Warning("PotionPuzzleController OpenGhostPuzzle: board " + std::to_string(index) +
                                 " has no second view; only its backdrop shows",
                             &GetObject());
    Open(index, puzzlesGhosts);
}

void PotionPuzzleController::ClosePuzzle() {
    StopWater();
    // The board may have been opened from either view list, so both are hidden along with the
    // backdrop. currentOpenedPuzzle keeps its value, because FinishPuzzle reads it after this
    // call.
    for (const auto* views : {&puzzles, &puzzlesGhosts, &puzzlesTiles})
        if (const auto* view = At(*views, currentOpenedPuzzle)) SetShown(*view, false);
    window.Close();
    viewOpen = false;
    resumePlayerActionsRoutine = StartRoutine(ReleaseLater());
}

engine::Routine PotionPuzzleController::ReleaseLater() {
    co_await engine::WaitForSeconds{ReleaseSeconds};
    window.Release();
}

void PotionPuzzleController::LiquidInPotion(int puzzle, int section) {
    // Report would refuse the same pairs; testing here adds the log line and leaves `puzzle`
    // between 1 and 3, so `puzzle - 1` below is a valid board.
    if (!PotionBoards::Counts(puzzle, section)) {
        engine::Log::Info("PotionPuzzleController: no flask counts at board " + std::to_string(puzzle) +
                          ", place " + std::to_string(section));
        return;
    }
    if (boards.Report(puzzle, section)) BoardDone(puzzle - 1);
}

// Runs the board-done step without adding a report, and does nothing while the board is short of
// its number.
void PotionPuzzleController::CheckCompleted(int board) {
    if (boards.Reached(board)) BoardDone(board);
}

void PotionPuzzleController::BoardDone(int board) {
    ParticlesArrived();
    // Set even when ParticlesArrived starts nothing. FinishPuzzle still sees the flag, as it looks
    // at the boards only after its wait of FinishSeconds.
    boards.SetDone(board);
}

void PotionPuzzleController::ParticlesArrived() {
    if (!canClosePuzzle) return;
    StartRoutine(FinishPuzzle());
}

engine::Routine PotionPuzzleController::FinishPuzzle() {
    engine::Log::Info("Finish Puzzle");
    canClosePuzzle = false; // later reports start nothing until a board opens again
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(FinishSound);
    co_await engine::WaitForSeconds{FinishSeconds};
    ClosePuzzle();
    const int board = currentOpenedPuzzle;
    engine::Log::Info("Potion board " + std::to_string(board + 1) + " finished");
    // The list may be shorter or longer than the board count: At covers the first case, and the
    // second test keeps the index into pedestalFades below Boards.
    if (const auto* lit = At(PedestalComplete, board); lit && board < PotionBoards::Boards)
        pedestalFades[static_cast<std::size_t>(board)] =
            StartRoutine(PuzzleWindow::FadeAlpha(*lit, 0.0f, 1.0f, PedestalFadeSeconds));
    // Also true when the third board finishes last, so Open is then called on the door again.
    if (boards.DoorToThirdOpens())
        if (Door* door = doorTo3rdPuzzle.Get()) door->Open();
    // The boards may be finished in any order; the run that finds all three done goes on to the
    // reward.
    if (!boards.Solved()) co_return;
    co_await engine::WaitForSeconds{RewardSeconds};
    engine::Log::Info("Potion room solved");
    SavePuzzleController* save = savePuzzleController.Get();
    if (save) save->savePuzzleCompleted();
    // Without a save controller this is false, so the item is shown rather than the coin, and the
    // cage still unlocks.
    const bool takenBefore = save && save->CheckItemStatus();
    SetShown(takenBefore ? coin : item, true);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
    SetShown(floorToExit, true);
    SetShown(colliderFloorToExit, false);
}

void PotionPuzzleController::OnDeactivate() {
    // The room going mid-board must not leave the hero held or the menus taken.
    if (viewOpen) window.Close();
    viewOpen = false;
    // Done even with no view open, since a view closed shortly before may still be waiting for
    // ReleaseLater.
    window.Release();
    // From here a flask report can still mark its board done, but it starts no FinishPuzzle until
    // a board is opened again.
    canClosePuzzle = false;
}

void PotionPuzzleController::OnDestroy() {
    PuzzleWindow::ClearCloseListeners();
}
