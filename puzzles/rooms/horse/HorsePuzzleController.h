#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "puzzles/rooms/horse/HorseRun.h"
#include <string>

namespace engine {
class Object;
}
class SavePuzzleController;

// The horse room: a trigger starts a run, faster and without interaction, galloping on in the
// direction Zad had whenever the player lets go; hazards put him back at the course's start.
class HorsePuzzleController final : public engine::Component {
public:
    float timerToStopRunning = 3.0f;
    float speedMultiplier = 1.5f;
    engine::Vector2 initialPos;
    std::string particlesToSpawn;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    float startDelay = 0.5f;

    void StartRunning();
    void resetRunning();
    void Restart();
    bool isRunning() const { return run.Running(); }

    const HorseRun& Run() const { return run; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDeactivate() override;

private:
    engine::Routine TakeHero();
    void TakeHeroNow();
    void ShowTouchControls(bool shown) const;
    float Speed() const { return velocity * speedMultiplier; }

    engine::Ref<engine::Object> playerController; // the hero's object
    float velocity = 4.0f;                        // the hero's own speed
    HorseRun run;
    bool steering = false; // the player steers this run's Zad himself
    engine::RoutineSlot takeHero;
};
