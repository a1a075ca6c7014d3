/*
 * Runs a room of piece boards from opening to reward. OpenPuzzle shows a board through ShowBoard
 * and the window; CheckPuzzleCompleted reads the pieces' flags, closes the board and hands the
 * solve to progress, whose step picks the door scene, the pedestal scene or the reward. Both
 * scenes are routines that hold the hero, borrow the one highlight camera and then give both back.
 * Random boards share the opening and closing but leave progress alone.
 */
#include "puzzles/boards/tangram/TangramPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/tangram/PieceTangramPuzzle.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <algorithm>
#include <string>

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

bool Shows(const engine::Ref<engine::Object>& object) {
    const engine::Object* target = object.Get();
    return target && target->ActiveSelf();
}

} // namespace

void TangramPuzzleController::OnStart() {
    // Sized from puzzles, so an index that passes IsBoard is also a valid board for progress.
    progress = TangramProgress(static_cast<int>(puzzles.size()));
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save) {
        engine::Log::Info("savePuzzleController not asigned");
        return;
    }
    // An unsolved room keeps its authored state. A solved one whose item was taken only hides the
    // item; a solved one with the item still waiting is rebuilt below without replaying the
    // scenes.
    if (!save->CheckPuzzleStatus()) return;
    if (save->CheckItemStatus()) {
        SetShown(item, false);
        return;
    }
    for (const engine::Ref<engine::Object>& pointer : pointers)
        SetShown(pointer, false);
    for (const PuzzlePieces& board : puzzlePieces)
        for (const engine::Ref<PieceTangramPuzzle>& piece : board.pieces)
            if (PieceTangramPuzzle* p = piece.Get()) p->AutoComplete();
    // The boards show solved, so none opens again: a closed board would lose its placed pieces.
    progress.SolveAll();
    if (Door* d = door.Get()) d->OpenImmediately();
    SetShown(item, true);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
}

bool TangramPuzzleController::IsBoard(int index, const char* operation) const {
    if (index >= 0 && index < static_cast<int>(puzzles.size())) return true;
    engine::Log::Error(std::string("TangramPuzzleController ") + operation + ": there is no board " +
                           std::to_string(index) + " on " + GetObject().name,
                       &GetObject());
    return false;
}

void TangramPuzzleController::PlaceCamera(engine::Vector3 at, float z) const {
    if (engine::Object* camera = cameraHighlight.Get()) {
        camera->transform.SetPosition({at.x, at.y, z});
        camera->SetActive(true);
    }
}

// Indexes puzzles directly, so callers check the index first. The camera is centred cameraDrop
// below the board: a board at y 2 with a drop of 0.3 puts it at y 1.7.
void TangramPuzzleController::ShowBoard(int index, float cameraDrop) {
    currentPuzzleOpened = index;
    window.Hold();
    const engine::Object* board = puzzles[static_cast<std::size_t>(index)].Get();
    const engine::Vector3 at = board ? board->transform.Position() : engine::Vector3{};
    PlaceCamera({at.x, at.y - cameraDrop, 0.0f}, BoardCameraZ);
    SetShown(puzzles[static_cast<std::size_t>(index)], true);
    open = true;
}

void TangramPuzzleController::OpenPuzzle(int indexPuzzle) {
    if (PuzzleWindow::GlassInUse() || !canMakePuzzle) return;
    if (!IsBoard(indexPuzzle, "OpenPuzzle")) return;
    if (progress.IsSolved(indexPuzzle)) {
        engine::Log::Info("Puzzle " + std::to_string(indexPuzzle) + " already completed");
        return;
    }
    ShowBoard(indexPuzzle, BoardCameraDrop);
    window.Open([this] { ClosePuzzle(); });
}

void TangramPuzzleController::ClosePuzzle() {
    window.Close();
    SetShown(cameraHighlight, false);
    // The index is a public field, so it is checked again before use.
    if (currentPuzzleOpened >= 0 && currentPuzzleOpened < static_cast<int>(puzzles.size()))
        SetShown(puzzles[static_cast<std::size_t>(currentPuzzleOpened)], false);
    open = false;
    window.Release();
}

bool TangramPuzzleController::BoardInPlace(int index) const {
    if (index < 0 || index >= static_cast<int>(puzzlePieces.size())) return false;
    const std::vector<engine::Ref<PieceTangramPuzzle>>& pieces =
        puzzlePieces[static_cast<std::size_t>(index)].pieces;
    // An unset piece reference fails the test, while a board listed with no pieces passes it, as
    // all_of is true on an empty range.
    return std::all_of(pieces.begin(), pieces.end(), [](const engine::Ref<PieceTangramPuzzle>& piece) {
        const PieceTangramPuzzle* p = piece.Get();
        return p && p->isRight;
    });
}

void TangramPuzzleController::CheckPuzzleCompleted(int indexPuzzle) {
    // The pieces must be read before ClosePuzzle, because hiding the board clears their isRight
    // flags.
    if (!IsBoard(indexPuzzle, "CheckPuzzleCompleted") || !BoardInPlace(indexPuzzle)) return;
    engine::Log::Info("Puzzle " + std::to_string(indexPuzzle) + " Completed");
    SetShown(cameraHighlight, false);
    ClosePuzzle();
    if (indexPuzzle < static_cast<int>(pointers.size()))
        SetShown(pointers[static_cast<std::size_t>(indexPuzzle)], false);
    // This list and pointers may be shorter than puzzles; a board beyond their end is still
    // solved, just without that decoration.
    if (indexPuzzle < static_cast<int>(PedestalComplete.size()))
        pedestalFade = StartRoutine(PuzzleWindow::FadeAlpha(
            PedestalComplete[static_cast<std::size_t>(indexPuzzle)], 0.0f, 1.0f, PedestalFadeSeconds));
    const TangramProgress::Step step = progress.Solve(indexPuzzle);
    numberOfPuzzlesCompleted = progress.Count();
    switch (step) {
    case TangramProgress::Step::Reward:
        ShowReward();
        break;
    case TangramProgress::Step::ShowExtraPedestal:
        FadeInExtraPedestal();
        window.Release();
        break;
    case TangramProgress::Step::OpenDoor:
        // OpenDoor begins with a wait during which the hero is free to walk, so this flag is what
        // keeps OpenPuzzle from opening a board before the door scene is over.
        canMakePuzzle = false;
        highlightRoutine = StartRoutine(OpenDoor());
        window.Release();
        break;
    case TangramProgress::Step::Nothing:
        window.Release();
        break;
    }
}

void TangramPuzzleController::ShowReward() {
    SavePuzzleController* save = savePuzzleController.Get();
    if (save) save->savePuzzleCompleted();
    const bool taken = save && save->CheckItemStatus();
    if (!taken) SetShown(item, true);
    // The coin stands in whenever the item is not showing, either because it was already taken or
    // because no item is assigned.
    if (!Shows(item)) SetShown(coin, true);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
}

// The hero stays free for the first second, is held while the camera shows the door for two, and
// can open boards again about three seconds after the solve.
engine::Routine TangramPuzzleController::OpenDoor() {
    co_await engine::WaitForSeconds{DoorWaitSeconds};
    window.Hold();
    Door* d = door.Get();
    PlaceCamera(d ? d->GetTransform().Position() : engine::Vector3{}, DoorCameraZ);
    if (d) d->Open();
    co_await engine::WaitForSeconds{DoorShownSeconds};
    SetShown(cameraHighlight, false);
    isDoorOpened = true;
    window.Release();
    canMakePuzzle = true;
}

void TangramPuzzleController::FadeInExtraPedestal() {
    engine::SpriteRenderer* pedestal = extraPedestal.Get();
    // A pedestal already active has been revealed, so the scene is not played twice.
    if (pedestal && pedestal->GetObject().ActiveSelf()) return;
    highlightRoutine = StartRoutine(HighlightPedestal());
}

engine::Routine TangramPuzzleController::HighlightPedestal() {
    window.Hold();
    co_await engine::WaitForSeconds{ExtraPedestalWaitSeconds};
    // The room frees Zad right after the first hold; he is held again for the pedestal's fade.
    window.Hold();
    engine::SpriteRenderer* pedestal = extraPedestal.Get();
    if (pedestal) {
        pedestal->GetObject().SetActive(true);
        PlaceCamera(pedestal->GetTransform().Position(), PedestalCameraZ);
    }
    // From 0 at 0.003 a frame this takes about 334 frames, some 5.6 seconds at 60 frames a second,
    // so its length follows the frame rate. The last alpha written inside the loop is below 1,
    // hence the final write after it.
    while (lerpAmount < 1.0f) {
        PuzzleWindow::SetAlpha(extraPedestal.Get(), std::clamp(lerpAmount, 0.0f, 1.0f));
        lerpAmount += ExtraPedestalStep;
        co_await engine::NextFrame{};
    }
    PuzzleWindow::SetAlpha(extraPedestal.Get(), 1.0f);
    SetShown(cameraHighlight, false);
    window.Release();
}

// Draws only among the first three boards, or fewer if the room has fewer. Neither canMakePuzzle
// nor progress is consulted, so a board can come up again after it was solved.
void TangramPuzzleController::OpenRandomPuzzle() {
    const int boards = std::min(RandomBoards, static_cast<int>(puzzles.size()));
    if (boards <= 0) {
        engine::Log::Error("TangramPuzzleController " + GetObject().name + " has no boards to draw from",
                           &GetObject());
        return;
    }
    const int drawn = PuzzleWindow::RedrawUntilDifferent(
        currentPuzzleOpened, boards, [](int count) { return engine::Random::Range(0, count); });
    ShowBoard(drawn, 0.0f);
    window.OpenWithoutClose([this] { ClosePuzzle(); });
}

void TangramPuzzleController::CheckRandomPuzzleCompleted(int indexPuzzle) {
    if (!IsBoard(indexPuzzle, "CheckRandomPuzzleCompleted") || !BoardInPlace(indexPuzzle)) return;
    SetShown(cameraHighlight, false);
    // Closing comes before the event, so a listener that opens the next random board does not have
    // it closed again.
    ClosePuzzle();
    if (eventWhenRandomPuzzleCompleted.HasListeners()) eventWhenRandomPuzzleCompleted.Invoke();
}

void TangramPuzzleController::OnDeactivate() {
    // A sequence cut short by the room going must not leave the hero held or the menus hidden.
    if (open) window.Close();
    // Needed even with no board open, since the door and pedestal scenes hold the hero while open
    // is false.
    window.Release();
    open = false;
}

void TangramPuzzleController::OnDestroy() {
    // The callbacks given to the window capture this controller and must not outlive it.
    PuzzleWindow::ClearCloseListeners();
}
