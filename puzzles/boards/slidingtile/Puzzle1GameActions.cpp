/*
 * Opens and closes the sliding picture over a room and passes its completion on. ShowPuzzle holds
 * the hero, shuffles an unsolved board and listens for the close action, and HidePuzzle undoes
 * this. When the board reports a win, OnPuzzleCompleted sets puzzleCompleted, and WaitToHide then
 * raises this class's own event and closes. That flag also keeps later openings from shuffling and
 * closings from resetting the board.
 */
#include "puzzles/boards/slidingtile/Puzzle1GameActions.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"
#include "puzzles/boards/slidingtile/Puzzle1Logic.h"

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void Puzzle1GameActions::OnStart() {
    if (!gameData)
        if (HubWorld* hub = HubWorld::Current()) gameData = hub->SharedGameData();
    if (Puzzle1Logic* board = puzzle.Get()) {
        solvedListen = board->PuzzleCompleted.Subscribe([this] { OnPuzzleCompleted(); });
        // The scene's solved layout is the home layout; the board's own start then leaves it be.
        board->SetInitialPositions();
    } else {
        engine::Log::Error("The sliding picture's view has no board");
    }
    Show(darkScreen, false);
    ShowParts(false);
}

void Puzzle1GameActions::OnDestroy() {
    if (HubHud::Current())
        if (InputController* input = Input()) input->ActionClosePuzzle.Clear();
}

InputController* Puzzle1GameActions::Input() const {
    return gameData ? gameData->InputController() : nullptr;
}

void Puzzle1GameActions::ShowParts(bool shown) {
    Show(puzzleContainer, shown);
    Show(focusCamera, shown);
    Show(puzzlePointer, shown);
}

void Puzzle1GameActions::ShowPuzzle() {
    HubHud* hub = HubHud::Current();
    if (hub && HubStory::Current()->IsGlassActive()) return;
    if (SaveData::current().HanzoIsDead != 0) return;
    // Stays set from opening until half a second after closing, so repeated calls in that time do
    // nothing.
    if (isOpening) return;
    isOpening = true;
    showingPuzzle = true;
    ShowParts(true);
    hold.Hold(gameData ? gameData->Player() : nullptr);
    Show(darkScreen, true);
    if (!puzzleCompleted)
        if (Puzzle1Logic* board = puzzle.Get()) board->ShuffleTokens();
    if (hub) {
        hub->DeactivatePauseWindowAndBag();
        Show(hub->GetJoystickCanvas(), true);
    }
    if (InputController* input = Input())
        closeListen = input->ActionClosePuzzle.Subscribe([this] { HidePuzzle(); });
}

void Puzzle1GameActions::HidePuzzle() {
    closeListen.Release();
    if (!puzzleCompleted)
        if (Puzzle1Logic* board = puzzle.Get()) board->Reset();
    ShowParts(false);
    showingPuzzle = false;
    StartRoutine(waitForClose());
    Show(darkScreen, false);
    // After a win the hero is not released here but by waitForClose, half a second later. An
    // unsolved close releases the hold at once.
    if (puzzleCompleted) {
        if (HeroControl* hero = HeroControl::Of(gameData ? gameData->Player() : nullptr))
            hero->DisablePlayerInteraction();
        return;
    }
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    hold.Release();
}

engine::Routine Puzzle1GameActions::waitForClose() {
    co_await engine::WaitForSeconds{CloseGuardSeconds};
    isOpening = false;
    hold.Release();
}

void Puzzle1GameActions::OnPuzzleCompleted() {
    // Lets the fanfare and the delayed close happen once, though the board may report its win
    // again.
    if (puzzleCompleted) return;
    puzzleCompleted = true;
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX("LV_Fanfarria_8");
    StartRoutine(WaitToHide());
}

engine::Routine Puzzle1GameActions::WaitToHide() {
    co_await engine::WaitForSeconds{SolvedPause};
    // The event is raised before hiding, so its listeners run while the picture is still shown.
    PuzzleCompleted.Invoke();
    HidePuzzle();
}

void Puzzle1GameActions::ExternallyComplete() {
    // Set before the board is completed: AutoComplete can raise the board's event, and
    // OnPuzzleCompleted then returns early, with no fanfare, no event to the room and no closing.
    puzzleCompleted = true;
    if (Puzzle1Logic* board = puzzle.Get()) board->AutoComplete();
}
