#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class LineRenderer;
class Object;
class ParticleSystem;
class Rigidbody2D;
class SpringJoint2D;
class Transform;
} // namespace engine
class Hook;
class ItemData;

// One rod rig of a fishing area: the rod in the hero's hand, its line drawn from the tip to the hook,
// and the hook hung on a spring, flown to the water when cast and hauled back when pulled. Each moment
// of a cast is raised as an event for the area and the hero's fishing.
class FishingRod final : public engine::Component {
public:
    engine::Event<> HookThrowed;
    engine::Event<> FishCatched;
    engine::Event<> HookPulled;
    engine::Event<> HookPulledFish;
    engine::Event<> HookPulledNoFish;
    engine::Event<> PullStarted;
    engine::Event<> HookReady;
    // The catch has entered the hero's bag; its area registers it then.
    engine::Event<const std::shared_ptr<ItemData>&> CatchStored;

    int itemId = 0; // the rod item this rig stands for
    engine::Transform* originalParent = nullptr;
    engine::Ref<Hook> hookController;
    engine::Transform* tip = nullptr;
    engine::Ref<engine::Object> rod;
    engine::Ref<engine::ParticleSystem> hookSplashParticles;
    engine::Ref<engine::ParticleSystem> dragParticles;
    engine::Ref<engine::ParticleSystem> wavesParticles;
    engine::Ref<engine::Rigidbody2D> hook;
    engine::Ref<engine::Object> hookSprite;
    engine::Transform* hookHead = nullptr;
    engine::Transform* hookStartPosition = nullptr;
    engine::Transform* hookTarget = nullptr;
    engine::Ref<engine::LineRenderer> fishingLine;
    engine::AnimationCurve stretchedCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve upCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve downCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    int curveSegments = 12;
    float amplitude = 1.0f;
    float throwDuration = 0.5f;
    engine::AnimationCurve throwCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::SpringJoint2D> joint;
    float drag = 0.0f;
    float damping = 0.5f;
    float distance = 0.6f;
    float frequency = 5.0f;

    engine::Vector3 targetPoint; // set by the area before the flight starts
    engine::Transform* headTarget = nullptr;
    bool isPulling = false;

    void EnableRod();
    void DisableRod();
    void EnablePhisycsSimulation(bool resetHook);
    void DisablePhysicsSimulation();
    void ThrowHook();
    void PullHook();
    // Called by the area at the bite with the catch, or none.
    void OnFishCatched(engine::Object* caught);
    void RemoveCatchedObject();
    engine::Object* CatchedObject() const { return catchedObject.Get(); }

    // The line's point i of `curveSegments` + 1 for a tip and head where they are now.
    static engine::Vector3 LinePoint(engine::Vector3 tipAt, engine::Vector3 headAt, float curveValue, float t,
                                     float amplitude);
    const engine::AnimationCurve& CurrentCurve() const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Routine PullHookRoutine();
    void PlayParticles(engine::ParticleSystem* particles);
    engine::Transform* HookBody() const;

    engine::Ref<engine::Object> catchedObject;
};
