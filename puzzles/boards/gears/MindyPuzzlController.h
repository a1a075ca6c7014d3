#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
class GameData;
class MindySnapController;
class RotatingGearsController;
class SavePuzzleController;

// The gears room: one board of gears in a row of slots. Two buttons turn every gear a step, each
// step set by the size of the gear it meshes with; with every gear at 0 the room is solved and its
// reward shown under a camera.
class MindyPuzzlController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "mindypuzzle";
    static constexpr float LockSeconds = 0.5f;
    static constexpr float ReleaseDelaySeconds = 0.5f;
    static constexpr float HighlightZ = -15.0f;

    std::vector<engine::Ref<RotatingGearsController>> gears;
    engine::Ref<MindySnapController> gearsPositions;
    engine::Ref<engine::Object> Puzzle;
    engine::Ref<engine::Object> punteroPuzzle;
    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::Object> interactablePuzzleOne;
    engine::Ref<engine::Object> CameraPizzleone;
    engine::Ref<engine::Object> cameraHighlight;
    bool showingWindow = false;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    bool waiting = false;
    // One scramble for every gear, so that turning back undoes it; below 0 each gear draws its own.
    int scrambleTurns = -1;

    // Raised when the solved check has run its course (a hall of boards counts it).
    engine::Event<> Solved;

    void OpenPuzzle();
    void ClosePuzzle();
    void RotateInspector(bool forward);
    void CheckPuzzle();
    void checkSizeAndNeigthbores(RotatingGearsController& currentGear);
    bool HoldsHero() const { return session.IsHeroHeld(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine Unlock();
    engine::Routine ReleaseLater();
    engine::Routine SolvedCheck();

    WindowSession session{HeroKey};
    engine::RoutineSlot unlockRoutine;
    engine::RoutineSlot releaseRoutine;
    std::vector<engine::RoutineHandle> checks;
};
