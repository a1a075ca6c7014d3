#pragma once
#include "engine/core/Vector3.h"

// The clock of one appearance of the hero's clone: a life that runs down frame by frame, a blinking
// run over its last two seconds, and the offset the clone keeps while the hero holds an object.
// Only the end of a life puts the clock back to full; any other way of hiding the clone keeps it.
class CloneLife final {
public:
    static constexpr float DefaultSecondsOfLife = 15.0f;
    static constexpr float DefaultBlinkStep = 0.1f;
    static constexpr float DefaultBlinkRun = 2.0f;
    static constexpr float BlinkFrom = 2.0f;   // seconds of life left when blinking starts
    static constexpr float Misplaced = 0.2f;   // held back further, the offset is taken anew
    static constexpr float SamePlace = 1e-10f; // squared distance below which it has not moved

    float secondsOfLife = DefaultSecondsOfLife;
    float countDown = DefaultSecondsOfLife;
    float spriteBlinkingTimer = 0.0f;
    float spriteBlinkingMiniDuration = DefaultBlinkStep;
    float spriteBlinkingTotalTimer = 0.0f;
    float spriteBlinkingTotalDuration = DefaultBlinkRun;
    bool puppetShown = true;

    // The first appearance's life.
    void Begin() { countDown = secondsOfLife; }
    // One frame of life; true when the appearance has ended (the clock is then full again).
    bool Step(float frameTime);
    // The end of an appearance, by expiry or by a restart.
    void End();

    // Where the clone is held while the hero holds an object, and whether it takes his rotation.
    struct Held {
        engine::Vector3 newPosition;
        engine::Vector3 offsetPos;
        bool turns = false;
    };
    static Held HeldStep(engine::Vector3 zad, engine::Vector3 clone, engine::Vector3 newPosition,
                         engine::Vector3 offsetPos);
    static engine::Vector3 OffsetOf(engine::Vector3 zad, engine::Vector3 clone) {
        return {zad.x - clone.x, zad.y - clone.y, 0.0f};
    }

private:
    void BlinkStep(float frameTime);
};
