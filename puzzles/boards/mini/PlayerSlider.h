#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SensorSlider;

// A token that slides in a straight line and stops, snapped to a tenth, against what its sensors
// find. Nothing in the game drives it yet: a scene calls `Movement` once per step.
class PlayerSlider final : public engine::Component {
public:
    static constexpr float Speed = 5.0f;

    bool move = false;
    int dir = 0; // 0 none, 1 right, 2 down, 3 left, 4 up
    float directionX = 0.0f;
    float directionY = 0.0f;
    engine::Ref<SensorSlider> sensor;

    void Movement();

protected:
    void OnStart() override;
};
