/*
 * Room controller whose lists are matched by index: board n uses puzzles[n], tilesPuzzles[n],
 * pedestals[n] and PedestalComplete[n]. Opening and closing go through the private window, while
 * the completion flags are kept apart from it, so a board can be closed unsolved.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class CageItemPuzzles;
class InteractionSource;
class SavePuzzleController;

// The dog-token room: two boards, the second answering only once the first is solved; both solved
// pay the caged reward.
class NeddPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "neddpuzzle";
    static constexpr float CloseSeconds = 0.5f;
    static constexpr float PedestalFadeSeconds = 1.0f;

    std::vector<engine::Ref<engine::Object>> tilesPuzzles;
    std::vector<engine::Ref<engine::Object>> puzzles;
    std::vector<engine::Ref<InteractionSource>> pedestals;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    engine::Ref<engine::Object> cameraHighlight;
    std::vector<engine::Ref<engine::SpriteRenderer>> PedestalComplete;
    // Set once the reward is paid; from then on CheckIfCompleted returns at once.
    bool itemActivated = false;
    // Written by OpenPuzzle and read by the closing routine to know which board to hide.
    int lastPuzzleOpened = 0;
    engine::RoutineSlot closePuzzleRoutine;
    engine::RoutineSlot highlightRoutine;
    bool puzzle1Complete = false;
    bool puzzle2Complete = false;

    void OpenPuzzle(int index);
    void ClosePuzzle();
    void CompletePhase1();
    void CompletePhase2();
    void CheckIfCompleted();

    // Turns false when closing begins, CloseSeconds before the window is released, so it can
    // differ from HoldsHero.
    bool IsOpen() const { return open; }
    bool HoldsHero() const { return window.HoldsHero(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    bool IsBoard(int index, const char* operation) const;
    void SetPedestal(int index, bool on);
    void LightPedestal(int index);
    engine::Routine CloseActivePuzzle();

    PuzzleWindow window{HeroKey};
    bool open = false;
    std::vector<engine::RoutineHandle> pedestalFades;
};
