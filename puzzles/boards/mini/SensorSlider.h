#pragma once
#include "puzzles/boards/common/SideSensors.h"

// The sliding token's four side sensors: a side is busy while anything on the mask stands there.
class SensorSlider final : public SideSensors {
public:
    int normal = ~0;
    float sensorRatio = 0.01f;

    void CheckSensor() { ReadSides(sensorRatio, normal, false); }

protected:
    void OnPhysicsStep() override { CheckSensor(); }
};
