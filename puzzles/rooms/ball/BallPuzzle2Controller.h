#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/rooms/ball/BallStages.h"
#include <memory>
#include <vector>

namespace engine {
class Object;
namespace ui {
class Image;
}
} // namespace engine
class CageItemPuzzles;
class GameData;
class SavePuzzleController;

// The ball room of several stages: each solved stage fogs the screen over, puts the hero back at
// the room's start and shows the next; the last stage is the solved room and pays the reward.
class BallPuzzle2Controller final : public engine::Component {
public:
    static constexpr float HeroDelay = 0.5f;
    static constexpr float FogWait = 1.2f;

    std::vector<engine::Ref<engine::Object>> puzzlesPhases;
    std::vector<engine::Ref<engine::ui::Image>> imageFog;
    int currentPuzzleIndex = 0;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<engine::Object> chest;
    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::Object> player; // the hero's object
    bool isChangingPhase = false;

    void NextPuzzlePhase();
    // The reward, once taken: marks the room's record.
    void saveItemColected();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine TakeHero();
    engine::Routine ChangePhase();
    engine::Routine Fade(engine::Ref<engine::ui::Image> image, float target);
    void FadeAll(float target);
    void ShowOnly(int index) const;
    void FindHero();

    BallStages stages;
    engine::RoutineSlot heroRoutine;
    engine::RoutineSlot nextPuzzleRoutine;
    bool heroFrozen = false;
};
