#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "puzzles/rooms/lucy/MirrorRules.h"

namespace engine {
class Animator;
class Object;
} // namespace engine
class Movement;
class PushSkill;

// The hero's dark double: walks against his movement at his speed every physics step, stops when he
// is stopped, and with `stopZad` stops him whenever its own probes meet a wall ahead of it, so that
// the pair always moves together. Pulled blocks slow both of them alike.
class DarkZad final : public engine::Component {
public:
    static const int WalkSpeed;

    bool stopZad = true;
    MirrorRules::Shape probes; // where its probes start, to fit its body
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> puppet;
    engine::Ref<PushSkill> playerPushSkill;
    engine::Ref<PushSkill> darkZadPushSkill;
    engine::Ref<Movement> playerMovement;
    engine::Ref<Movement> movement;

    void Restart();
    Movement* dMovement() const { return movement.Get(); }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDeactivate() override;

private:
    void TakeHero();
    void GiveBackHero();

    engine::Subscription playerStopped;
    bool coupled = false; // the hero's friction or push skill are ours to give back
    bool blocked = false;
    float sharedPace = 1.0f;
};
