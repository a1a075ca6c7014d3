/*
 * Plays the cascade scene when the earthquake song sounds while the player is inside the zone and
 * the lakes are still closed. Entering subscribes, leaving unsubscribes, and the song starts a
 * timed routine that runs the water, shows two cameras in turn and ends with the guide's event.
 * The saved lakes flag decides at start whether the water already runs; ActivateObjs is the step
 * that writes that flag and swaps the objects.
 */
#include "quests/lakes/ActivateCascade.h"
#include "activities/music/WindowMusicController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "quests/guide/CoronyaEventTrigger.h"
#include "quests/lakes/LakesRules.h"

void ActivateCascade::OnStart() {
    startCheck = StartRoutine(CheckAtStart());
}

// Until the delay is over the animator keeps the state the scene gave it; then it follows the
// saved flag, so closed lakes switch it off.
engine::Routine ActivateCascade::CheckAtStart() {
    co_await engine::WaitForSeconds{startDelaySeconds};
    const bool open = LakesRules::AreLakesUnlocked();
    if (engine::Animator* cascade = animCascade.Get()) cascade->SetEnabled(open);
    if (open) earthquake.Release();
}

void ActivateCascade::OnDeactivate() {
    earthquake.Release();
    // Stopping the routine skips its remaining steps, so both cameras are switched off and the
    // hero is freed here, whichever step it had reached.
    if (!sequence.IsRunning()) return;
    sequence.Stop();
    for (const engine::Ref<engine::Object>& camera : {cameraCascade, cameraBridge})
        if (engine::Object* view = camera.Get()) view->SetActive(false);
    hold.Release();
}

void ActivateCascade::OnDestroy() {
    earthquake.Release();
}

void ActivateCascade::OnPlayerEntered() {
    // Once only: a second entry must not run the cascade twice on one song.
    if (LakesRules::AreLakesUnlocked() || earthquake.IsConnected() || sequence.IsRunning()) return;
    earthquake = WindowMusicController::EarthquakeEvent.Subscribe([this] { ActivateLakes(); });
}

// Leaving only ends the listening; a cascade that has started plays on to its end.
void ActivateCascade::OnPlayerExit() {
    earthquake.Release();
}

void ActivateCascade::ActivateLakes() {
    if (sequence.IsRunning()) return;
    sequence = StartRoutine(Cascade());
}

// The water and the first camera start at 5 s, the bridge camera takes over at 11 s and the hero
// is free again at 15 s, so he is held for 10 s.
engine::Routine ActivateCascade::Cascade() {
    co_await engine::WaitForSeconds{5.0f};
    hold.Hold();
    if (engine::Animator* cascade = animCascade.Get()) cascade->SetEnabled(true);
    if (engine::Object* view = cameraCascade.Get()) view->SetActive(true);
    co_await engine::WaitForSeconds{6.0f};
    if (engine::Object* view = cameraCascade.Get()) view->SetActive(false);
    if (engine::Object* view = cameraBridge.Get()) view->SetActive(true);
    co_await engine::WaitForSeconds{4.0f};
    if (engine::Object* view = cameraBridge.Get()) view->SetActive(false);
    hold.Release();
    earthquake.Release();
    if (CoronyaEventTrigger* trigger = coronyaEvent.Get()) trigger->RunEvent();
}

void ActivateCascade::ActivateObjs() {
    LakesRules::SetShown(objsToEnable, true);
    LakesRules::SetShown(objsToDisable, false);
    SaveData::current().areLakesUnlocked = 1;
    LakesRules::BearPeteRewardTest(bearPeteController.Get());
}
