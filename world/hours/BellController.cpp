/*
 * Rings the bell as one timed routine that swings the animator and plays the toll sound at fixed
 * gaps.
 */
#include "world/hours/BellController.h"
#include "engine/animation/Animator.h"
#include "foundation/audio/AudioManagerController.h"
#include <algorithm>

namespace {
void PlayToll() {
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX(BellController::TollSound);
}
} // namespace

void BellController::RingBell() {
    // A ringing still under way starts over rather than overlapping.
    StopAllRoutines();
    BellRang.Invoke();
    StartRoutine(Tolls());
}

engine::Routine BellController::Tolls() {
    if (engine::Animator* animator = BellAnimator.Get()) animator->SetTrigger("RingBell");
    PlayToll();
    const int tolls = std::max(1, numberOfTolls);
    // The first toll has already sounded, so the loop adds the others: 3 tolls start at about 0,
    // 2.5 and 5 seconds, and StopBell follows the last one without a further wait.
    for (int sounded = 1; sounded < tolls; ++sounded) {
        co_await engine::WaitForSeconds{TollInterval};
        PlayToll();
    }
    if (engine::Animator* animator = BellAnimator.Get()) animator->SetTrigger("StopBell");
}
