/*
 * Runs the room's two boards through one shared window, from pedestal to reward. OpenPuzzle shows
 * a board and remembers its index; ClosePuzzle starts a routine that hides that board and gives
 * the window back after a short wait. CompletePhase1 and CompletePhase2 each set a flag, and
 * CheckIfCompleted pays the reward once both are set.
 */
#include "puzzles/boards/dog/NeddPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/faces/HubHud.h"
#include "foundation/ui/UIFader.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

} // namespace

// The index must fit both lists, because a board and its tiles are looked up with the same number.
// A miss is logged with the name of the calling operation.
bool NeddPuzzleController::IsBoard(int index, const char* operation) const {
    if (index >= 0 && index < static_cast<int>(puzzles.size()) &&
        index < static_cast<int>(tilesPuzzles.size()))
        return true;
    engine::Log::Error(std::string("NeddPuzzleController ") + operation + ": there is no board " +
                           std::to_string(index) + " on " + GetObject().name,
                       &GetObject());
    return false;
}

void NeddPuzzleController::SetPedestal(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(pedestals.size())) return;
    if (InteractionSource* pedestal = pedestals[static_cast<std::size_t>(index)].Get())
        pedestal->SetEnabled(on);
}

// Each fade is added to the list, so lighting the second pedestal does not replace the handle of
// the first.
void NeddPuzzleController::LightPedestal(int index) {
    if (index < 0 || index >= static_cast<int>(PedestalComplete.size())) return;
    pedestalFades.push_back(StartRoutine(PuzzleWindow::FadeAlpha(
        PedestalComplete[static_cast<std::size_t>(index)], 0.0f, 1.0f, PedestalFadeSeconds)));
}

void NeddPuzzleController::OnStart() {
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
    // The second pedestal stays off until CompletePhase1 turns it on.
    SetPedestal(1, false);
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save || !save->CheckPuzzleStatus()) return;
    engine::Log::Info("Puzzle Completed");
    // With the puzzle solved earlier, the item is put out again only if it was not yet taken.
    if (save->CheckItemStatus()) return;
    SetShown(item, true);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
}

void NeddPuzzleController::OpenPuzzle(int index) {
    if (PuzzleWindow::GlassInUse()) return;
    if (!IsBoard(index, "OpenPuzzle")) return;
    // A close still waiting from the previous board would otherwise shut the window just opened.
    closePuzzleRoutine.Stop();
    lastPuzzleOpened = index;
    window.Open([this] { ClosePuzzle(); });
    SetShown(tilesPuzzles[static_cast<std::size_t>(index)], true);
    SetShown(puzzles[static_cast<std::size_t>(index)], true);
    open = true;
}

void NeddPuzzleController::ClosePuzzle() {
    closePuzzleRoutine = StartRoutine(CloseActivePuzzle());
    if (HubHud* hub = HubHud::Current()) hub->HideBigScreenPuzzleInteractionOptions();
}

engine::Routine NeddPuzzleController::CloseActivePuzzle() {
    // lastPuzzleOpened is a public field, so it is checked again before it is used as an index.
    if (lastPuzzleOpened >= 0 && lastPuzzleOpened < static_cast<int>(puzzles.size()) &&
        lastPuzzleOpened < static_cast<int>(tilesPuzzles.size())) {
        SetShown(tilesPuzzles[static_cast<std::size_t>(lastPuzzleOpened)], false);
        SetShown(puzzles[static_cast<std::size_t>(lastPuzzleOpened)], false);
    }
    // Cleared before the wait: IsOpen already answers false while the window is held for another
    // half second.
    open = false;
    co_await engine::WaitForSeconds{CloseSeconds};
    window.Close();
    window.Release();
    HubHud* hub = HubHud::Current();
    UIFader* fader = hub ? hub->GetFadeInGame() : nullptr;
    const engine::ui::Image* image = fader ? fader->uiElement.Get() : nullptr;
    // Fades out only if the fader's image is active in the scene.
    if (image && image->GetObject().ActiveInHierarchy()) fader->FadeOut(CloseSeconds);
}

void NeddPuzzleController::CompletePhase1() {
    engine::Log::Info("Dog board 1 completed");
    SetPedestal(0, false);
    SetPedestal(1, true);
    LightPedestal(0);
    puzzle1Complete = true;
    // Both phases check for completion, so the reward does not depend on which board is finished
    // last.
    CheckIfCompleted();
    ClosePuzzle();
}

void NeddPuzzleController::CompletePhase2() {
    engine::Log::Info("Dog board 2 completed");
    SetPedestal(1, false);
    ClosePuzzle();
    LightPedestal(1);
    puzzle2Complete = true;
    CheckIfCompleted();
    ClosePuzzle();
}

void NeddPuzzleController::CheckIfCompleted() {
    // itemActivated makes this pay out once, however often a phase is completed again.
    if (!puzzle1Complete || !puzzle2Complete || itemActivated) return;
    SavePuzzleController* save = savePuzzleController.Get();
    if (save) save->savePuzzleCompleted();
    TowerRoomStart::PlaySound("LV_Fanfarria_8");
    // Without a save controller the item counts as not taken, so it is shown; if it was taken, the
    // coin appears in its place.
    const bool taken = save && save->CheckItemStatus();
    SetShown(item, !taken);
    SetShown(coin, taken);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
    itemActivated = true;
}

void NeddPuzzleController::OnDeactivate() {
    // Only an open board needs the window closed, but the release is made in either case.
    if (open) window.Close();
    window.Release();
    open = false;
}

void NeddPuzzleController::OnDestroy() {
    PuzzleWindow::ClearCloseListeners();
}
