/*
 * Decides frame by frame whether a timed run has ended, gallops in its kept direction or is
 * steered; the caller applies the answer to the hero.
 */
#include "puzzles/rooms/horse/HorseRun.h"

void HorseRun::Start(engine::Vector2 moverDirection, float seconds) {
    if (moverDirection.SqrMagnitude() >= Zero) lastDirection = moverDirection;
    currentTimer = seconds;
    running = true;
    countDown = true;
}

HorseRun::Frame HorseRun::Tick(float frameSeconds, engine::Vector2 input) {
    Frame frame;
    if (!running) return frame;
    if (countDown) {
        currentTimer -= frameSeconds;
        if (currentTimer < 0.0f) {
            countDown = false;
            Reset();
            frame.ended = true;
            return frame;
        }
    }
    // With (1, 0) kept, an input of (0, 0) gallops; with nothing kept, the same input leaves him
    // standing.
    galloping = input.SqrMagnitude() < Zero && lastDirection.SqrMagnitude() >= Zero;
    frame.galloping = galloping;
    frame.facing = lastDirection.x > 0.0f ? Enums::Direction::Right : Enums::Direction::Left;
    return frame;
}

void HorseRun::Reset() {
    running = false;
    countDown = false;
    galloping = false;
    lastDirection = {};
}
