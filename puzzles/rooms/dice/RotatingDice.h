#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "puzzles/rooms/dice/DiceRules.h"

namespace engine {
class Animator;
class Collider2D;
class SpriteRenderer;
} // namespace engine

// A large die the hero tips over the floor tiles, one tile away from him per push; every roll
// changes the colour it shows by the dice rules.
class RotatingDice final : public engine::Component {
public:
    static constexpr const char* PushSound = "LV_00_NPC_SPOOF_01";
    static constexpr const char* Pushing = "pushing";
    static constexpr float LeanSeconds = 0.5f;
    static constexpr float RollSeconds = 0.5f;

    bool canRotateUp = true;
    bool canRotateDown = true;
    bool canRotateLeft = true;
    bool canRotateRight = true;
    bool isRolling = false;
    DiceColors currentDiceColor = DiceColors::Red;
    DiceColors currentHorizontalDiceColor = DiceColors::Red;
    bool isGreenActiveInHorizontal = true;
    engine::Ref<engine::Object> player; // the hero's object
    engine::Ref<engine::Animator> playerAnim;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::Animator> diceAnim;
    bool isRotatingRight = false;
    bool isRotatingUp = false;

    void Reset();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDeactivate() override;

private:
    engine::Routine TakeHero();
    engine::Routine LerpToNewPos(engine::Vector2 target);
    void Apply(const DiceRoll& roll);
    void FindHero();

    engine::RoutineSlot heroRoutine;
    engine::RoutineSlot rollRoutine;
    bool heroFrozen = false;
};
