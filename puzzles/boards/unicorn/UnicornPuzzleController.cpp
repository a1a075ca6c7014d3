/*
 * Opens laser boards in a window, judges whether the open one is solved and plays what follows.
 * One index selects a board's entries across parallel lists, and currentOpenedPuzzle remembers it
 * from opening to closing. CheckCurrentPuzzleCompleted starts CheckBoard, which rearms the goal on
 * failure or goes on to HighlightDoor or Reward. Both of these close the window themselves before
 * showing their result.
 */
#include "puzzles/boards/unicorn/UnicornPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubHud.h"
#include "puzzles/boards/unicorn/GoalLaserUnicornPuzzle.h"
#include "puzzles/boards/unicorn/LaserEmitterUnicornPuzzle.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

// Gives null for an index outside the list, so a list shorter than puzzles just lacks that part.
// The pointer leads into the vector and must not be kept across a resize.
template <class T> const T* At(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

AudioManagerController* Sound() {
    return AudioManagerController::Instance();
}

} // namespace

void UnicornPuzzleController::OnStart() {
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save) {
        engine::Log::Info("UnicornPuzzleController: no save component, the boards play without a record");
        return;
    }
    // An unsolved room needs no setup. A solved one whose item was not collected shows the item
    // again and tells the cage, so leaving before picking it up does not lose the reward.
    if (!save->CheckPuzzleStatus()) return;
    engine::Log::Info("Puzzle Completed");
    if (save->CheckItemStatus()) return;
    SetShown(item, true);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
}

// Checks the index against puzzles alone; the other lists may be shorter and are read through At.
// After a true result, puzzles can be indexed directly.
bool UnicornPuzzleController::IsBoard(int index, const char* operation) const {
    if (index >= 0 && index < static_cast<int>(puzzles.size())) return true;
    engine::Log::Error(std::string("UnicornPuzzleController ") + operation + ": there is no board " +
                           std::to_string(index) + " on " + GetObject().name,
                       &GetObject());
    return false;
}

// The index must have passed IsBoard, because puzzles is indexed here without a check. Hiding
// leaves the canvas alone, and ClosePuzzleWindow switches it off separately.
void UnicornPuzzleController::ShowBoardParts(int index, bool shown) {
    if (const auto* camera = At(camerasPuzzles, index)) SetShown(*camera, shown);
    if (const auto* tiles = At(puzzlesTiles, index)) SetShown(*tiles, shown);
    if (!shown) return;
    if (engine::Object* canvas = canvasPuzzle.Get()) {
        const engine::Object* board = puzzles[static_cast<std::size_t>(index)].Get();
        if (board) canvas->transform.SetPosition(board->transform.Position());
        canvas->SetActive(true);
    }
}

void UnicornPuzzleController::OpenPuzzleWindow(int indexPuzzle) {
    // Both tests come before any change, so a refused call leaves currentOpenedPuzzle and the
    // board on screen as they were.
    if (PuzzleWindow::GlassInUse() || !IsBoard(indexPuzzle, "OpenPuzzleWindow")) return;
    currentOpenedPuzzle = indexPuzzle;
    if (AudioManagerController* sound = Sound()) sound->PlaySFX(LoopSound);
    window.Open([this] { ClosePuzzleWindow(); });
    SetShown(puzzles[static_cast<std::size_t>(indexPuzzle)], true);
    ShowBoardParts(indexPuzzle, true);
    if (const auto* pointer = At(pointers, indexPuzzle)) SetShown(*pointer, true);
    open = true;
}

void UnicornPuzzleController::OpenPuzzleHint(int indexPuzzle) {
    if (!IsBoard(indexPuzzle, "OpenPuzzleHint")) return;
    // A board without a hint is refused before the window opens, so the player is not left with an
    // empty window.
    const auto* hint = At(puzzlesHints, indexPuzzle);
    if (!hint) {
        engine::Log::Error("UnicornPuzzleController OpenPuzzleHint: board " + std::to_string(indexPuzzle) +
                               " has no hint",
                           &GetObject());
        return;
    }
    currentOpenedPuzzle = indexPuzzle;
    window.Open([this] { ClosePuzzleWindow(); });
    SetShown(*hint, true);
    ShowBoardParts(indexPuzzle, true);
    open = true;
}

// Serves as the window's close callback and is also called by the door and reward sequences. It
// hides both the board and its hint, since it does not record which of the two was opened.
// currentOpenedPuzzle keeps its value afterwards.
void UnicornPuzzleController::ClosePuzzleWindow() {
    engine::Log::Info("ClosePuzzle");
    if (AudioManagerController* sound = Sound()) sound->StopSFX(LoopSound);
    window.Close();
    if (IsBoard(currentOpenedPuzzle, "ClosePuzzleWindow")) {
        SetShown(puzzles[static_cast<std::size_t>(currentOpenedPuzzle)], false);
        if (const auto* hint = At(puzzlesHints, currentOpenedPuzzle)) SetShown(*hint, false);
        ShowBoardParts(currentOpenedPuzzle, false);
    }
    SetShown(canvasPuzzle, false);
    open = false;
    window.Release();
}

void UnicornPuzzleController::CheckCurrentPuzzleCompleted() {
    // The index is passed by value, so the check stays with this board even if another one is
    // opened during its waits.
    tokensRoutine = StartRoutine(CheckBoard(currentOpenedPuzzle));
}

engine::Routine UnicornPuzzleController::CheckBoard(int board) {
    // The chain lights one link a frame, so emitters are read only after this pause and not at the
    // moment the goal reports.
    co_await engine::WaitForSeconds{CheckWaitSeconds};
    const TokensLasers* tokens = At(tokensPuzzles, board);
    // A board with no entry in tokensPuzzles counts as unlit. Past the early return below, tokens
    // is therefore not null and the later loop can use it directly. An entry with an empty emitter
    // list counts as lit.
    bool allLit = tokens != nullptr;
    if (tokens)
        for (const engine::Ref<LaserEmitterUnicornPuzzle>& emitter : tokens->laserEmitters)
            if (!emitter || !emitter->IsLit()) allLit = false;
    const auto* goal = At(goalPuzzles, board);
    if (!allLit) {
        // The goal stays silent after reporting once, so without this a failed check would be the
        // last one it asks for.
        if (goal && *goal) (*goal)->Rearm();
        co_return;
    }
    if (const auto* pointer = At(pointers, board)) SetShown(*pointer, false);
    co_await engine::WaitForSeconds{HidePointerSeconds};
    for (const engine::Ref<LaserEmitterUnicornPuzzle>& emitter : tokens->laserEmitters)
        if (emitter) emitter->ChangeLaserColor({1.0f, 0.0f, 0.0f, 1.0f});
    co_await engine::WaitForSeconds{RedBeamSeconds};
    engine::Log::Info("Laser board " + std::to_string(board) + " solved");
    if (const auto* lit = At(PedestalComplete, board))
        pedestalFade = StartRoutine(PuzzleWindow::FadeAlpha(*lit, 0.0f, 1.0f, PedestalFadeSeconds));
    // Listeners hear of the solved board while its window is still open, before the door or reward
    // sequence starts.
    BoardSolved.Invoke(board);
    if (board < DoorBoards) {
        // HighlightDoor indexes doorsToActivate without a check, so a missing entry has to be
        // caught here. The window is still closed after the same one-second step.
        if (!At(doorsToActivate, board)) {
            engine::Log::Error("UnicornPuzzleController: board " + std::to_string(board) +
                                   " has no door to open",
                               &GetObject());
            co_await engine::WaitForSeconds{StepSeconds};
            ClosePuzzleWindow();
            co_return;
        }
        highlightRoutine = StartRoutine(HighlightDoor(board));
        co_return;
    }
    if (AudioManagerController* sound = Sound()) sound->PlaySFX("LV_Fanfarria_8");
    // Completion is saved before Reward begins its wait, so leaving during that second still keeps
    // the solved state.
    if (SavePuzzleController* save = savePuzzleController.Get()) save->savePuzzleCompleted();
    highlightRoutine = StartRoutine(Reward());
}

// Timeline from the start: the window closes after 1 s, the door opens at 2 s and the camera goes
// off at 3 s. A door at height 2 puts the camera at height 3 and z -15. If the door reference is
// empty, the waits still run and the window is released at the end.
engine::Routine UnicornPuzzleController::HighlightDoor(int board) {
    co_await engine::WaitForSeconds{StepSeconds};
    ClosePuzzleWindow();
    Door* door = doorsToActivate[static_cast<std::size_t>(board)].Get();
    if (engine::Object* camera = cameraHighlightDoor.Get(); camera && door) {
        const engine::Vector3 at = door->GetTransform().Position();
        camera->transform.SetPosition({at.x, at.y + DoorCameraLift, CameraZ});
        camera->SetActive(true);
    }
    // ClosePuzzleWindow has just released the window, so it is held again for the camera shot
    // until the Release below.
    window.Hold();
    co_await engine::WaitForSeconds{StepSeconds};
    if (door) door->Open();
    co_await engine::WaitForSeconds{StepSeconds};
    SetShown(cameraHighlightDoor, false);
    window.Release();
}

engine::Routine UnicornPuzzleController::Reward() {
    co_await engine::WaitForSeconds{StepSeconds};
    ClosePuzzleWindow();
    SavePuzzleController* save = savePuzzleController.Get();
    // When the item was already collected on an earlier visit, the coin is shown in its place.
    SetShown(save && save->CheckItemStatus() ? coin : item, true);
    SetShown(triggerCloseDoors, true);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
}

void UnicornPuzzleController::ResetDoors() {
    for (const engine::Ref<Door>& door : doorsToActivate)
        if (Door* d = door.Get()) d->Close();
}

void UnicornPuzzleController::OnDeactivate() {
    if (open) window.Close();
    // Release is called even when no board is open, because HighlightDoor holds the window after
    // closing it.
    window.Release();
    open = false;
}

void UnicornPuzzleController::OnDestroy() {
    PuzzleWindow::ClearCloseListeners();
}
