#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A tile's four side sensors: a side is busy while a tile or a border cell stands beside it.
class Puzzle1Block final : public engine::Component {
public:
    bool busyLeft = false;
    bool busyRight = false;
    bool busyUp = false;
    bool busyDown = false;
    engine::Ref<engine::Object> sensorLeft;
    engine::Ref<engine::Object> sensorRight;
    engine::Ref<engine::Object> sensorUp;
    engine::Ref<engine::Object> sensorDown;
    int puzzleMask = ~0;
    float sensorRatio = 0.1f;

    void CheckSensor();

protected:
    void OnPhysicsStep() override { CheckSensor(); }

private:
    bool Busy(const engine::Ref<engine::Object>& sensor) const;
};
