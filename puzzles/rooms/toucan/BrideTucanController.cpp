/*
 * Raises and lowers a bridge by playing its tweens forwards or in reverse. The object is shown
 * before the opening tween and hidden only a while after the closing one starts, through a routine
 * that either call can cancel.
 */
#include "puzzles/rooms/toucan/BrideTucanController.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/tween/TweenUtilities.h"

namespace {

void Play(std::string_view id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}

} // namespace

void BrideTucanController::OpenBridge() {
    // Open and close share one counter, so only the first call of the two is silent.
    if (sounds.Call()) Play(OpenSound);
    // Without this, a close at 0 s and an open at 0.4 s would still hide the raised bridge at 1 s.
    closeRoutine.Stop();
    if (engine::Object* b = bridgeObject.Get()) b->SetActive(true);
    if (TweenUtilities* tween = bridge.Get()) tween->TweenAll();
}

void BrideTucanController::CloseBridge() {
    if (sounds.Call()) Play(CloseSound);
    closeRoutine.Stop();
    closeRoutine = StartRoutine(Closing());
}

engine::Routine BrideTucanController::Closing() {
    if (TweenUtilities* tween = bridge.Get()) tween->TweenAllReverse();
    co_await engine::WaitForSeconds{HideAfter};
    if (engine::Object* b = bridgeObject.Get()) b->SetActive(false);
}
