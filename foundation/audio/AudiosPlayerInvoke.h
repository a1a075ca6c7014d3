#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include <string_view>

// The hero's footsteps: each step of the walking animation sounds like the floor he stands on, as
// told by the tagged trigger areas he walks through.
class AudiosPlayerInvoke final : public engine::Component {
public:
    enum class FloorType { Grass, Concrete, Wood, Dirt, Sand, WetSand, Water };

    static constexpr float ListenDelay = 0.5f;
    static constexpr float TowerResetDelay = 1.0f;

    FloorType currentFloorType = FloorType::Concrete;

    void PlayStepsCement();
    void AssignStepsOnTower();
    static const char* StepSound(FloorType floor);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine ListenToSceneLoads();
    engine::Routine SetFloorToDefault();
    void EnterFloor(std::string_view tag);

    engine::Subscription sceneLoaded; // released with the component
};
