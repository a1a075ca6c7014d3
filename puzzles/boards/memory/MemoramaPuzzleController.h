/*
 * Keeps the scene's references, the progress and the turn flags of the memory boards, together
 * with the one window that boards and hints share. The public calls are thin entries that pass a
 * board index to private methods, where 0, 1 and 2 stand for puzzles 1, 2 and 3. Progress lives in
 * plain members, and the check routines change it after their waits.
 */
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
class MemoramaToken;
class SavePuzzleController;

// The memory room: three boards of face-down tokens, played in order, two picks a turn. A missed
// pair turns the whole board face down again; the third board solved opens the cage. The final
// battle keeps a copy whose third board it plays.
class MemoramaPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "memoramapuzzle";
    // Also the count at which the room is complete. Tokens and Hints switch over exactly three
    // lists, so a change here needs new lists and cases there.
    static constexpr int Boards = 3;
    static constexpr float CheckSeconds = 1.0f;
    static constexpr float BattleCheckSeconds = 2.0f;
    static constexpr float ReleaseDelaySeconds = 0.5f;
    static constexpr float PedestalFadeSeconds = 1.0f;

    std::vector<engine::Ref<engine::Object>> puzzles;
    engine::Ref<engine::Object> canvasPuzzles;
    // One list per board. A token's partner must be in the same list, or the pair always counts as
    // missed.
    std::vector<engine::Ref<MemoramaToken>> tokensPuzzle1, tokensPuzzle2, tokensPuzzle3;
    std::vector<engine::Ref<engine::Object>> puzzle1Hints, puzzle2Hints, puzzle3Hints;
    std::vector<engine::Ref<engine::SpriteRenderer>> pedestal;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    std::vector<engine::Ref<engine::Object>> pointer;
    engine::RoutineHandle checkPuzzleRoutine;
    int currentOpenedPuzzle = 0;
    // Doubles as the index of the only board OpenPuzzle accepts.
    int currentPuzzlesCompleted = 0;
    // True between turns and after a second pick, false after a first one; it does not say whether
    // the picks match.
    bool isPair = true;
    bool openedHint = false;
    // One flag per board, set once its solving has been counted.
    std::vector<bool> isFireEnabled;
    // False while a check waits for its verdict; ClosePuzzle then returns without doing anything.
    bool canClosePuzzle = true;
    engine::Event<> OnPuzzleCompleted;
    // Draws a hint picture in 0..n-1; the scene may give a fixed one.
    std::function<int(int)> drawHint;

    void IsPair();
    void CheckPuzzle1Completed() { StartCheck(0); }
    void CheckPuzzle2Completed() { StartCheck(1); }
    void CheckPuzzle3Completed() { StartCheck(2); }
    void CheckPuzzleRandomCompleted();
    void OpenPuzzle(int index);
    void OpenRandomHintPuzzle1() { OpenHint(0); }
    void OpenRandomHintPuzzle2() { OpenHint(1); }
    void OpenRandomHintPuzzle3() { OpenHint(2); }
    void ClosePuzzle();
    void ForceClosePuzzle();
    void OpenRandomPuzzle();

    bool IsOpen() const { return open; }
    bool HoldsHero() const { return window.HoldsHero(); }
    std::vector<engine::Ref<MemoramaToken>>* Tokens(int board);

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Object>>* Hints(int board);
    bool IsBoard(int board, const char* operation) const;
    void StartCheck(int board);
    void ResetBoard(int board);
    void ShowBoard(int board);
    void OpenHint(int board);
    bool MissedPair(int board);
    bool AllFaceUp(int board);
    void ShowPointers(bool shown);
    engine::Routine Check(int board, engine::RoutineHandle before);
    engine::Routine BattleCheck(engine::RoutineHandle before);
    engine::Routine ReleaseLater();

    PuzzleWindow window{HeroKey};
    // Tells of boards only; a hint on show is marked by openedHint instead.
    bool open = false;
    engine::RoutineSlot releaseRoutine;
    std::vector<engine::RoutineHandle> pedestalFades;
};
