/*
 * Swaps the sunken bridge part for the complete one, either at start from the saved lakes flag or
 * when the earthquake song plays while the player is in the zone. The song also moves the listed
 * characters to behaviour set 1. Nothing is saved here: on the next load the bridge follows the
 * lakes flag alone.
 */
#include "quests/lakes/BridgeBearActivation.h"
#include "activities/music/WindowMusicController.h"
#include "engine/core/Object.h"
#include "npc/older/BehavioursHandler.h"
#include "quests/lakes/LakesRules.h"

void BridgeBearActivation::OnStart() {
    startCheck = StartRoutine(CheckAtStart());
}

engine::Routine BridgeBearActivation::CheckAtStart() {
    co_await engine::WaitForSeconds{startDelaySeconds};
    ShowComplete(LakesRules::AreLakesUnlocked());
}

void BridgeBearActivation::OnDeactivate() {
    earthquake.Release();
}

void BridgeBearActivation::OnDestroy() {
    earthquake.Release();
}

// The two parts are always switched to opposite states, so one call covers both directions; an
// unset part is skipped.
void BridgeBearActivation::ShowComplete(bool complete) {
    if (engine::Object* below = bridgePartBelowWater.Get()) below->SetActive(!complete);
    if (engine::Object* part = bridgePartToComplete.Get()) part->SetActive(complete);
}

void BridgeBearActivation::OnPlayerEntered() {
    // A second entry while still listening must not replace the subscription, and open lakes leave
    // nothing to wait for.
    if (LakesRules::AreLakesUnlocked() || earthquake.IsConnected()) return;
    earthquake = WindowMusicController::EarthquakeEvent.Subscribe([this] { ActivateBridge(); });
}

void BridgeBearActivation::OnPlayerExit() {
    earthquake.Release();
}

void BridgeBearActivation::ActivateBridge() {
    ShowComplete(true);
    for (const engine::Ref<BehavioursHandler>& handler : behavioursToChange)
        if (BehavioursHandler* schedule = handler.Get()) schedule->ChangeBehaviourSetTo(1);
    earthquake.Release();
}
