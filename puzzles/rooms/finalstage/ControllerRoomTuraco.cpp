/*
 * Opens and closes the bird's board, and on success closes it for good measure before revealing
 * the mirror. The window holds the hero, and its close callback leads back to ClosePuzzle.
 * FinishPuzzle must close the board first, because closing releases the hold that HighlightMirror
 * then takes again.
 */
#include "puzzles/rooms/finalstage/ControllerRoomTuraco.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/rooms/finalstage/TeleportFloorMinidungeon.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include <cstddef>

void ControllerRoomTuraco::OpenPuzzle() {
    TowerRoomStart::Show(puzzle, true);
    window.Open([this] { ClosePuzzle(); });
    open = true;
}

void ControllerRoomTuraco::ClosePuzzle() {
    TowerRoomStart::Show(puzzle, false);
    window.Close();
    window.Release();
    open = false;
}

void ControllerRoomTuraco::FinishPuzzle() {
    ClosePuzzle();
    TowerRoomStart::Show(turaco, false);
    pedestalFade = StartRoutine(PuzzleWindow::FadeAlpha(PedestalComplete, 0.0f, 1.0f, PedestalFadeSeconds));
    TowerRoomStart::Show(interactionSourcePedestal, false);
    engine::Log::Info("Bird room: the bird is home");
    highlightRoutine = StartRoutine(HighlightMirror());
}

void ControllerRoomTuraco::UnlockPath() {
    TowerRoomStart::Show(pathLocked, false);
    TowerRoomStart::Show(pathUnlocked, true);
}

void ControllerRoomTuraco::ResetPlayerLeft() {
    SendBack(posToResetZadLeft);
}

void ControllerRoomTuraco::ResetPlayerRight() {
    SendBack(posToResetZadRight);
}

// Shares the teleport plate's steps, with the log line turned off.
void ControllerRoomTuraco::SendBack(engine::Vector2 to) {
    TeleportFloorMinidungeon::SendHero(GetRuntime(), {to.x, to.y, 0.0f}, templateSmoke, false);
}

// The collider comes on only after the fade has ended, so the mirror cannot be used half shown.
// The hold lasts through both 2 second waits and the fade between them.
engine::Routine ControllerRoomTuraco::HighlightMirror() {
    window.Hold();
    co_await engine::WaitForSeconds{MirrorWait};
    TowerRoomStart::Show(mirror, true);
    co_await fade.Reveal(mirrorHighlightCam, mirror, mirrorSpriteRenderers, MirrorCameraDepth);
    TowerRoomStart::Show(mirrorCollider, true);
    engine::Log::Info("Bird room: the mirror stands open");
    co_await engine::WaitForSeconds{MirrorWait};
    TowerRoomStart::Show(mirrorHighlightCam, false);
    window.Release();
}

// The hold is released even with the board closed, since HighlightMirror holds the hero while
// `open` is false.
void ControllerRoomTuraco::OnDeactivate() {
    if (open) window.Close();
    window.Release();
    open = false;
    TowerRoomStart::Show(mirrorHighlightCam, false);
}

void ControllerRoomTuraco::OnDestroy() {
    PuzzleWindow::ClearCloseListeners();
}
