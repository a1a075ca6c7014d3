/*
 * Runs the room from pedestal to reward. OpenPuzzle shows a board and holds the hero, zone checks
 * arrive through CheckBoard, and a solved board starts a timed routine that ends in ClosePuzzle
 * and then opens a door or unlocks the cage. The final battle's path runs beside it, from
 * OpenRandomPuzzle through CheckRandomBoard to CloseRandomPuzzle. Both paths share
 * currentPuzzleOpened, which tells ClosePuzzle what to hide, and flags that keep repeated checks
 * from starting a second sequence.
 */
#include "puzzles/boards/cowchicken/CowNChickenPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HubHud.h"
#include "foundation/tween/TweenUtilities.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/boards/cowchicken/CowChickenRules.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "puzzles/rooms/shared/TriggerEventCollisionStay.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

// An index outside the list gives null, as an empty reference does, and SetShown accepts null. A
// room with fewer pointers or doors than boards therefore skips the absent ones.
template <class T> T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The pedestal's solved marker: the first child under the parent of its interaction object.
engine::Object* SolvedMarker(InteractionSource* pedestal) {
    engine::Object* parent = pedestal ? pedestal->GetObject().Parent() : nullptr;
    if (!parent || parent->transform.Children().empty()) return nullptr;
    return &parent->transform.Children().front()->GetObject();
}

} // namespace

bool CowNChickenPuzzleController::IsBoard(int board, const char* operation) const {
    // A board needs an entry in both lists: with three puzzles but two tile sets, board 2 is
    // refused and logged.
    if (board >= 0 && board < CowChickenRules::BoardCount && board < static_cast<int>(puzzles.size()) &&
        board < static_cast<int>(puzzlesTiles.size()))
        return true;
    engine::Log::Error(std::string("CowNChickenPuzzleController ") + operation + ": there is no board " +
                           std::to_string(board) + " on " + GetObject().name,
                       &GetObject());
    return false;
}

// Restores a room solved earlier. While its item still waits, the item is shown, the cage
// unlocked, the doors opened without delay and the pedestals switched off; once the item is taken,
// it is only hidden.
void CowNChickenPuzzleController::OnStart() {
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save) {
        engine::Log::Error("savePuzzleController not assigned", &GetObject());
        return;
    }
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
    if (!save->CheckPuzzleStatus()) return;
    engine::Log::Info("Puzzle Completed");
    const bool taken = save->CheckItemStatus();
    SetShown(item.Get(), !taken);
    if (taken) return;
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
    for (const engine::Ref<Door>& door : doors)
        if (Door* d = door.Get()) d->OpenImmediately();
    for (const engine::Ref<InteractionSource>& pedestal : interactionSource)
        if (InteractionSource* p = pedestal.Get()) p->GetObject().SetActive(false);
}

void CowNChickenPuzzleController::ShowBoard(int board, bool shown) {
    SetShown(At(puzzles, board), shown);
    SetShown(At(puzzlesTiles, board), shown);
}

void CowNChickenPuzzleController::OpenPuzzle(int puzzleToOpen) {
    if (PuzzleWindow::GlassInUse()) return;
    // Tested before the window opens, so a bad index never leaves the hero held with no board to
    // close.
    if (!IsBoard(puzzleToOpen, "OpenPuzzle")) return;
    window.Open([this] { ClosePuzzle(); });
    ShowBoard(puzzleToOpen, true);
    currentPuzzleOpened = puzzleToOpen;
    open = true;
    SetShown(At(pointers, puzzleToOpen), true);
}

void CowNChickenPuzzleController::ClosePuzzle() {
    // Refuses while HighlightItem is waiting, so the close input cannot cut the reward sequence
    // short.
    if (isPuzzleFinishing) return;
    window.Close();
    ShowBoard(currentPuzzleOpened, false);
    open = false;
    // Closing the window keeps the hold, so the hero has to be released separately.
    window.Release();
}

bool CowNChickenPuzzleController::AllZonesActive(int board) const {
    const std::vector<engine::Ref<TriggerEventCollisionStay>>* zones =
        board == 0   ? &collidersDetectionPuzzle1
        : board == 1 ? &collidersDetectionPuzzle2
        : board == 2 ? &collidersDetectionPuzzle3
                     : nullptr;
    if (!zones) return false;
    std::vector<bool> active;
    active.reserve(zones->size());
    // A missing zone counts as inactive, so one empty reference keeps the whole board unsolved.
    for (const engine::Ref<TriggerEventCollisionStay>& zone : *zones)
        active.push_back(zone && zone->isActive);
    return CowChickenRules::BoardSolved(active);
}

const std::vector<engine::Ref<TweenUtilities>>* CowNChickenPuzzleController::Pieces(int board) const {
    return board == 0 ? &piecesPuzzle1 : board == 1 ? &piecesPuzzle2 : board == 2 ? &piecesPuzzle3 : nullptr;
}

void CowNChickenPuzzleController::Celebrate(int board) {
    // The celebration is the second tween, so a block with fewer than two is passed over.
    if (const std::vector<engine::Ref<TweenUtilities>>* pieces = Pieces(board))
        for (const engine::Ref<TweenUtilities>& piece : *pieces)
            if (TweenUtilities* tween = piece.Get(); tween && tween->tweens.size() > 1) tween->TweenSingle(1);
}

void CowNChickenPuzzleController::SwitchPedestalOff(int board) {
    InteractionSource* pedestal = At(interactionSource, board);
    // Only the interaction component is disabled here; the pedestal's object stays active, unlike
    // in OnStart.
    if (pedestal) pedestal->SetEnabled(false);
    SetShown(SolvedMarker(pedestal), true);
}

void CowNChickenPuzzleController::FadePedestal(int board) {
    // The check covers both the range and an empty reference, which makes the direct indexing
    // below valid.
    if (!At(PedestalComplete, board)) return;
    pedestalFades.push_back(StartRoutine(PuzzleWindow::FadeAlpha(
        PedestalComplete[static_cast<std::size_t>(board)], 0.0f, 1.0f, PedestalFadeSeconds)));
}

void CowNChickenPuzzleController::CheckBoard(int board) {
    switch (CowChickenRules::Check(board, AllZonesActive(board), isCelebrating, itemActivated)) {
    case CowChickenRules::Outcome::Nothing:
        return;
    case CowChickenRules::Outcome::Celebration:
        engine::Log::Info("Cow and chicken board " + std::to_string(board + 1) + " completed");
        FadePedestal(board);
        isCelebrating = true; // before the sequence's first frame, so that no second check starts one
        highlightRoutine = StartRoutine(CelebrationPhase(board));
        return;
    case CowChickenRules::Outcome::Reward:
        engine::Log::Info("Cow and chicken board 3 completed");
        SwitchPedestalOff(2);
        if (SavePuzzleController* save = savePuzzleController.Get()) save->savePuzzleCompleted();
        TowerRoomStart::PlaySound("LV_Fanfarria_8");
        highlightRoutine = StartRoutine(HighlightItem());
        // Nothing in this class clears it again, so later checks of board 2 do not pay a second
        // time.
        itemActivated = true;
        FadePedestal(2);
        return;
    }
}

// Boards 0 and 1 end here: the blocks celebrate for three seconds, then the board closes and the
// hero is released before the door with the same index opens.
engine::Routine CowNChickenPuzzleController::CelebrationPhase(int indexDoor) {
    isCelebrating = true;
    SetShown(At(pointers, currentPuzzleOpened), false);
    Celebrate(indexDoor);
    co_await engine::WaitForSeconds{CelebrationSeconds};
    ClosePuzzle();
    SwitchPedestalOff(indexDoor);
    if (Door* door = At(doors, indexDoor)) door->Open();
    // Until this point Check answers Nothing for boards 0 and 1, even though their zones may still
    // be active.
    isCelebrating = false;
}

engine::Routine CowNChickenPuzzleController::HighlightItem() {
    isPuzzleFinishing = true;
    Celebrate(2);
    co_await engine::WaitForSeconds{CelebrationSeconds};
    // Has to be cleared before ClosePuzzle, which would otherwise return at once and leave the
    // board up and the hero held.
    isPuzzleFinishing = false;
    ClosePuzzle();
    SavePuzzleController* save = savePuzzleController.Get();
    // Without a save controller the item counts as not yet taken. The coin takes its place when
    // the save says it was.
    const bool showItem = !(save && save->CheckItemStatus());
    SetShown(item.Get(), showItem);
    SetShown(coin.Get(), !showItem);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
}

void CowNChickenPuzzleController::OpenRandomPuzzle() {
    // The shortest of the lists sets the range: three puzzles with two tile sets draw from 0 and
    // 1.
    const int boards = std::min({CowChickenRules::BoardCount, static_cast<int>(puzzles.size()),
                                 static_cast<int>(puzzlesTiles.size())});
    if (boards <= 0) {
        engine::Log::Error("CowNChickenPuzzleController " + GetObject().name + " has no boards to draw from",
                           &GetObject());
        return;
    }
    const std::function<int(int)> draw =
        drawBoard ? drawBoard : [](int count) { return engine::Random::Range(0, count); };
    // The last board opened is excluded: with three boards and currentPuzzleOpened at its initial
    // 0, the result is 1 or 2.
    const int drawn = PuzzleWindow::RedrawUntilDifferent(currentPuzzleOpened, boards, draw);
    // Still needed after the draw, because drawBoard can be replaced and may return any number.
    if (!IsBoard(drawn, "OpenRandomPuzzle")) return;
    window.OpenWithoutClose({});
    ShowBoard(drawn, true);
    currentPuzzleOpened = drawn;
    open = true;
    // Arms the completion again for this opening; CheckRandomBoard sets the flag at the first
    // solved check, so further checks during the closing delay start nothing.
    randomSolveStarted = false;
}

void CowNChickenPuzzleController::CheckRandomBoard(int board) {
    if (!CowChickenRules::RandomCheckStarts(AllZonesActive(board), randomSolveStarted)) return;
    randomSolveStarted = true;
    StartRoutine(CloseRandomPuzzle());
}

engine::Routine CowNChickenPuzzleController::CloseRandomPuzzle() {
    co_await engine::WaitForSeconds{RandomCloseSeconds};
    // Listeners run while the board is still shown and the hero still held, since ClosePuzzle
    // comes after them.
    if (eventWhenRandomPuzzleCompleted.HasListeners()) eventWhenRandomPuzzleCompleted.Invoke();
    ClosePuzzle();
}

// Does not go through ClosePuzzle, which would refuse during the reward sequence and keep the hero
// held. The flags are cleared too: a leftover isCelebrating would block checks of boards 0 and 1,
// and a leftover isPuzzleFinishing every close.
void CowNChickenPuzzleController::OnDeactivate() {
    if (open) window.Close();
    window.Release();
    open = false;
    isCelebrating = false;
    isPuzzleFinishing = false;
}

// The close operation captures this controller, so it must not stay bound after the controller is
// gone.
void CowNChickenPuzzleController::OnDestroy() {
    PuzzleWindow::ClearCloseListeners();
}
