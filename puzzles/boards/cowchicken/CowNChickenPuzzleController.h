#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class CageItemPuzzles;
class Door;
class InteractionSource;
class SavePuzzleController;
class TriggerEventCollisionStay;
class TweenUtilities;

// The cow-and-chicken room: three boards of sliding blocks, each opened from its pedestal. Boards 1
// and 2 open a door each after a short celebration; board 3 pays the caged reward. The final battle
// keeps a copy of the room and opens a random board of it, which the player cannot close.
class CowNChickenPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "cownchickenpuzzle";
    static constexpr float CelebrationSeconds = 3.0f;
    static constexpr float PedestalFadeSeconds = 1.0f;
    static constexpr float RandomCloseSeconds = 0.5f;

    std::vector<engine::Ref<engine::Object>> puzzles;
    std::vector<engine::Ref<engine::Object>> pointers;
    std::vector<engine::Ref<engine::Object>> puzzlesTiles;
    std::vector<engine::Ref<Door>> doors;
    // The pedestals; the first child under each one's parent is its solved marker.
    std::vector<engine::Ref<InteractionSource>> interactionSource;
    std::vector<engine::Ref<TriggerEventCollisionStay>> collidersDetectionPuzzle1;
    std::vector<engine::Ref<TriggerEventCollisionStay>> collidersDetectionPuzzle2;
    std::vector<engine::Ref<TriggerEventCollisionStay>> collidersDetectionPuzzle3;
    engine::Ref<engine::Object> cameraHighlight;
    // The blocks' tweens per board; entry 1 of each is its celebration.
    std::vector<engine::Ref<TweenUtilities>> piecesPuzzle1;
    std::vector<engine::Ref<TweenUtilities>> piecesPuzzle2;
    std::vector<engine::Ref<TweenUtilities>> piecesPuzzle3;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    std::vector<engine::Ref<engine::SpriteRenderer>> PedestalComplete;
    int currentPuzzleOpened = 0;
    engine::RoutineHandle highlightRoutine;
    bool itemActivated = false;
    bool isCelebrating = false;
    bool isPuzzleFinishing = false;
    engine::Event<> eventWhenRandomPuzzleCompleted;
    // Gives a board index in 0..count-1; the game's random source unless a test sets its own.
    std::function<int(int)> drawBoard;

    void OpenPuzzle(int puzzleToOpen);
    void ClosePuzzle();
    void OpenRandomPuzzle();
    void CheckPuzzle1Completed() { CheckBoard(0); }
    void CheckPuzzle2Completed() { CheckBoard(1); }
    void CheckPuzzle3Completed() { CheckBoard(2); }
    void CheckPuzzle1CompletedRandom() { CheckRandomBoard(0); }
    void CheckPuzzle2CompletedRandom() { CheckRandomBoard(1); }
    void CheckPuzzle3CompletedRandom() { CheckRandomBoard(2); }

    bool IsOpen() const { return open; }
    bool HoldsHero() const { return window.HoldsHero(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    bool IsBoard(int board, const char* operation) const;
    bool AllZonesActive(int board) const;
    const std::vector<engine::Ref<TweenUtilities>>* Pieces(int board) const;
    void Celebrate(int board);
    void SwitchPedestalOff(int board);
    void FadePedestal(int board);
    void CheckBoard(int board);
    void CheckRandomBoard(int board);
    void ShowBoard(int board, bool shown);
    engine::Routine CelebrationPhase(int indexDoor);
    engine::Routine HighlightItem();
    engine::Routine CloseRandomPuzzle();

    PuzzleWindow window{HeroKey};
    bool open = false;
    bool randomSolveStarted = false;
    std::vector<engine::RoutineHandle> pedestalFades;
};
