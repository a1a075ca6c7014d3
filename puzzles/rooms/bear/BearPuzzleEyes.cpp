/*
 * Runs the pupil's alpha along a curve in a frame-stepped routine, started by trigger contact or
 * by a direct turn-on or turn-off call. Lighting shows the pupil object and raises the event
 * before its fade begins, while putting out hides the object only after its fade. The `eyeOn` flag
 * links the two, as a finished fade-out reads it.
 */
#include "puzzles/rooms/bear/BearPuzzleEyes.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include <algorithm>

void BearPuzzleEyes::OnStart() {
    eyeOn = false;
    StartRoutine(Fade(EndValue, startValue, false));
}

void BearPuzzleEyes::OnTriggerEnter2D(engine::Collider2D&) {
    TurnEyeOn();
}

void BearPuzzleEyes::OnTriggerExit2D(engine::Collider2D&) {
    TurnEyeOff();
}

void BearPuzzleEyes::TurnEyeOn() {
    // Set before the event, so a listener that asks EyeOn() already gets true.
    eyeOn = true;
    if (engine::Object* pupil = pupilObject.Get()) pupil->SetActive(true);
    TurnedOnEye.Invoke();
    StartRoutine(Fade(startValue, EndValue, false));
}

void BearPuzzleEyes::TurnEyeOff() {
    eyeOn = false;
    StartRoutine(Fade(EndValue, startValue, true));
}

engine::Routine BearPuzzleEyes::Fade(float from, float to, bool hideAtEnd) {
    const float seconds = TimeToMove > 0.0f ? TimeToMove : 0.0001f;
    float t = 0.0f;
    while (true) {
        if (engine::SpriteRenderer* pupil = pupilSprite.Get())
            pupil->color.a = from + (to - from) * TimeCurve.Evaluate(std::clamp(t, 0.0f, 1.0f));
        // Tested after the write, so the clamped end value at t = 1 is applied before the loop
        // ends.
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime() / seconds;
    }
    // A fade-out that ends after the eye was lit again leaves the pupil shown.
    if (hideAtEnd && !eyeOn)
        if (engine::Object* pupil = pupilObject.Get()) pupil->SetActive(false);
}
