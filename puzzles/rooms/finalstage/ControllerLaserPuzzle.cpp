/*
 * Opens and closes the beam board, judges it after the goals report, and plays the ending. A
 * report reaches CheckLasers, which starts CheckTokens; that waits for the beams to settle and
 * either rearms one goal or goes on to the fanfare, closes the board and starts ShowBeam. The open
 * flag tells OnDeactivate whether the window still has to be closed.
 */
#include "puzzles/rooms/finalstage/ControllerLaserPuzzle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/unicorn/GoalLaserUnicornPuzzle.h"
#include "puzzles/boards/unicorn/LaserEmitterUnicornPuzzle.h"
#include "puzzles/rooms/finalstage/LaserCheck.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include <vector>

namespace {

// A chain's emitters, lit or not; one gone from the scene counts as dark.
std::vector<bool> Lit(const std::vector<engine::Ref<LaserEmitterUnicornPuzzle>>& chain) {
    std::vector<bool> lit;
    // Adds one entry for each emitter, even a missing one, so that a gap in the chain cannot pass
    // for a shorter chain that is fully lit.
    for (const engine::Ref<LaserEmitterUnicornPuzzle>& emitter : chain)
        lit.push_back(emitter && emitter->IsLit());
    return lit;
}

} // namespace

void ControllerLaserPuzzle::OpenPuzzle() {
    TowerRoomStart::Show(puzzleGo, true);
    TowerRoomStart::Show(puzzleTiles, true);
    TowerRoomStart::Show(pedestal, false);
    // The window is given ClosePuzzle as its callback, so that closing from there also brings the
    // pedestal back and clears the open flag.
    window.Open([this] { ClosePuzzle(); });
    open = true;
}

void ControllerLaserPuzzle::ClosePuzzle() {
    TowerRoomStart::Show(puzzleGo, false);
    TowerRoomStart::Show(puzzleTiles, false);
    TowerRoomStart::Show(pedestal, true);
    window.Close();
    window.Release();
    open = false;
}

void ControllerLaserPuzzle::CheckLasers() {
    tokensRoutine.Stop(); // a newer report restarts the wait
    tokensRoutine = StartRoutine(CheckTokens());
}

engine::Routine ControllerLaserPuzzle::CheckTokens() {
    // Reports at 0 and 0.1 seconds lead to a single judgement, at 0.25 seconds, because the second
    // one restarts the wait.
    co_await engine::WaitForSeconds{SettleSeconds};
    switch (LaserCheck::Judge(Lit(blueLasers), Lit(redLasers))) {
    case LaserCheck::Verdict::RearmBlue:
        if (GoalLaserUnicornPuzzle* goal = blueGoal.Get()) goal->Rearm();
        co_return;
    case LaserCheck::Verdict::RearmRed:
        if (GoalLaserUnicornPuzzle* goal = redGoal.Get()) goal->Rearm();
        co_return;
    case LaserCheck::Verdict::Solved:
        break;
    }
    engine::Log::Info("Laser room: both beams reach their goals");
    co_await engine::WaitForSeconds{FanfareWait};
    TowerRoomStart::PlaySound("LV_Fanfarria_8");
    co_await engine::WaitForSeconds{FanfareWait};
    // The board closes 2.15 seconds after the last report: 0.15 to settle and 1 on each side of
    // the fanfare. The pedestal's fade and the beam sequence then run side by side.
    ClosePuzzle();
    pedestalFade = StartRoutine(PuzzleWindow::FadeAlpha(PedestalComplete, 0.0f, 1.0f, PedestalFadeSeconds));
    beamRoutine = StartRoutine(ShowBeam());
}

engine::Routine ControllerLaserPuzzle::ShowBeam() {
    // ClosePuzzle has just released the window's hold, so it is taken again for the 4 seconds of
    // this sequence.
    window.Hold();
    co_await engine::WaitForSeconds{BeamWait};
    if (engine::LineRenderer* beam = laser.Get()) {
        beam->SetEnabled(true);
        if (engine::Object* view = mirrorHighlightCam.Get()) {
            const engine::Vector3 at = beam->GetObject().transform.Position();
            // The view takes the beam's x and y but keeps its own depth, and is placed before it
            // is shown.
            view->transform.SetPosition({at.x, at.y, CameraDepth});
        }
    }
    TowerRoomStart::Show(mirrorHighlightCam, true);
    engine::Log::Info("Laser room: the beam shows the way on");
    co_await engine::WaitForSeconds{BeamWait};
    TowerRoomStart::Show(mirrorHighlightCam, false);
    window.Release();
}

void ControllerLaserPuzzle::OnDeactivate() {
    // A sequence cut short by the room going must not leave the hero held or the menus away.
    if (open) window.Close();
    // Released even when the board is closed, since ShowBeam holds the hero after the closing.
    window.Release();
    open = false;
    TowerRoomStart::Show(mirrorHighlightCam, false);
}

void ControllerLaserPuzzle::OnDestroy() {
    PuzzleWindow::ClearCloseListeners();
}
