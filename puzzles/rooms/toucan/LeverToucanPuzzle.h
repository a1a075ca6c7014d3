#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/rooms/toucan/ToucanLever.h"

namespace engine {
class Object;
}

// The toucan room's reveal lever: holding the action button at it and pushing right or left, Zad
// standing still, widens or narrows the mask over the way across.
class LeverToucanPuzzle final : public engine::Component {
public:
    engine::Ref<engine::Object> mask; // its x scale is the revealed width
    float speedToReveal = 1.0f;
    float initialVelocityPlayer = 1.0f;
    float startDelay = 0.5f;

    void GrabLever();
    void ReleaseLever();
    bool isGrabbingLever() const { return lever.Grabbing(); }
    bool isPlayerOnRange() const { return lever.InRange(); }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine TakeHero();

    engine::Ref<engine::Object> player; // the hero's object
    ToucanLever lever;
    engine::Subscription pressed;
    engine::Subscription holded;
    engine::Subscription released;
    engine::RoutineSlot takeHero;
};
