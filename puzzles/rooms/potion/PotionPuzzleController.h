#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include "puzzles/rooms/potion/PotionBoards.h"
#include <array>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class CageItemPuzzles;
class Door;
class SavePuzzleController;
class WaterSimulation;

// The alchemist's room: three pipe boards opened from their pedestals. Flasks that fill report here;
// a board with enough full flasks lights its pedestal, the first two open the door to the third, and
// all three pay the room.
class PotionPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "potionpuzzle";
    static constexpr std::string_view FinishSound = "LV_00_ZAD_COINS";
    static constexpr float ReleaseSeconds = 0.5f;
    static constexpr float FinishSeconds = 2.0f;
    static constexpr float PedestalFadeSeconds = 1.0f;
    static constexpr float RewardSeconds = 1.0f;

    std::vector<engine::Ref<engine::Object>> puzzles;       // each board's playable view
    std::vector<engine::Ref<engine::Object>> puzzlesGhosts; // a second view of each board
    std::vector<engine::Ref<engine::Object>> puzzlesTiles;  // each board's backdrop
    engine::Ref<Door> doorTo3rdPuzzle;
    std::vector<engine::Ref<WaterSimulation>> waterSims;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<engine::Object> floorToExit;
    engine::Ref<engine::Object> colliderFloorToExit;
    int puzzle1WaterDropsRequired = 1;
    int puzzle2WaterDropsRequired = 2;
    int puzzle3WaterDropsRequired = 3;
    std::vector<engine::Ref<engine::SpriteRenderer>> PedestalComplete;

    void OpenPuzzle(int index);
    void OpenGhostPuzzle(int index);
    void ClosePuzzle();
    // A flask of board `puzzle` at place `section` is full.
    void LiquidInPotion(int puzzle, int section);
    void WaterArrivedToTube1Puzzle1() { LiquidInPotion(1, 1); }
    void WaterArrivedToTube1Puzzle2() { LiquidInPotion(2, 1); }
    void WaterArrivedToTube2Puzzle2() { LiquidInPotion(2, 2); }
    void WaterArrivedToTube1Puzzle3() { LiquidInPotion(3, 1); }
    void WaterArrivedToTube2Puzzle3() { LiquidInPotion(3, 2); }
    void WaterArrivedToTube3Puzzle3() { LiquidInPotion(3, 3); }
    void CheckPuzzle1Completed() { CheckCompleted(0); }
    void CheckPuzzle2Completed() { CheckCompleted(1); }
    void CheckPuzzle3Completed() { CheckCompleted(2); }
    void ParticlesArrived();

    bool isPuzzle1Completed() const { return boards.Done(0); }
    bool isPuzzle2Completed() const { return boards.Done(1); }
    bool isPuzzle3Completed() const { return boards.Done(2); }
    int WaterDropsCount(int board) const { return boards.Reports(board); }
    int CurrentOpenedPuzzle() const { return currentOpenedPuzzle; }
    bool CanClosePuzzle() const { return canClosePuzzle; }
    bool HoldsHero() const { return window.HoldsHero(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    bool IsBoard(int index, const char* operation) const;
    void StopWater();
    void ShowOnly(int index, const std::vector<engine::Ref<engine::Object>>& views);
    void Open(int index, const std::vector<engine::Ref<engine::Object>>& views);
    void BoardDone(int board);
    void CheckCompleted(int board);
    engine::Routine FinishPuzzle();
    engine::Routine ReleaseLater();

    PuzzleWindow window{HeroKey};
    PotionBoards boards;
    int currentOpenedPuzzle = 0;
    bool canClosePuzzle = false;
    bool viewOpen = false; // a view shows and the menus are the board's
    engine::RoutineSlot resumePlayerActionsRoutine;
    std::array<engine::RoutineSlot, PotionBoards::Boards> pedestalFades;
};
