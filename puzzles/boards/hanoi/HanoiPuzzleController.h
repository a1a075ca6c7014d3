#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class HanoiPilar;
class SavePuzzleController;

// The Hanoi room: one board of three disks on three pillars. Each close copies the board into the
// room: the platforms take the disks' places and each pillar's go-up collider the height of its stack.
class HanoiPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "hanoipuzzle";
    static constexpr float ReleaseDelaySeconds = 0.5f;
    static constexpr float PedestalFadeSeconds = 1.0f;

    engine::Ref<engine::Object> puzzlePointer;
    engine::Ref<engine::Object> puzzleCanvas;
    engine::Ref<engine::Object> cameraBigScreenPuzzle;
    engine::Ref<engine::Object> exitButton;
    // The disks and the room's platforms, by their objects.
    engine::Ref<engine::Object> bigDisk, mediumDisk, smallDisk;
    engine::Ref<engine::Object> bigDiskReplica, mediumDiskReplica, smallDiskReplica;
    engine::Ref<engine::SpriteRenderer> PedestalComplete;
    std::vector<engine::Ref<HanoiPilar>> pilar;
    engine::Ref<HanoiPilar> pilarToControlPlatforms;
    engine::Vector3 offsetFirstPlatform{0.0f, 0.0f, 0.0f};
    engine::Vector3 offsetMiddlePlatform{0.0f, -0.1f, 0.0f};
    engine::Vector3 offsetFinalPlatform{0.0f, -0.2f, 0.0f};
    engine::Ref<engine::Object> colliderPuzzleFinished;
    std::vector<engine::Ref<engine::Object>> colliderToGoUp;
    float yPosInitial = 0.0f;
    float yPosColliders[3] = {0.0f, 0.0f, 0.0f};
    engine::Ref<SavePuzzleController> saveController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    bool isPuzzleFinished = false;

    // Raised by each solve, after the record is written (a hall of boards counts them).
    engine::Event<> Solved;

    bool PuzzleFinished() const { return isPuzzleFinished; }
    bool IsOpen() const { return open; }
    bool HoldsHero() const { return window.HoldsHero(); }

    void OpenPuzzle();
    void ClosePuzzle();
    void CheckPuzzleCompleted();
    void ResetPuzzle();

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void MirrorIntoRoom();
    engine::Routine ReleaseLater();

    PuzzleWindow window{HeroKey};
    bool open = false;
    engine::RoutineSlot releaseRoutine;
    engine::RoutineSlot pedestalFade;
};
