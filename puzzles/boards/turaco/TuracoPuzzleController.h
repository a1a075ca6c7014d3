#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include "puzzles/boards/turaco/TuracoRules.h"
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class CageItemPuzzles;
class Door;
class SavePuzzleController;
class TuracoMovement;

// The turaco room: bird-path boards opened from their pedestals. The board the room waits for opens
// its door when solved; the room is paid after the door of its second-to-last board.
class TuracoPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "turacopuzzle";
    static constexpr float ReleaseSeconds = 0.5f;
    static constexpr float CelebrationSeconds = 2.0f;
    static constexpr float CelebrationTurn = 25.0f;
    static constexpr float DoorWaitSeconds = 1.0f;
    static constexpr float CameraZ = -15.0f;
    static constexpr float PedestalFadeSeconds = 1.0f;
    static constexpr float ExtraPedestalWaitSeconds = 2.0f;
    static constexpr float ExtraPedestalStep = 0.006f; // per frame

    // Raised when the board the room waits for is solved; nothing in the tower listens.
    static engine::Event<> OnPuzzleFinished;

    engine::Ref<TuracoMovement> turaco;
    engine::Ref<engine::Object> cameraHighlightDoor;
    engine::Ref<engine::Object> canvasPuzzle; // the view laid over the open board
    std::vector<engine::Ref<engine::Object>> puzzles;
    std::vector<engine::Ref<engine::Object>> puzzlesHints;
    std::vector<engine::Ref<engine::Object>> finalTokenPuzzle;
    std::vector<engine::Ref<engine::Object>> pointers;
    std::vector<engine::Ref<Door>> doorsToActivate;
    int indexCurrentPuzzle = 0;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<engine::Object> hintItem;
    engine::Ref<engine::SpriteRenderer> extraPedestal;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    std::vector<engine::Ref<engine::SpriteRenderer>> PedestalComplete;
    engine::RoutineHandle highlightRoutine; // the last highlight started; each runs to its end
    int currentOpenedPuzzle = 0;
    float lerpAmount = 0.0f;
    // A board that counted is solved (with its index): for a hall that pays for several rooms.
    engine::Event<int> BoardSolved;

    void OpenPuzzleWindow(int indexPuzzle);
    void OpenPuzzleHint(int indexPuzzle);
    void ClosePuzzleWindow();
    // Bound to the bird's landing on the final token.
    void FinishPuzzle();
    void FadeInExtraPedestal();

    bool IsOpen() const { return open; }
    bool HoldsHero() const { return window.HoldsHero(); }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    bool IsBoard(int index, const char* operation) const;
    void ShowAt(const engine::Ref<engine::Object>& board);
    void HideBoards();
    engine::Routine ReleaseLater();
    engine::Routine Celebrate();
    engine::Routine HighlightDoor(int board);
    engine::Routine HighlightPedestal();
    void RoomCompleted();

    PuzzleWindow window{HeroKey, PuzzleWindow::Menus::MainCanvas};
    TuracoProgress progress;
    bool open = false;
    engine::RoutineSlot release;
    engine::RoutineSlot celebration;
    engine::RoutineSlot pedestalFade;
};
