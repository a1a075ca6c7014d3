#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The sliding token's four side sensors: a side is busy while anything on the mask stands there.
class SensorSlider final : public engine::Component {
public:
    bool busyLeft = false;
    bool busyRight = false;
    bool busyUp = false;
    bool busyDown = false;
    engine::Ref<engine::Object> sensorLeft;
    engine::Ref<engine::Object> sensorRight;
    engine::Ref<engine::Object> sensorUp;
    engine::Ref<engine::Object> sensorDown;
    int normal = ~0;
    float sensorRatio = 0.01f;

    void CheckSensor();

protected:
    void OnPhysicsStep() override { CheckSensor(); }
};
