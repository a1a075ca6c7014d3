#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "foundation/core/Enums.h"
#include <memory>
#include <string>

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
class Transform;
} // namespace engine
class GameData;
class PushSkill;

// A stone ball: walked into, it is pushed away from the hero and rolls straight on until its trigger
// area touches something that is neither the hero nor a switch.
class BallPuzzle final : public engine::Component {
public:
    static constexpr const char* RollSound = "LV_02_TOWER_ROLL_BALL_LOOP";
    static constexpr float PushWait = 0.8f;
    static constexpr float RollWait = 0.4f;

    std::string humo; // the smoke puff's template
    bool canRotateUp = true;
    bool canRotateDown = true;
    bool canRotateLeft = true;
    bool canRotateRight = true;
    float speed = 4.0f;
    float rotationSpeed = 360.0f;
    engine::Ref<engine::Rigidbody2D> rb2D;
    engine::Transform* ballSprite = nullptr;
    engine::Ref<engine::Object> player; // the hero's object
    engine::Ref<engine::Animator> playerAnim;
    engine::Ref<PushSkill> playerPushSkill;
    std::shared_ptr<GameData> gameData;
    engine::Vector2 startPos;
    bool isRolling = false;
    float currentRotationSpeed = 0.0f;
    Enums::Direction currentDir = Enums::Direction::None;
    static constexpr const char* Pushing = "pushing";

    void Restart();
    bool PushRunning() const { return pushRoutine.IsRunning(); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void FindHero();
    engine::Routine Push(Enums::Direction direction);
    void GiveBackHero();

    engine::RoutineSlot pushRoutine;
    bool heroHeld = false;
};
