/*
 * Runs the ring boards from opening to reward. Opening shows a board and takes the puzzle window;
 * a button press turns that board's ring and starts a check, and a solved board closes the window,
 * celebrates and records progress. When both boards are done, the save is written and the item or
 * coin appears. The waits run as routines, and the window's hold is shared between them, so a
 * delayed release must be stopped before a new hold begins. With four pieces, a solve only closes
 * the window and raises an event.
 */
#include "puzzles/boards/chameleon/CameleonPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"
#include "puzzles/boards/chameleon/ColorRotationController.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

void Play(const char* id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}

} // namespace

void CameleonPuzzleController::OnStart() {
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save) {
        engine::Log::Info("SavePuzzleController not asigned");
        return;
    }
    if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(save->RoomIndex);
    SetShown(punteroPuzzle, false);
    // Only a solved puzzle whose item is still untaken is restored here: both boards count as
    // done, their interactables are hidden and the item is put out again.
    if (!save->CheckPuzzleStatus() || save->CheckItemStatus()) return;
    SetShown(interactablePuzzleOne, false);
    SetShown(interactablePuzzleTwo, false);
    progress.SetBoth();
    puzzleOneDone = puzzleTwoDone = true;
    SetShown(item, true);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
}

bool CameleonPuzzleController::IsBoard(int index, const char* operation) const {
    if (index >= 0 && index < static_cast<int>(puzzles.size())) return true;
    engine::Log::Error(std::string("CameleonPuzzleController ") + operation + ": there is no board " +
                           std::to_string(index) + " on " + GetObject().name,
                       &GetObject());
    return false;
}

ColorRotationController*
CameleonPuzzleController::Ring(const std::vector<engine::Ref<ColorRotationController>>& rings,
                               int board) const {
    // A list shorter than the board count gives null, which callers treat as a missing ring.
    if (board < 0 || board >= static_cast<int>(rings.size())) return nullptr;
    return rings[static_cast<std::size_t>(board)].Get();
}

void CameleonPuzzleController::RotateInspector(int colorOfButon) {
    if (waiting) return;
    // Locked before the button is looked up, so even an unknown button clicks and costs the half
    // second.
    waiting = true;
    Play("LV_02_TOWER_CLICK_BUTTON");
    lock = StartRoutine(Unlock());
    ChameleonRules::Colour colour{};
    if (!ChameleonRules::ButtonColour(colorOfButon, check4Pieces, colour)) return;
    RotatePice(colour);
}

engine::Routine CameleonPuzzleController::Unlock() {
    co_await engine::WaitForSeconds{ButtonLockSeconds};
    waiting = false;
}

void CameleonPuzzleController::RotatePice(Enums::ColorsPuzzleRotation colorOfButon) {
    ColorRotationController* ring = nullptr;
    switch (colorOfButon) {
    case Enums::ColorsPuzzleRotation::Green:
        ring = Ring(greenPieces, puzzleIndex);
        break;
    case Enums::ColorsPuzzleRotation::Red:
        ring = Ring(redPieces, puzzleIndex);
        break;
    case Enums::ColorsPuzzleRotation::Blue:
        ring = Ring(bluePieces, puzzleIndex);
        break;
    case Enums::ColorsPuzzleRotation::Purple:
        if (check4Pieces) ring = Ring(purplePieces, puzzleIndex);
        break;
    // Turns no ring, but still leads to the check below.
    case Enums::ColorsPuzzleRotation::Conbine:
        break;
    }
    if (ring) ring->RotatePiece();
    if (ChameleonRules::Rechecks(colorOfButon, check4Pieces)) CheckPuzzleOne();
}

void CameleonPuzzleController::CheckPuzzleOne() {
    // The board number is passed by value, so the check keeps to this board through its waits even
    // if another is opened.
    checkPuzzleRoutine = StartRoutine(CheckBoard(puzzleIndex));
}

bool CameleonPuzzleController::BoardRight(int board) const {
    // A ring the board lacks leaves it unsolvable rather than solved.
    auto right = [&](const std::vector<engine::Ref<ColorRotationController>>& rings) {
        const ColorRotationController* ring = Ring(rings, board);
        return ring && ring->corretPosition;
    };
    // Purple counts only with four pieces; a three-ring board is not failed for lacking it.
    return right(greenPieces) && right(redPieces) && right(bluePieces) &&
           (!check4Pieces || right(purplePieces));
}

engine::Routine CameleonPuzzleController::CheckBoard(int board) {
    if (!BoardRight(board)) co_return;
    // Held through the 1.3 seconds in which the solved board stays on view.
    window.Hold();
    co_await engine::WaitForSeconds{1.0f};
    co_await engine::WaitForSeconds{0.3f};
    if (check4Pieces) {
        ClosePuzzle();
        // Closing has just scheduled a release for half a second later; it is cancelled because
        // the window is released at once here. This branch ends without touching progress, save or
        // reward.
        release.Stop();
        window.Release();
        SetShown(board == 0 ? CameraPizzleone : CameraPizzleTwo, false);
        OnPuzzleCompleted.Invoke();
        co_return;
    }
    ClosePuzzle();
    const engine::Ref<engine::Object>& camera = board == 0 ? CameraPizzleone : CameraPizzleTwo;
    SetShown(camera, true);
    co_await engine::WaitForSeconds{1.0f};
    release.Stop(); // held again here, so the closing's own release must not come after
    window.Hold();
    if (HeroBody* hero = HeroBody::Current()) hero->Celebrate();
    // A board without a pedestal entry skips the fade and still gets its celebration.
    if (board >= 0 && board < static_cast<int>(PedestalComplete.size()))
        pedestalFade = StartRoutine(PuzzleWindow::FadeAlpha(PedestalComplete[static_cast<std::size_t>(board)],
                                                            0.0f, 1.0f, PedestalFadeSeconds));
    Play("LV_Fanfarria_8");
    co_await engine::WaitForSeconds{CelebrationSeconds};
    window.Release();
    SetShown(camera, false);
    SetShown(board == 0 ? interactablePuzzleOne : interactablePuzzleTwo, false);
    // Recorded before the reward is asked for, since ReleaseItem reads this progress. After the
    // first board it finds only one done and returns; the second starts the reward.
    progress.Solved(board);
    puzzleOneDone = progress.PuzzleOneDone();
    puzzleTwoDone = progress.PuzzleTwoDone();
    engine::Log::Info("Colour board " + std::to_string(board) + " solved");
    BoardSolved.Invoke(board);
    ReleaseItem();
}

void CameleonPuzzleController::ReleaseItem() {
    if (!progress.BothDone()) return;
    reward = StartRoutine(Reward());
}

engine::Routine CameleonPuzzleController::Reward() {
    SavePuzzleController* save = savePuzzleController.Get();
    // Saved before the wait, so leaving during those two seconds does not lose the solve.
    if (save) save->savePuzzleCompleted();
    window.Hold();
    co_await engine::WaitForSeconds{RewardWaitSeconds};
    // An item already taken is not handed out twice: the coin appears in its place.
    const bool taken = save && save->CheckItemStatus();
    SetShown(coin, taken);
    SetShown(item, !taken);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
    window.Release();
}

// Indexes the board list unchecked, so callers must pass a valid index.
void CameleonPuzzleController::ShowBoard(int index) {
    SetShown(punteroPuzzle, true);
    SetShown(puzzles[static_cast<std::size_t>(index)], true);
    puzzleIndex = index;
    showingWindow = true;
    // Cancels the release left by a recent closing. Reopening 0.3 seconds after a close would
    // otherwise have this window released 0.2 seconds later.
    release.Stop();
}

void CameleonPuzzleController::OpenPuzzle(int index) {
    // Refused while the glass is in use, before any state changes.
    if (PuzzleWindow::GlassInUse() || !IsBoard(index, "OpenPuzzle")) return;
    ShowBoard(index);
    window.Open([this] { ClosePuzzle(); });
}

void CameleonPuzzleController::OpenHintPuzzle(int index) {
    if (index < 0 || index >= static_cast<int>(puzzlesHints.size())) {
        engine::Log::Error("CameleonPuzzleController OpenHintPuzzle: there is no hint " +
                               std::to_string(index),
                           &GetObject());
        return;
    }
    SetShown(puzzlesHints[static_cast<std::size_t>(index)], true);
    showingWindow = true;
    // A pending release from an earlier closing must not end this hint's hold.
    release.Stop();
    window.OpenWithoutClose([this] { ClosePuzzle(); });
}

void CameleonPuzzleController::ClosePuzzle() {
    // Makes repeated closes harmless: the solve check also calls this, perhaps after the player
    // has closed the board.
    if (!showingWindow) return;
    window.Close();
    SetShown(punteroPuzzle, false);
    if (puzzleIndex >= 0 && puzzleIndex < static_cast<int>(puzzles.size()))
        SetShown(puzzles[static_cast<std::size_t>(puzzleIndex)], false);
    // Which hint was opened is not remembered, so every one is hidden.
    for (const auto& hint : puzzlesHints)
        SetShown(hint, false);
    showingWindow = false;
    // The hold outlasts the window by half a second; whoever takes or ends it sooner must stop
    // this slot.
    release = StartRoutine(ReleaseLater());
}

engine::Routine CameleonPuzzleController::ReleaseLater() {
    co_await engine::WaitForSeconds{ReleaseSeconds};
    window.Release();
}

void CameleonPuzzleController::OpenRandomPuzzle() {
    if (puzzles.empty()) {
        engine::Log::Error("CameleonPuzzleController " + GetObject().name + " has no boards to draw from",
                           &GetObject());
        return;
    }
    // The upper bound is excluded, so the draw is always a valid index: two boards give 0 or 1.
    ShowBoard(engine::Random::Range(0, static_cast<int>(puzzles.size())));
    window.OpenWithoutClose({});
}

void CameleonPuzzleController::OnDeactivate() {
    if (showingWindow) window.Close();
    // Released at once, without the usual half-second delay, whether or not a window was showing.
    window.Release();
    showingWindow = false;
}

void CameleonPuzzleController::OnDestroy() {
    PuzzleWindow::ClearCloseListeners();
}
