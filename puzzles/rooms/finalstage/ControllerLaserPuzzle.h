#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include <string_view>
#include <vector>

namespace engine {
class LineRenderer;
class SpriteRenderer;
} // namespace engine
class GoalLaserUnicornPuzzle;
class LaserEmitterUnicornPuzzle;

// The final stage's laser room: a board of two beam chains, blue and red, opened from the pedestal.
// Once every emitter of both chains is lit the fanfare plays, the pedestal lights up and the room's
// beam shows, which opens the way on. Nothing is saved: a new visit plays the board again.
class ControllerLaserPuzzle final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "controllerlaser";
    static constexpr float SettleSeconds = 0.15f; // beams that just arrived may still go out
    static constexpr float FanfareWait = 1.0f;    // before the fanfare and after it
    static constexpr float PedestalFadeSeconds = 1.0f;
    static constexpr float BeamWait = 2.0f;
    static constexpr float CameraDepth = -15.0f;

    engine::Ref<engine::Object> puzzleGo;
    engine::Ref<engine::Object> puzzleTiles;
    std::vector<engine::Ref<LaserEmitterUnicornPuzzle>> redLasers;
    std::vector<engine::Ref<LaserEmitterUnicornPuzzle>> blueLasers;
    engine::Ref<GoalLaserUnicornPuzzle> redGoal;
    engine::Ref<GoalLaserUnicornPuzzle> blueGoal;
    engine::Ref<engine::SpriteRenderer> PedestalComplete;
    engine::Ref<engine::LineRenderer> laser;
    engine::Ref<engine::Object> mirrorHighlightCam;
    engine::Ref<engine::Object> pedestal;
    engine::RoutineSlot tokensRoutine;

    void OpenPuzzle();
    void ClosePuzzle();
    // Bound to both goals' reports: the board is judged once its beams have settled.
    void CheckLasers();

    bool IsOpen() const { return open; }
    bool HoldsHero() const { return window.HoldsHero(); }

protected:
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine CheckTokens();
    engine::Routine ShowBeam();

    PuzzleWindow window{HeroKey};
    engine::RoutineSlot pedestalFade;
    engine::RoutineSlot beamRoutine;
    bool open = false;
};
