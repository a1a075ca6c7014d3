/*
 * Opens and closes the rune lock, shows the wall clues while the golden glass is open, and plays
 * the ending. The lock's PuzzleCompleted event starts FinishPuzzle, which closes the board and
 * shows the beam while the pedestal fades in beside it. The subscriptions made in OnStart last
 * until OnDestroy.
 */
#include "puzzles/rooms/finalstage/ControllerRoomB.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HubStory.h"
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"

void ControllerRoomB::OnStart() {
    // Without a hub the clues are not tied to the glass, but the lock can still be solved.
    if (HubStory* hub = HubStory::Current()) {
        glassOpened = hub->GetGoldenGlassOpened().Subscribe([this] { ActivateClues(); });
        glassClosed = hub->GetGoldenGlassClosed().Subscribe([this] { DeactivateClues(); });
    }
    if (PuzzleCombinationsLogic* logic = puzzleLogic.Get())
        solved = logic->PuzzleCompleted.Subscribe([this] { PuzzleCompleted(); });
}

void ControllerRoomB::OpenPuzzle() {
    TowerRoomStart::Show(pointer, true);
    TowerRoomStart::Show(puzzle, true);
    TowerRoomStart::Show(canvasPuzzle, true);
    window.Open([this] { ClosePuzzle(); });
    open = true;
}

void ControllerRoomB::ClosePuzzle() {
    TowerRoomStart::Show(pointer, false);
    TowerRoomStart::Show(puzzle, false);
    TowerRoomStart::Show(canvasPuzzle, false);
    window.Close();
    window.Release();
    open = false;
}

void ControllerRoomB::ActivateClues() {
    TowerRoomStart::Show(clues, true);
}

void ControllerRoomB::DeactivateClues() {
    TowerRoomStart::Show(clues, false);
}

void ControllerRoomB::PuzzleCompleted() {
    finishRoutine = StartRoutine(FinishPuzzle());
    engine::Log::Info("Puzzle Completed");
    pedestalFade = StartRoutine(PuzzleWindow::FadeAlpha(PedestalComplete, 0.0f, 1.0f, PedestalFadeSeconds));
}

engine::Routine ControllerRoomB::FinishPuzzle() {
    // Holds the hero during the second in which the solved lock stays on screen.
    window.Hold();
    co_await engine::WaitForSeconds{CloseWait};
    ClosePuzzle();
    // ClosePuzzle released the hold, so it is taken again; otherwise the hero would be free while
    // the view is on the beam.
    window.Hold();
    if (engine::Object* view = vCamHighlight.Get()) {
        if (const engine::LineRenderer* beam = laser.Get()) {
            const engine::Vector3 at = beam->GetObject().transform.Position();
            view->transform.SetPosition({at.x, at.y, CameraDepth});
        }
        // The view is shown only after it has been moved to the beam. Counted from the solve, it
        // appears at 1 second, the beam lights at 3 and the view goes away at 5.
        view->SetActive(true);
    }
    co_await engine::WaitForSeconds{BeamWait};
    if (engine::LineRenderer* beam = laser.Get()) beam->SetEnabled(true);
    engine::Log::Info("Rune room: the beam shows the way on");
    co_await engine::WaitForSeconds{BeamWait};
    TowerRoomStart::Show(vCamHighlight, false);
    window.Release();
}

void ControllerRoomB::OnDeactivate() {
    if (open) window.Close();
    // Needed even with the lock closed, as FinishPuzzle holds the hero past the closing.
    window.Release();
    open = false;
    TowerRoomStart::Show(vCamHighlight, false);
}

void ControllerRoomB::OnDestroy() {
    // The handlers capture this, so they must not outlive the component.
    glassOpened.Release();
    glassClosed.Release();
    solved.Release();
    PuzzleWindow::ClearCloseListeners();
}
