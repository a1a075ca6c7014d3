#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "puzzles/rooms/duck/DuckMaze.h"
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
namespace ui {
class CanvasGroup;
}
} // namespace engine
class SavePuzzleController;

// The duck maze: one water room shown again and again. Each exit fades the screen, puts Zad at the
// opposite entrance and dresses the room for the next step; only the authored order of exits leads
// to the final room, any other goes back to the start. Lilies drifting towards the exit that leads on
// and a marker at it show the way; a wave and two splashes follow Zad through the water.
class DuckPuzzleController final : public engine::Component {
public:
    std::vector<SidesDuckPuzzle> dirToCompletePuzzle;
    engine::Ref<engine::Object> roomPuzzle;
    engine::Ref<engine::Object> roomFinal;
    engine::Ref<engine::Object> zad; // taken on start
    engine::Vector2 zadStartPos;
    engine::Ref<engine::Object> wave;
    engine::Ref<engine::ParticleSystem> splashLeft;
    engine::Ref<engine::ParticleSystem> splashRight;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    // Each with a TweenUtilities whose first tween moves it.
    std::vector<engine::Ref<engine::Object>> leaves;
    float leavesDurationToReachDoor = 6.0f;
    engine::Vector2 leafMinPos, leafMaxPos;
    engine::Ref<engine::Object> hint;
    engine::Vector2 leftPos, rightPos, upPos, downPos;
    engine::Ref<engine::Object> downDoorPuzzle;
    engine::Ref<engine::Object> gateExitPuzzle;
    engine::Ref<engine::ui::CanvasGroup> canvasLoadingScreen;
    float transitionDuration = 1.0f;
    engine::Ref<SavePuzzleController> savePuzzleController;

    // Raised by an exit with where Zad enters the next room and which exit it was.
    void ChangeRoom(engine::Vector2 newZadPos, SidesDuckPuzzle sideTrigger);
    // Dresses the room for the current step, or shows the final room once the order is complete.
    void PlaceHintAndWaterLillies();
    // Covering (false) ends by moving Zad, dressing the room and uncovering (true).
    void FadeImage(bool fadeAway);

    int currentRoom() const { return maze.CurrentRoom(); }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    engine::Routine Cover();
    engine::Routine Uncover();
    void FirstRoomState();
    void ShowFinalRoom();
    void PlaceHero() const;
    void SetCover(float alpha, bool shown) const;
    engine::Vector2 MarkerOf(SidesDuckPuzzle side) const;

    DuckMaze maze;
    engine::RoutineSlot cover;
    engine::RoutineSlot uncover;
};
