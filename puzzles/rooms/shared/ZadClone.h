#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "puzzles/rooms/shared/CloneLife.h"

namespace engine {
class Animator;
class Object;
class Rigidbody2D;
class Transform;
} // namespace engine
class Movement;
class PushSkill;

// The hero's clone: walks in his direction while he walks, repeats his walking, facing and pushing
// on its own animator, moves rigidly at its offset while he holds an object, and vanishes at the end
// of its life after blinking through the last two seconds. Tagged "ZadClone" for the rooms' zones.
class ZadClone final : public engine::Component {
public:
    static constexpr const char* Tag = "ZadClone";
    static constexpr const char* ActionTrigger = "actionTriggeredClone";

    engine::Ref<Movement> cloneMovement;
    engine::Transform* player = nullptr;
    engine::Ref<engine::Animator> anim; // the clone's own when unset
    engine::Ref<engine::Object> puppet; // the visible figure
    float secondsOfLife = CloneLife::DefaultSecondsOfLife;
    engine::Ref<engine::Rigidbody2D> rb2D;
    engine::Vector3 newPosition;
    engine::Vector3 offsetPos;
    engine::Ref<PushSkill> playerPushSkill;

    void Restart();
    engine::Animator* GetAnimator() const { return anim.Get(); }
    void InteractAnimation();
    const CloneLife& Life() const { return life; }
    float CountDown() const { return life.countDown; }

protected:
    void OnActivate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDeactivate() override;

private:
    bool HeroHolds() const;
    void EndAppearance();
    void ShowPuppet() const;

    CloneLife life;
    engine::Subscription actionPerformed;
    bool started = false;
};
