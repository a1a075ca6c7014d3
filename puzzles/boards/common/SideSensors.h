#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Four side sensors of a piece that slides on a board: each side is busy while something on the
// piece's mask stands at its sensor point.
class SideSensors : public engine::Component {
public:
    bool busyLeft = false;
    bool busyRight = false;
    bool busyUp = false;
    bool busyDown = false;
    engine::Ref<engine::Object> sensorLeft;
    engine::Ref<engine::Object> sensorRight;
    engine::Ref<engine::Object> sensorUp;
    engine::Ref<engine::Object> sensorDown;

protected:
    // `missingIsBusy`: how a side without its sensor point reads.
    void ReadSides(float radius, int mask, bool missingIsBusy);
};
