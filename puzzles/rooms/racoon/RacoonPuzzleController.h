#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/racoon/RacoonRoom.h"
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Animator;
class Object;
} // namespace engine
class BallPuzzleController;
class Chalice;
class DialogController;
class DialogObject;
class Door;
class LineRendererDrawer;
class WayPoint;

// The racoon room: three towers whose ball puzzles light their fire bowls and draw lines on the
// floor; the first solve opens the other two towers, the third breaks the statue the racoon is
// trapped in. The room keeps its own floor record.
class RacoonPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "racoonpuzzle";
    static constexpr float OpenSeconds = 1.0f;
    static constexpr float StepSeconds = 1.0f;

    int RoomIndex = 0;
    std::vector<engine::Ref<Chalice>> PuzzleTowers;
    std::vector<engine::Ref<engine::Object>> PuzzleTowersInteractables;
    std::vector<engine::Ref<engine::Object>> Puzzles;
    std::vector<engine::Ref<LineRendererDrawer>> Lines;
    engine::Ref<engine::Object> StatueAnimated;
    engine::Ref<engine::Object> StaticStatue;
    engine::Ref<engine::Object> masckedStatue;
    engine::Ref<engine::Object> cameraShaking;
    engine::Ref<engine::Object> cameraStatic;
    engine::Ref<engine::Animator> statueAnimation;
    engine::Ref<engine::Object> npcTrapped;
    engine::Ref<WayPoint> pathToTalk;
    engine::Ref<WayPoint> pathToExit;
    engine::Ref<Door> roomDoor;
    engine::Ref<DialogController> dialogNPC;
    std::shared_ptr<DialogObject> dialog;
    std::string questName = "RacoonPuzzle";

    void GoToPuzzleOne() { GoToPuzzle(0); }
    void GoToPuzzleTwo() { GoToPuzzle(1); }
    void GoToPuzzleThree() { GoToPuzzle(2); }
    void ExitPuzzle();
    void ExitPuzzleDone();
    void CheckPuzzle(int index);

    bool RacconStatueDestroyed() const { return room.StatueDestroyed(); }
    // The open ball puzzle's index, or none.
    std::optional<int> OpenPuzzle() const {
        return curretPuzzle ? std::optional<int>(currentPuzzleIndex) : std::nullopt;
    }
    bool IsLeaving() const { return leaving.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    void GoToPuzzle(int index);
    engine::Routine OpenSequence(int index);
    engine::Routine LeaveSequence(bool solved);
    engine::Routine BreackStatue();
    engine::Routine DrawAllLines();
    void ShowTower(int index, bool shown);
    void DrawLine(int index);
    void StopListening();

    RacoonRoom room{false};
    BallPuzzleController* Puzzle(int index) const;
    engine::Ref<BallPuzzleController> curretPuzzle;
    int currentPuzzleIndex = 0;
    HeroHold hold{HeroKey}; // one for the ball windows and the statue: Zad goes free when both are done
    engine::Subscription exitAction;
    engine::Subscription exitWindow;
    engine::RoutineHandle opening;
    engine::RoutineHandle leaving;
    engine::RoutineHandle statue;
};
