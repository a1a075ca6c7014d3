#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroSwitchOff.h"
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Collider2D;
class Transform;
} // namespace engine
class CollisionListener;
class GameData;
class HeroBody;

// A flight of steps: entering its lower trigger carries the hero up hop by hop, its upper trigger
// carries him down, and he is walked out at the other end.
class Stair final : public engine::Component {
public:
    static constexpr float ApproachSeconds = 0.15f;
    static constexpr float WalkOutSeconds = 0.3f;

    std::shared_ptr<GameData> gameData;
    std::vector<engine::Transform*> steps; // bottom to top; children of the stair
    engine::Transform* downExit = nullptr;
    engine::Transform* upExit = nullptr;
    float upDuration = 0.5f;
    float downDuration = 0.4f;
    float waitBetweenStep = 0.2f;
    // One hop: up to full height halfway, down again at the end.
    engine::AnimationCurve jumpCurve{
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
    engine::AnimationCurve speedCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float upHeight = 1.0f;
    float downHeight = 1.0f;
    engine::Ref<CollisionListener> goUpListener;   // the lower trigger: start of the climb
    engine::Ref<CollisionListener> goDownListener; // the upper trigger: start of the descent

    void GoUpTriggerEnter(engine::Collider2D& other);
    void GoDownTriggerEnter(engine::Collider2D& other);
    void ClimbStairs();
    void DownStairs();
    bool IsMovingHero() const { return stairRoutine.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine ClimbStairsRoutine();
    engine::Routine DownStairRoutine();
    engine::Routine Walk(engine::Vector3 target, float seconds, bool scriptedMove);
    engine::Routine Hop(engine::Vector3 from, engine::Vector3 to, float duration, float height);
    HeroBody* Hero() const;
    void SetTriggersActive(bool active);
    void TakeHero();
    void GiveHeroBack();

    engine::Subscription goUpEnter;
    engine::Subscription goDownEnter;
    engine::RoutineSlot stairRoutine;
    HeroSwitchOff movementOff{HeroSwitchOff::Switch::Movement};
};
