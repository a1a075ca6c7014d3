#pragma once
#include "engine/core/Vector3.h"

// The Didi room's floors without the scene: one colour present at a time, swapped by the toggles;
// a fall puts Zad back at the arrival point of the last chamber change (the first chamber's start
// before any) and the floor returns to blue, as every chamber change does.
class DidiFloors {
public:
    static constexpr int Chambers = 3;

    explicit DidiFloors(engine::Vector3 firstStart = {}) : fallPoint(firstStart) {}

    // The answer is whether red is present now.
    bool Toggle() { return redActive = !redActive; }
    void ResetFloor() { redActive = false; }
    // Where the fall puts Zad; the floor is blue again.
    engine::Vector3 Fall() {
        ResetFloor();
        return fallPoint;
    }
    // A gate to the chamber of the index, arriving at the point. False for a chamber the room does
    // not have; nothing changes then.
    bool ChangeTo(int chamberIndex, engine::Vector3 arrival);

    bool RedActive() const { return redActive; }
    int Chamber() const { return chamber; }
    engine::Vector3 FallPoint() const { return fallPoint; }

private:
    engine::Vector3 fallPoint;
    int chamber = 0;
    bool redActive = false;
};
