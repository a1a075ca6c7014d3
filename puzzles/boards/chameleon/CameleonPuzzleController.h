#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/Enums.h"
#include "puzzles/boards/chameleon/ChameleonRules.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class CageItemPuzzles;
class ColorRotationController;
class GameData;
class SavePuzzleController;

// The chameleon room: two boards of coloured rings turned by colour buttons; a board is solved
// when every ring stands at 0 degrees, and both boards pay the reward. The final battle's copy has a
// purple ring on each board and reports a solve instead.
class CameleonPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "chameleonpuzzle";
    static constexpr float ButtonLockSeconds = 0.5f;
    static constexpr float ReleaseSeconds = 0.5f;
    static constexpr float CelebrationSeconds = 1.5f;
    static constexpr float RewardWaitSeconds = 2.0f;
    static constexpr float PedestalFadeSeconds = 1.0f;

    bool check4Pieces = false;
    std::vector<engine::Ref<ColorRotationController>> greenPieces;
    std::vector<engine::Ref<ColorRotationController>> redPieces;
    std::vector<engine::Ref<ColorRotationController>> bluePieces;
    std::vector<engine::Ref<ColorRotationController>> purplePieces;
    std::vector<engine::Ref<engine::Object>> puzzles;
    std::vector<engine::Ref<engine::Object>> puzzlesHints;
    engine::Ref<engine::Object> punteroPuzzle;
    std::shared_ptr<GameData> gameData;
    std::vector<engine::Ref<engine::SpriteRenderer>> PedestalComplete;
    int puzzleIndex = 0;
    bool showingWindow = false;
    bool puzzleOneDone = false;
    bool puzzleTwoDone = false;
    engine::Ref<engine::Object> CameraPizzleone;
    engine::Ref<engine::Object> CameraPizzleTwo;
    engine::Ref<engine::Object> interactablePuzzleOne;
    engine::Ref<engine::Object> interactablePuzzleTwo;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    engine::RoutineSlot checkPuzzleRoutine;
    bool waiting = false;
    engine::Event<> OnPuzzleCompleted;
    // A board is solved in the room (with its index): for a hall that pays for several rooms.
    engine::Event<int> BoardSolved;

    // The colour buttons: 0 green, 1 red, 2 blue, 3 the fourth.
    void RotateInspector(int colorOfButon);
    void RotatePice(Enums::ColorsPuzzleRotation colorOfButon);
    void CheckPuzzleOne();
    void OpenPuzzle(int index);
    void OpenHintPuzzle(int index);
    void ClosePuzzle();
    void OpenRandomPuzzle();
    void ReleaseItem();

    bool HoldsHero() const { return window.HoldsHero(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    bool IsBoard(int index, const char* operation) const;
    ColorRotationController* Ring(const std::vector<engine::Ref<ColorRotationController>>& rings,
                                  int board) const;
    bool BoardRight(int board) const;
    void ShowBoard(int index);
    engine::Routine Unlock();
    engine::Routine ReleaseLater();
    engine::Routine CheckBoard(int board);
    engine::Routine Reward();

    PuzzleWindow window{HeroKey};
    ChameleonProgress progress;
    engine::RoutineSlot lock;
    engine::RoutineSlot release;
    engine::RoutineSlot reward;
    engine::RoutineSlot pedestalFade;
};
