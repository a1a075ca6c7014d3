/*
 * Declares the room's controller, which ties together three kinds of state: the window that holds
 * the hero, the progress that counts solves, and the scene references it shows and hides. The
 * public calls take a board index that means the same board in puzzles, puzzlePieces, pointers and
 * PedestalComplete, so those lists must keep one order.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include "puzzles/boards/tangram/PuzzlePieces.h"
#include "puzzles/boards/tangram/TangramProgress.h"
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class CageItemPuzzles;
class Door;
class SavePuzzleController;

// The tangram room: seven boards, each opened from its pedestal in the big-screen window. The third
// board solved opens the room's door, the sixth shows the extra pedestal and the seventh pays the
// caged reward. The final battle keeps a copy of it whose boards it opens at random.
class TangramPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "tangrampuzzle";
    static constexpr float BoardCameraDrop = 0.3f;
    static constexpr float BoardCameraZ = -30.0f;
    static constexpr float DoorCameraZ = -10.0f;
    static constexpr float PedestalCameraZ = -15.0f;
    static constexpr float PedestalFadeSeconds = 1.0f;
    static constexpr float DoorWaitSeconds = 1.0f;
    static constexpr float DoorShownSeconds = 2.0f;
    static constexpr float ExtraPedestalWaitSeconds = 2.0f;
    // Added to lerpAmount, which runs from 0 to 1.
    static constexpr float ExtraPedestalStep = 0.003f; // per frame
    static constexpr int RandomBoards = 3;

    engine::Ref<engine::Object> cameraHighlight;
    engine::Ref<Door> door;
    engine::Ref<engine::SpriteRenderer> extraPedestal;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    // Its size sets how many boards exist; the lists below are range-checked against their own
    // sizes.
    std::vector<engine::Ref<engine::Object>> puzzles;
    std::vector<PuzzlePieces> puzzlePieces;
    std::vector<engine::Ref<engine::Object>> pointers;
    std::vector<engine::Ref<engine::SpriteRenderer>> PedestalComplete;

    // Also the board ClosePuzzle hides, so it must be set before a board is shown.
    int currentPuzzleOpened = 0;
    int numberOfPuzzlesCompleted = 0;
    // The pedestal fade's progress, kept here rather than in the routine, so it is not reset when
    // the routine starts.
    float lerpAmount = 0.0f;
    bool isDoorOpened = false;
    // Used by both the door scene and the pedestal scene.
    engine::RoutineSlot highlightRoutine;
    engine::Event<> eventWhenRandomPuzzleCompleted;
    // False from the solve that opens the door until that scene ends.
    bool canMakePuzzle = true;

    void OpenPuzzle(int indexPuzzle);
    void ClosePuzzle();
    void CheckPuzzleCompleted(int indexPuzzle);
    void OpenRandomPuzzle();
    void CheckRandomPuzzleCompleted(int indexPuzzle);
    void FadeInExtraPedestal();

    bool IsOpen() const { return open; }
    const TangramProgress& Progress() const { return progress; }
    bool HoldsHero() const { return window.HoldsHero(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    bool IsBoard(int index, const char* operation) const;
    bool BoardInPlace(int index) const;
    void ShowBoard(int index, float cameraDrop);
    engine::Routine OpenDoor();
    engine::Routine HighlightPedestal();
    void PlaceCamera(engine::Vector3 at, float z) const;
    void ShowReward();

    PuzzleWindow window{HeroKey};
    TangramProgress progress;
    // True from ShowBoard to ClosePuzzle or deactivation; the scenes leave it false.
    bool open = false;
    // Separate from highlightRoutine, because one solve can start a pedestal fade and a scene
    // together.
    engine::RoutineSlot pedestalFade;
};
