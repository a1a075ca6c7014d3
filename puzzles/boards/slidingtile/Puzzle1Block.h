#pragma once
#include "puzzles/boards/common/SideSensors.h"

// A tile's four side sensors: a side is busy while a tile or a border cell stands beside it.
class Puzzle1Block final : public SideSensors {
public:
    int puzzleMask = ~0;
    float sensorRatio = 0.1f;

    // A side without its sensor point reads busy, so the tile never slides off towards it.
    void CheckSensor() { ReadSides(sensorRatio, puzzleMask, true); }

protected:
    void OnPhysicsStep() override { CheckSensor(); }
};
