#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include <string_view>

namespace engine {
class LineRenderer;
class SpriteRenderer;
} // namespace engine
class PuzzleCombinationsLogic;

// The final stage's rune room: a rune lock opened from the pedestal, its combination drawn on the
// walls where only the golden magnifying glass shows it. The lock opened, the pedestal lights up
// and the room's beam shows, which opens the way on. Nothing is saved.
class ControllerRoomB final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "controllerroomb";
    static constexpr float CloseWait = 1.0f;
    static constexpr float BeamWait = 2.0f;
    static constexpr float PedestalFadeSeconds = 1.0f;
    static constexpr float CameraDepth = -10.0f;

    engine::Ref<engine::Object> puzzle;
    engine::Ref<engine::Object> pointer;
    engine::Ref<engine::Object> canvasPuzzle;
    engine::Ref<engine::Object> clues;
    engine::Ref<engine::LineRenderer> laser;
    engine::Ref<engine::Object> vCamHighlight;
    engine::Ref<PuzzleCombinationsLogic> puzzleLogic;
    engine::Ref<engine::SpriteRenderer> PedestalComplete;

    void OpenPuzzle();
    void ClosePuzzle();
    void ActivateClues();
    void DeactivateClues();
    // Bound to the lock's solve.
    void PuzzleCompleted();

    bool IsOpen() const { return open; }
    bool HoldsHero() const { return window.HoldsHero(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine FinishPuzzle();

    PuzzleWindow window{HeroKey};
    engine::Subscription glassOpened;
    engine::Subscription glassClosed;
    engine::Subscription solved;
    engine::RoutineSlot pedestalFade;
    engine::RoutineSlot finishRoutine;
    bool open = false;
};
