/*
 * Animates the light mask's radius between zero and RadioLight. Growing and shrinking share one
 * routine slot, so they never drive the radius at the same time.
 */
#include "puzzles/rooms/DarkPuzzleController.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

void DarkPuzzleController::GrowkMask() {
    if (engine::Object* hisFairies = fairies.Get()) hisFairies->SetActive(true);
    maskChange = StartRoutine(ChangeMask(0.0f, RadioLight, growTimer));
}

void DarkPuzzleController::ShrinkMask() {
    maskChange = StartRoutine(ChangeMask(RadioLight, 0.0f, shinkTimer));
}

void DarkPuzzleController::OnDeactivate() {
    maskChange.Stop();
}

engine::Routine DarkPuzzleController::ChangeMask(float from, float to, float seconds) {
    // A duration of zero or less snaps to the end instead of dividing by it.
    for (float t = 0.0f; t < seconds; t += co_await engine::NextFrame{})
        ApplyRadius(from + (to - from) * (t / seconds));
    // The loop ends before t equals seconds, so this sets the exact end value. Growing to 1 over 2
    // s gives 0.25 at t = 0.5.
    ApplyRadius(to);
}

void DarkPuzzleController::ApplyRadius(float value) {
    radius = value;
    if (engine::Object* mask = lightMask.Get()) mask->transform.SetLocalScale({value, value, value});
}
