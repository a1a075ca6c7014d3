/*
 * Opens and closes a room's boards, celebrates a solve and runs the door sequence that follows.
 * OpenPuzzleWindow records the board's index in currentOpenedPuzzle, which the pointers, the hints
 * and the solve handling read afterwards. FinishPuzzle starts Celebrate, which closes the window,
 * asks progress whether the board counts and, if so, starts HighlightDoor. That opens the door,
 * advances progress and may call RoomCompleted.
 */
#include "puzzles/boards/turaco/TuracoPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "puzzles/boards/turaco/TuracoMovement.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <algorithm>
#include <string>

engine::Event<> TuracoPuzzleController::OnPuzzleFinished;

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

bool Shown(const engine::Ref<engine::Object>& object) {
    const engine::Object* target = object.Get();
    return target && target->ActiveSelf();
}

// Gives null for an index outside the list, so the per-board lists may be shorter than puzzles. A
// non-null result can still hold an empty reference, which callers check through Get or SetShown.
template <class T> const engine::Ref<T>* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

} // namespace

void TuracoPuzzleController::OnStart() {
    progress = TuracoProgress(static_cast<int>(puzzles.size()));
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save) {
        engine::Log::Info("TuracoPuzzleController: no save component, the boards play without a record");
        return;
    }
    if (!save->CheckPuzzleStatus()) return;
    engine::Log::Info("Puzzle Completed");
    SetShown(item, !save->CheckItemStatus());
    const int doors = TuracoProgress::DoorsToRestore(static_cast<int>(doorsToActivate.size()));
    for (int d = 0; d < doors; ++d)
        if (Door* door = doorsToActivate[static_cast<std::size_t>(d)].Get()) door->OpenImmediately();
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
}

bool TuracoPuzzleController::IsBoard(int index, const char* operation) const {
    if (index >= 0 && index < static_cast<int>(puzzles.size())) return true;
    engine::Log::Error(std::string("TuracoPuzzleController ") + operation + ": there is no board " +
                           std::to_string(index) + " on " + GetObject().name,
                       &GetObject());
    return false;
}

// Moves the shared view over the board, taking the board's x and y but the fixed CameraZ depth. An
// unset board leaves the view as it was.
void TuracoPuzzleController::ShowAt(const engine::Ref<engine::Object>& board) {
    SetShown(board, true);
    if (engine::Object* view = canvasPuzzle.Get(); view && board) {
        const engine::Vector3 at = board->transform.Position();
        view->transform.SetPosition({at.x, at.y, CameraZ});
        view->SetActive(true);
    }
}

void TuracoPuzzleController::OpenPuzzleWindow(int indexPuzzle) {
    if (PuzzleWindow::GlassInUse() || !IsBoard(indexPuzzle, "OpenPuzzleWindow")) return;
    release.Stop(); // a release still due from the last closing must not free the hero now
    window.Open([this] { ClosePuzzleWindow(); });
    currentOpenedPuzzle = indexPuzzle;
    ShowAt(puzzles[static_cast<std::size_t>(indexPuzzle)]);
    if (const auto* finalToken = At(finalTokenPuzzle, indexPuzzle)) SetShown(*finalToken, true);
    static constexpr float Scales[] = {1.0f, 0.75f, 0.5f, 0.25f};
    // Later boards use a smaller bird: board 0 gives scale 1.0, board 2 gives 0.5. Scales has four
    // entries, so from board 4 on the bird keeps the scale it had; IsBoard has already ruled out
    // negative indices.
    if (TuracoMovement* bird = turaco.Get(); bird && indexPuzzle < 4) {
        const float s = Scales[indexPuzzle];
        bird->GetTransform().SetLocalScale({s, s, s});
    }
    open = true;
}

void TuracoPuzzleController::OpenPuzzleHint(int indexPuzzle) {
    const auto* hint = At(puzzlesHints, indexPuzzle);
    if (!hint) {
        engine::Log::Error("TuracoPuzzleController OpenPuzzleHint: there is no hint board " +
                               std::to_string(indexPuzzle),
                           &GetObject());
        return;
    }
    release.Stop();
    window.Open([this] { ClosePuzzleWindow(); });
    // A hint does not change currentOpenedPuzzle, so the final token shown is that of the board
    // opened last, whatever indexPuzzle is.
    if (const auto* finalToken = At(finalTokenPuzzle, currentOpenedPuzzle)) SetShown(*finalToken, true);
    ShowAt(*hint);
    open = true;
}

void TuracoPuzzleController::HideBoards() {
    if (TuracoMovement* bird = turaco.Get()) bird->Deactivate();
    for (const auto& board : puzzles)
        SetShown(board, false);
    for (const auto& hint : puzzlesHints)
        SetShown(hint, false);
    SetShown(canvasPuzzle, false);
}

void TuracoPuzzleController::ClosePuzzleWindow() {
    engine::Log::Info("Closing");
    HideBoards();
    window.Close();
    open = false;
    release = StartRoutine(ReleaseLater());
}

engine::Routine TuracoPuzzleController::ReleaseLater() {
    co_await engine::WaitForSeconds{ReleaseSeconds};
    window.Release();
}

void TuracoPuzzleController::OnFrame() {
    if (!open) return;
    const auto* board = At(puzzles, currentOpenedPuzzle);
    if (!board || !Shown(*board)) return;
    const TuracoMovement* bird = turaco.Get();
    const bool birdShown = bird && bird->GetObject().ActiveSelf();
    // The pointer is shown exactly when the bird is not: equal states mean it is out of date, and
    // only then is it switched.
    if (const auto* pointer = At(pointers, currentOpenedPuzzle))
        if (Shown(*pointer) == birdShown) SetShown(*pointer, !birdShown);
}

void TuracoPuzzleController::FinishPuzzle() {
    celebration = StartRoutine(Celebrate());
}

engine::Routine TuracoPuzzleController::Celebrate() {
    if (TuracoMovement* bird = turaco.Get()) {
        bird->GetObject().SetActive(true);
        engine::Vector3 turn = bird->GetTransform().EulerAngles();
        // Added to the current angle, so a bird at 90 degrees celebrates at 115.
        turn.z += CelebrationTurn;
        bird->GetTransform().SetEulerAngles(turn);
    }
    co_await engine::WaitForSeconds{CelebrationSeconds};
    const int board = currentOpenedPuzzle;
    ClosePuzzleWindow();
    // ClosePuzzleWindow has just started the delayed release; left running, it would fire during
    // the hold that HighlightDoor takes next.
    release.Stop();
    window.Release(); // after a solve the hero goes free at once
    // A board solved again or out of turn ends here: with progress at 1, solving board 0 closes
    // the window and does nothing more.
    if (!progress.Counts(board)) co_return;
    OnPuzzleFinished.Invoke();
    if (const auto* lit = At(PedestalComplete, board))
        pedestalFade = StartRoutine(PuzzleWindow::FadeAlpha(*lit, 0.0f, 1.0f, PedestalFadeSeconds));
    BoardSolved.Invoke(board);
    // HighlightDoor indexes doorsToActivate unchecked, so the range is checked here. Leaving at
    // this point also leaves progress on this board.
    if (!At(doorsToActivate, board)) {
        engine::Log::Error("TuracoPuzzleController: board " + std::to_string(board) + " has no door to open",
                           &GetObject());
        co_return;
    }
    highlightRoutine = StartRoutine(HighlightDoor(board));
}

// Holds the hero through two waits of DoorWaitSeconds, one before the door opens and one after, 2
// seconds in all.
engine::Routine TuracoPuzzleController::HighlightDoor(int board) {
    window.Hold();
    Door* door = doorsToActivate[static_cast<std::size_t>(board)].Get();
    if (engine::Object* camera = cameraHighlightDoor.Get(); camera && door) {
        const engine::Vector3 at = door->GetTransform().Position();
        camera->transform.SetPosition({at.x, at.y, CameraZ});
        camera->SetActive(true);
    }
    co_await engine::WaitForSeconds{DoorWaitSeconds};
    if (door) door->Open();
    co_await engine::WaitForSeconds{DoorWaitSeconds};
    SetShown(cameraHighlightDoor, false);
    // Set before DoorOpened advances progress, hence the + 1: both then hold the same number.
    indexCurrentPuzzle = progress.IndexCurrentPuzzle() + 1;
    if (progress.DoorOpened()) RoomCompleted();
    window.Release();
}

void TuracoPuzzleController::RoomCompleted() {
    engine::Log::Info("Puzzle Completed");
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX("LV_Fanfarria_8");
    SavePuzzleController* save = savePuzzleController.Get();
    if (save) save->savePuzzleCompleted();
    // An item already taken is replaced by the hint item and the coin. Without a save component it
    // counts as not taken, so the item is shown.
    const bool takenBefore = save && save->CheckItemStatus();
    SetShown(item, !takenBefore);
    SetShown(hintItem, takenBefore);
    if (takenBefore) SetShown(coin, true);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
}

void TuracoPuzzleController::FadeInExtraPedestal() {
    engine::SpriteRenderer* pedestal = extraPedestal.Get();
    if (pedestal && pedestal->GetObject().ActiveSelf()) return;
    highlightRoutine = StartRoutine(HighlightPedestal());
}

engine::Routine TuracoPuzzleController::HighlightPedestal() {
    window.Hold();
    co_await engine::WaitForSeconds{ExtraPedestalWaitSeconds};
    engine::SpriteRenderer* pedestal = extraPedestal.Get();
    if (pedestal) {
        pedestal->GetObject().SetActive(true);
        if (engine::Object* camera = cameraHighlightDoor.Get()) {
            const engine::Vector3 at = pedestal->GetTransform().Position();
            camera->transform.SetPosition({at.x, at.y, CameraZ});
            camera->SetActive(true);
        }
    }
    // lerpAmount rises per frame, not per second: from 0 in steps of 0.006 it passes 1 after about
    // 167 frames, so the fade is shorter at a higher frame rate. The reference is read again each
    // frame because the pedestal may go during the fade.
    while (lerpAmount < 1.0f) {
        PuzzleWindow::SetAlpha(extraPedestal.Get(), std::clamp(lerpAmount, 0.0f, 1.0f));
        lerpAmount += ExtraPedestalStep;
        co_await engine::NextFrame{};
    }
    SetShown(cameraHighlightDoor, false);
    window.Release();
}

void TuracoPuzzleController::OnDeactivate() {
    // A sequence cut short by the room going must not leave the hero held or the main canvas hidden.
    if (open) window.Close();
    // Runs even with no window open, since HighlightDoor and HighlightPedestal hold the hero after
    // the window has closed.
    window.Release();
    open = false;
}

void TuracoPuzzleController::OnDestroy() {
    if (HeroControl* hero = HeroControl::Current()) hero->EnablePlayerInteraction();
    // The callbacks given to window.Open capture this and must not be called once the controller
    // is gone.
    PuzzleWindow::ClearCloseListeners();
}
