/*
 * Runs the memory boards: it opens a board or a hint, judges each pick and carries a solved board
 * on to the pedestal, the save and the cage. Opening goes through ShowBoard and the shared window;
 * a pick comes in through a CheckPuzzle call, which starts a Check routine over a snapshot of the
 * tokens made by Faces. The rules themselves live in MemoryRules. ClosePuzzle puts boards and
 * hints away alike and leaves the hero's release to ReleaseLater. The flag canClosePuzzle bars
 * closing while a verdict is pending, and currentPuzzlesCompleted decides which board may open
 * next.
 */
#include "puzzles/boards/memory/MemoramaPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HubHud.h"
#include "puzzles/boards/memory/MemoramaToken.h"
#include "puzzles/boards/memory/MemoryRules.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

// Turns scene references into plain indexes for MemoryRules by searching the board for each
// token's partner. A partner that is not on this board leaves the index at -1.
std::vector<MemoryRules::Token> Faces(const std::vector<engine::Ref<MemoramaToken>>& tokens) {
    std::vector<MemoryRules::Token> faces;
    for (const engine::Ref<MemoramaToken>& ref : tokens) {
        MemoryRules::Token face;
        if (const MemoramaToken* token = ref.Get()) {
            face.faceUp = token->isRotated;
            for (std::size_t i = 0; i < tokens.size(); ++i)
                if (token->pair && tokens[i].Get() == token->pair.Get()) face.pair = static_cast<int>(i);
        }
        // Pushed even for an empty reference, as face down with no partner, so that position i
        // here is still token i of the board.
        faces.push_back(face);
    }
    return faces;
}

} // namespace

// Gives a pointer to the member list itself, or null for an index outside 0..2, which MissedPair,
// AllFaceUp and ResetBoard treat as nothing to do.
std::vector<engine::Ref<MemoramaToken>>* MemoramaPuzzleController::Tokens(int board) {
    switch (board) {
    case 0:
        return &tokensPuzzle1;
    case 1:
        return &tokensPuzzle2;
    case 2:
        return &tokensPuzzle3;
    default:
        return nullptr;
    }
}

std::vector<engine::Ref<engine::Object>>* MemoramaPuzzleController::Hints(int board) {
    switch (board) {
    case 0:
        return &puzzle1Hints;
    case 1:
        return &puzzle2Hints;
    case 2:
        return &puzzle3Hints;
    default:
        return nullptr;
    }
}

// Checks against both the fixed count and the boards the scene really lists, since callers go on
// to index puzzles and isFireEnabled without another check.
bool MemoramaPuzzleController::IsBoard(int board, const char* operation) const {
    if (board >= 0 && board < Boards && board < static_cast<int>(puzzles.size())) return true;
    engine::Log::Error(std::string("MemoramaPuzzleController ") + operation + ": there is no board " +
                           std::to_string(board) + " on " + GetObject().name,
                       &GetObject());
    return false;
}

void MemoramaPuzzleController::OnStart() {
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save) {
        engine::Log::Info("SavePuzzleController not assigned");
        return;
    }
    isPair = true;
    isFireEnabled.assign(Boards, false);
    // An unsolved room keeps the item and the coin as the scene has them; only a solved one needs
    // its reward put back.
    if (!save->CheckPuzzleStatus()) return;
    // With the item's status set the coin stands in its place; otherwise the item is shown again
    // and the cage is told that it is already unlocked.
    if (save->CheckItemStatus()) {
        SetShown(item, false);
        SetShown(coin, true);
        return;
    }
    SetShown(item, true);
    SetShown(coin, false);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
}

void MemoramaPuzzleController::ShowPointers(bool shown) {
    for (const engine::Ref<engine::Object>& p : pointer)
        SetShown(p, shown);
}

// Gives the board a fresh turn. Restart skips tokens that are inactive or already face down, so
// only the visible face-up ones play their flip.
void MemoramaPuzzleController::ResetBoard(int board) {
    if (std::vector<engine::Ref<MemoramaToken>>* tokens = Tokens(board))
        for (const engine::Ref<MemoramaToken>& ref : *tokens)
            if (MemoramaToken* token = ref.Get()) token->Restart();
    ShowPointers(true);
    isPair = true;
    canClosePuzzle = true;
}

void MemoramaPuzzleController::ShowBoard(int board) {
    ResetBoard(board);
    SetShown(canvasPuzzles, true);
    SetShown(puzzles[static_cast<std::size_t>(board)], true);
    currentOpenedPuzzle = board;
    isPair = true;
    open = true;
}

// Opens a board only in its turn: with one board solved, index 1 opens while 0 and 2 are refused.
void MemoramaPuzzleController::OpenPuzzle(int index) {
    if (PuzzleWindow::GlassInUse()) return;
    if (!MemoryRules::CanOpen(index, currentPuzzlesCompleted,
                              std::min<int>(Boards, static_cast<int>(puzzles.size()))))
        return;
    // A close made less than half a second ago still has its release pending, and that would let
    // go of the window just being opened.
    releaseRoutine.Stop();
    ShowBoard(index);
    window.Open([this] { ClosePuzzle(); });
}

void MemoramaPuzzleController::OpenHint(int board) {
    // A hint already on show blocks another, so repeated clicks neither draw a second picture nor
    // open the window twice.
    if (openedHint) return;
    std::vector<engine::Ref<engine::Object>>* hints = Hints(board);
    const int picture = MemoryRules::HintPicture(
        hints ? static_cast<int>(hints->size()) : 0,
        drawHint ? drawHint : [](int n) { return engine::Random::Range(0, n); });
    if (picture < 0) {
        engine::Log::Error("MemoramaPuzzleController " + GetObject().name + " has no hint for board " +
                               std::to_string(board),
                           &GetObject());
        return;
    }
    releaseRoutine.Stop();
    SetShown((*hints)[static_cast<std::size_t>(picture)], true);
    openedHint = true;
    window.Open([this] { ClosePuzzle(); });
}

// Flips the turn flag. From the resting true, the first pick makes it false and the second true
// again, so true during a check means that two picks are down.
void MemoramaPuzzleController::IsPair() {
    isPair = !isPair;
}

bool MemoramaPuzzleController::MissedPair(int board) {
    const std::vector<engine::Ref<MemoramaToken>>* tokens = Tokens(board);
    return tokens && MemoryRules::MissedPair(isPair, Faces(*tokens));
}

bool MemoramaPuzzleController::AllFaceUp(int board) {
    const std::vector<engine::Ref<MemoramaToken>>* tokens = Tokens(board);
    return tokens && MemoryRules::AllFaceUp(Faces(*tokens));
}

void MemoramaPuzzleController::StartCheck(int board) {
    if (!IsBoard(board, "CheckPuzzleCompleted")) return;
    // The earlier handle is copied before the member is overwritten, so that the new routine can
    // still stop the check it replaces.
    engine::RoutineHandle before = checkPuzzleRoutine;
    checkPuzzleRoutine = StartRoutine(Check(board, before));
}

engine::Routine MemoramaPuzzleController::Check(int board, engine::RoutineHandle before) {
    // The pick is judged at once; each branch then waits its own second.
    canClosePuzzle = true;
    // A miss resets the whole board, pairs found earlier included, after a second in which both
    // picks can be seen. The pointers stay hidden until ResetBoard shows them again.
    if (MissedPair(board)) {
        ShowPointers(false);
        canClosePuzzle = false;
        co_await engine::WaitForSeconds{CheckSeconds};
        canClosePuzzle = true;
        ResetBoard(board);
        co_return;
    }
    // On the last pair, the first pick's check may still be waiting when the second lands. Left
    // running, both would find the board full and both would go on to close and count it.
    before.Stop();
    canClosePuzzle = false;
    co_await engine::WaitForSeconds{CheckSeconds};
    // A first pick, or a matched pair on an unfinished board, ends here with closing allowed
    // again.
    if (!AllFaceUp(board)) {
        canClosePuzzle = true;
        co_return;
    }
    // Tokens cannot be null here, because AllFaceUp is true only for a board that has a list.
    // Locking the tokens also ends flips still running.
    for (const engine::Ref<MemoramaToken>& ref : *Tokens(board))
        if (MemoramaToken* token = ref.Get()) token->RotatePieceWithoutAnimation();
    // Must come before ClosePuzzle, which does nothing while the flag is false.
    canClosePuzzle = true;
    ClosePuzzle();
    // OnStart returns before it sizes this list when no save controller is assigned, so the size
    // is made good before indexing.
    if (isFireEnabled.size() < Boards) isFireEnabled.resize(Boards, false);
    // Counts each board once. A repeated count would push currentPuzzlesCompleted past the index
    // of the next board and OpenPuzzle would refuse it.
    if (!isFireEnabled[static_cast<std::size_t>(board)]) {
        window.Hold();
        if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
        co_await engine::WaitForSeconds{CheckSeconds};
        ++currentPuzzlesCompleted;
        releaseRoutine.Stop();
        window.Release();
        if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
        if (board < static_cast<int>(pedestal.size()))
            pedestalFades.push_back(StartRoutine(PuzzleWindow::FadeAlpha(
                pedestal[static_cast<std::size_t>(board)], 0.0f, 1.0f, PedestalFadeSeconds)));
        isFireEnabled[static_cast<std::size_t>(board)] = true;
    }
    // Reached when the third board raises the count from 2 to 3. From then on OpenPuzzle refuses
    // every index, as 3 is out of range.
    if (currentPuzzlesCompleted == Boards) {
        engine::Log::Info("Memory boards completed");
        if (SavePuzzleController* save = savePuzzleController.Get()) save->savePuzzleCompleted();
        if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
    }
}

// Serves the window's close callback as well as the checks, and closes a board or a hint without
// asking which was open.
void MemoramaPuzzleController::ClosePuzzle() {
    if (!canClosePuzzle) return;
    window.Close();
    SetShown(canvasPuzzles, false);
    if (currentOpenedPuzzle >= 0 && currentOpenedPuzzle < static_cast<int>(puzzles.size()))
        SetShown(puzzles[static_cast<std::size_t>(currentOpenedPuzzle)], false);
    // The drawn picture is not remembered, so every hint of every board is hidden.
    for (int board = 0; board < Boards; ++board)
        for (const engine::Ref<engine::Object>& hint : *Hints(board))
            SetShown(hint, false);
    openedHint = false;
    isPair = true;
    open = false;
    // The hero is not released here but by the routine, which a new opening can still cancel.
    releaseRoutine = StartRoutine(ReleaseLater());
}

engine::Routine MemoramaPuzzleController::ReleaseLater() {
    // The menus come back with the hero, half a second after the window.
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    co_await engine::WaitForSeconds{ReleaseDelaySeconds};
    window.Release();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}

// Lifts the bar first, so this closes even during the wait of a check.
void MemoramaPuzzleController::ForceClosePuzzle() {
    canClosePuzzle = true;
    ClosePuzzle();
}

// Despite the name the board is fixed: index 2, the last one. It skips the order rule, so no board
// need be solved before it.
void MemoramaPuzzleController::OpenRandomPuzzle() {
    const int board = Boards - 1;
    if (!IsBoard(board, "OpenRandomPuzzle")) return;
    ShowBoard(board);
    window.OpenWithoutClose({});
}

void MemoramaPuzzleController::CheckPuzzleRandomCompleted() {
    engine::RoutineHandle before = checkPuzzleRoutine;
    checkPuzzleRoutine = StartRoutine(BattleCheck(before));
}

// Judges like Check but waits two seconds and touches no count, pedestal or save; the result goes
// out through OnPuzzleCompleted alone.
engine::Routine MemoramaPuzzleController::BattleCheck(engine::RoutineHandle before) {
    const int board = Boards - 1;
    if (MissedPair(board)) {
        ShowPointers(false);
        co_await engine::WaitForSeconds{CheckSeconds};
        ResetBoard(board);
        co_return;
    }
    before.Stop();
    canClosePuzzle = false;
    co_await engine::WaitForSeconds{BattleCheckSeconds};
    if (!AllFaceUp(board)) co_return;
    for (const engine::Ref<MemoramaToken>& ref : *Tokens(board))
        if (MemoramaToken* token = ref.Get()) token->RotatePieceWithoutAnimation();
    canClosePuzzle = true;
    ClosePuzzle();
    OnPuzzleCompleted.Invoke();
}

// Release runs even with nothing open, because a close may have left the hero held for a delayed
// release that has not come yet.
void MemoramaPuzzleController::OnDeactivate() {
    if (open || openedHint) window.Close();
    window.Release();
    open = false;
}

void MemoramaPuzzleController::OnDestroy() {
    PuzzleWindow::ClearCloseListeners();
}
