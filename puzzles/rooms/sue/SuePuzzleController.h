#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/sue/SueBeams.h"
#include <string_view>
#include <vector>

class CageItemPuzzles;
class Door;
class SavePuzzleController;
class StatueSuePuzzle;

// Sue's room of lights and statues in three parts: the first statue holds the first door open, the
// second the second, and every statue of the last part satisfied at once solves the room.
class SuePuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "suepuzzle";
    static constexpr float CheckDelay = 0.5f;
    static constexpr float RewardPause = 1.0f;
    static constexpr float CagePause = 2.0f;

    engine::Ref<engine::Object> cameraPuzzle1;
    engine::Ref<Door> doorPuzzle1;
    engine::Ref<StatueSuePuzzle> statuePuzzle1;
    engine::Ref<engine::Object> cameraPuzzle2;
    engine::Ref<Door> doorPuzzle2;
    engine::Ref<StatueSuePuzzle> statuePuzzle2;
    engine::Ref<engine::Object> cameraPuzzle3;
    std::vector<engine::Ref<StatueSuePuzzle>> statuesPuzzle3;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> cameraHighlight;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    engine::RoutineHandle highlightRoutine;
    engine::RoutineHandle checkPuzzleRoutine; // the last check started; earlier ones run on
    bool isFisrtDoorActive = false;
    bool isSecondDoorActive = false;
    bool alreadyCompleted = false;

    void CheckFirstPuzzleCompleted();
    void CheckSecondPuzzleCompleted();
    void CheckThirdPuzzleCompleted();
    void TurnCameraPuzzle1();
    void TurnCameraPuzzle2();
    void TurnCameraPuzzle3();

    bool Rewarding() const { return highlightRoutine.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine CheckDoor(engine::Ref<StatueSuePuzzle> statue, engine::Ref<Door> door, bool* doorOpen);
    engine::Routine CheckThird();
    engine::Routine Reward();
    void ShowCamera(int part);

    SueParts parts;
    HeroHold hold{HeroKey};
};
