#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

// Dries a river sprite out or fills it in by scaling it along one axis, a fraction per frame.
class RiverController final : public engine::Component {
public:
    bool isHorizontal = false;
    float speed = 0.003f;
    float delayDryOut = 0.0f;
    float delayFillIn = 0.0f;
    float lerpAmount = 0.0f;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::RoutineHandle riverRoutine;

    void DryOutRiver();
    void FillRiver();

protected:
    void OnStart() override;

private:
    engine::Routine Change(float delay, bool dry);
};
