#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include "puzzles/rooms/bear/BearRunes.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine
class BearPuzzleEyes;
class PuzzleCombinationsLogic;
class SavePuzzleController;
class ZadClone;

// The bear room: each visit draws a new rune combination and shows it as clue pictures over the
// room's sections, the third only once both statue eyes are lit; the rune window at the plates
// takes the combination, and the right one saves the room and shows its reward.
class BearPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "bearpuzzle";
    static constexpr float CloseDelay = 0.5f;
    static constexpr float HeroDelay = 0.5f;
    static constexpr std::size_t ThirdClue = 2;

    std::vector<engine::Ref<engine::Object>> camerasPuzzle;
    std::vector<engine::Vector3> restartPos;
    std::vector<engine::Ref<engine::SpriteRenderer>> cluesPuzzles;
    engine::Ref<ZadClone> zadClone;
    std::string humoTemplate;
    engine::Ref<engine::Object> puzzleCombination;
    engine::Ref<PuzzleCombinationsLogic> puzzleCombinationsLogic;
    engine::Ref<engine::Object> blocker;
    engine::Ref<engine::Object> cameraPuzzleCombination;
    std::vector<std::shared_ptr<engine::Sprite>> hintSolutions;
    engine::Ref<engine::Object> redFloor;
    engine::Ref<engine::Object> greenFloor;
    engine::Ref<engine::Object> collidersNormalFloor;
    engine::Ref<engine::Object> collidersRedFloor;
    engine::Ref<engine::Object> collidersGreenFloor;
    engine::Ref<BearPuzzleEyes> rightEye;
    engine::Ref<BearPuzzleEyes> leftEye;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> player; // the hero's object, from the registry after the start
    engine::RoutineSlot closePCWindow;
    int currentCameraIndex = 0;

    void OpenPuzzleCombination();
    void ClosePuzzleCombination();
    void ActivatePuzzleCamera(int section);
    void ActivateRedFloor();
    void ActivateGreenFloor();
    void RestartPlayerToPos();
    void RestartClone();

    bool WindowOpen() const;
    bool Solved() const { return solved; }

protected:
    void OnActivate() override;
    void OnStart() override;
    void OnDeactivate() override;

private:
    void FinishedPuzzleCombination();
    void CheckTwoEyesActive();
    void ShowWindow(bool shown);
    void ShowFloor(BearRunes::Floor floor);
    void Puff(engine::Vector3 at);
    void ForceWin();
    engine::Routine TakeHero();
    engine::Routine CloseWindow();

    BearRunes rules;
    PuzzleWindow window{HeroKey};
    engine::RoutineSlot heroRoutine;
    engine::Subscription completed;
    engine::Subscription rightEyeOn;
    engine::Subscription leftEyeOn;
    bool solved = false;
};
