#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Object;
}

// Shakes a local position around its rest position; holds it at rest every other frame it is active.
class ShakeController : public engine::Component {
public:
    // The object whose transform shakes; this object when not set (taken on creation).
    engine::Ref<engine::Object> transform;
    float shakeDuration = 0.0f; // remaining shake, counted down
    float shakeMagnitude = 0.1f;
    float dampingSpeed = 3.0f;       // how fast shakeDuration runs down, per second
    engine::Vector3 initialPosition; // rest position, taken on every activation
    float Duration = 10.0f;
    bool shakeOnStart = false;
    float timmerFloat = 10.0f; // delay of a delayed shake, scaled seconds

    // A shake after timmerFloat seconds.
    void Shake();
    void TriggerShake();

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Routine DelayedShake();
};
