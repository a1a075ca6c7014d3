#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class Object;
namespace ui {
class Image;
}
} // namespace engine
class ChangeDirPuzzleTrigger;
class SavePuzzleController;

// The change-direction room: three stages, each a token steered over direction tiles to its goal.
// Every goal reached changes the stage under a fog fade; the third finishes the room and pays it.
class ChangeDirectionPuzzleController final : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Image>> imageFog;
    std::shared_ptr<engine::AudioClip> acertSound;
    engine::Ref<engine::Object> cameraPhase1;
    engine::Ref<engine::Object> phase1Tiles;
    engine::Ref<engine::Object> phase1Object;
    std::vector<engine::Ref<ChangeDirPuzzleTrigger>> piecesToRotatePhase1;
    engine::Ref<engine::Object> phase2Tiles;
    engine::Ref<engine::Object> phase2Object;
    std::vector<engine::Ref<ChangeDirPuzzleTrigger>> piecesToRotatePhase2;
    engine::Ref<engine::Object> phase3Tiles;
    engine::Ref<engine::Object> phase3Object;
    std::vector<engine::Ref<ChangeDirPuzzleTrigger>> piecesToRotatePhase3;
    engine::Ref<engine::Object> cameraPhaseFinal;
    engine::Ref<engine::Object> groundTiles;
    engine::Ref<engine::Object> wallTiles;
    engine::Ref<engine::Object> cornerTiles;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;

    // Where a solved room shows a reward still to be taken.
    static constexpr float RewardX = -45.48f;
    static constexpr float RewardY = 54.09f;
    static constexpr float ChangeSeconds = 1.2f;

    void RotatePiecesPhase1();
    void RotatePiecesPhase2();
    void RotatePiecesPhase3();
    void ChangeToPhase2();
    void ChangeToPhase3();
    void ChangeToFinalPhase();

    int Phase() const { return phase; } // 1 to 3, then 4 once finished
    bool IsChangingPhase() const { return isChangingPhase; }

protected:
    void OnStart() override;

private:
    engine::Routine NextPhase(int next);
    engine::Routine Fade(engine::Ref<engine::ui::Image> image, float target);
    void FadeAll(float target);
    void ShowStage(int stage) const;
    void PlaceHero() const;
    void StartChange(int next);

    engine::Ref<engine::Object> player; // the hero's object
    engine::RoutineSlot nextPuzzleRoutine;
    std::vector<std::unique_ptr<engine::RoutineSlot>> fadeRoutine;
    bool isChangingPhase = false;
    int phase = 1;
};
