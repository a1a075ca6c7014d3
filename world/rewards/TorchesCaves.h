#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "world/blockers/ScriptedSceneHold.h"
#include <vector>

namespace engine {
class Object;
}
class Toggle;

// The cave's torches: lighting every one of them completes the mini-game once (a save flag); a
// completed game lights them all again shortly after the scene starts.
class TorchesCaves final : public engine::Component {
public:
    static constexpr const char* HeroKey = "torchescaves";
    static constexpr float RelightDelay = 0.3f;

    std::vector<engine::Ref<Toggle>> torchesFirstHalf;

    void CheckTorchesFirstHalf();
    void TurnOnAllTorches();
    bool IsCelebrating() const { return celebration.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine StartUp();
    engine::Routine SaveLitAllTorchesFirstHalf();
    static engine::Object* RewardCamera();

    ScriptedSceneHold scene{HeroKey};
    engine::RoutineSlot celebration;
    engine::Ref<engine::Object> cameraOn; // the reward camera this scene switched on
};
