#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include "puzzles/boards/unicorn/TokensLasers.h"
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class CageItemPuzzles;
class Door;
class GoalLaserUnicornPuzzle;
class SavePuzzleController;

// The unicorn room: laser boards opened from their pedestals. A board is solved when a beam reaches
// its goal with every emitter lit; the first two boards open doors, the third pays the reward.
class UnicornPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "unicornpuzzle";
    static constexpr std::string_view LoopSound = "LV_00_TOWER_LASER_PUZZLE_LOOP";
    static constexpr float CheckWaitSeconds = 0.15f;
    static constexpr float HidePointerSeconds = 0.5f;
    static constexpr float RedBeamSeconds = 1.0f;
    static constexpr float PedestalFadeSeconds = 1.0f;
    static constexpr float StepSeconds = 1.0f; // each wait of the door and reward sequences
    static constexpr float DoorCameraLift = 1.0f;
    static constexpr float CameraZ = -15.0f;
    static constexpr int DoorBoards = 2; // boards 0 and 1 open doors; later boards pay

    engine::Ref<engine::Object> canvasPuzzle;
    engine::Ref<engine::Object> cameraHighlightDoor;
    std::vector<engine::Ref<engine::Object>> puzzles;
    std::vector<engine::Ref<engine::Object>> puzzlesHints;
    std::vector<engine::Ref<engine::Object>> puzzlesTiles;
    std::vector<engine::Ref<engine::Object>> camerasPuzzles;
    std::vector<TokensLasers> tokensPuzzles;
    std::vector<engine::Ref<GoalLaserUnicornPuzzle>> goalPuzzles;
    std::vector<engine::Ref<engine::Object>> pointers;
    std::vector<engine::Ref<engine::SpriteRenderer>> PedestalComplete;
    std::vector<engine::Ref<Door>> doorsToActivate;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<engine::Object> triggerCloseDoors;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    engine::RoutineSlot highlightRoutine;
    engine::RoutineSlot tokensRoutine;
    int currentOpenedPuzzle = 0;
    // A board is solved (with its index): for a hall that pays for several rooms.
    engine::Event<int> BoardSolved;

    void OpenPuzzleWindow(int indexPuzzle);
    void OpenPuzzleHint(int indexPuzzle);
    void ClosePuzzleWindow();
    // Bound to the open board's goal.
    void CheckCurrentPuzzleCompleted();
    void ResetDoors();

    bool IsOpen() const { return open; }
    bool HoldsHero() const { return window.HoldsHero(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    bool IsBoard(int index, const char* operation) const;
    void ShowBoardParts(int index, bool shown);
    engine::Routine CheckBoard(int board);
    engine::Routine HighlightDoor(int board);
    engine::Routine Reward();

    PuzzleWindow window{HeroKey};
    bool open = false;
    engine::RoutineSlot pedestalFade;
};
