/*
 * Runs the breaking of the rocks, from the earthquake song to the saved opening of the lakes.
 * Entering the zone subscribes if canActivate allows it, the song clears canActivate and starts
 * Breaking, and that routine takes the screen and the hero, swaps the objects behind a fade and
 * writes the save last. The flags screenTaken and faded record what has been taken, so
 * GiveBackTheScreen can undo just that at the end or after an interruption.
 */
#include "quests/lakes/WaterfallController.h"
#include "activities/music/WindowMusicController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/lakes/LakesRules.h"

namespace {
constexpr const char* BreakTrigger = "Break";
constexpr const char* ExplodedBool = "AlreadyExploded";

// Looked up afresh at each use, since the HUD may be gone by a later step; callers must handle
// null.
UIFader* Fader() {
    HubHud* hub = HubHud::Current();
    return hub ? hub->GetFadeInGame() : nullptr;
}
} // namespace

void WaterfallController::OnStart() {
    if (LakesRules::AreLakesUnlocked()) {
        ActivateObjects();
        // Sets the exploded state directly, without the break trigger, as the rocks were broken in
        // an earlier visit.
        if (engine::Animator* rocks = rocksAnimator.Get()) rocks->SetBool(ExplodedBool, true);
        canActivate = false;
        engine::Log::Info("The waterfall runs: the lakes are open", &GetObject());
    } else {
        canActivate = true;
    }
}

void WaterfallController::OnDeactivate() {
    Unsubscribe();
    if (!sequence.IsRunning()) return;
    // Cut short before the lakes opened: the rocks may be tried again on the next visit.
    sequence.Stop();
    // The stopped routine can no longer undo its own steps, so the camera, screen and hero are
    // given back here, whichever step it had reached.
    if (engine::Object* camera = rocksCameraObject.Get()) camera->SetActive(false);
    GiveBackTheScreen();
    hold.Release();
    canActivate = !LakesRules::AreLakesUnlocked();
}

void WaterfallController::OnDestroy() {
    Unsubscribe();
}

// isEventSuscribed mirrors the subscription, so both are changed together, here and in
// Unsubscribe.
void WaterfallController::OnPlayerEnterZone() {
    if (!canActivate || isEventSuscribed) return;
    earthquake = WindowMusicController::EarthquakeEvent.Subscribe([this] { ActivateCascade(); });
    isEventSuscribed = true;
    engine::Log::Info("The rocks of the waterfall wait for the earthquake song", &GetObject());
}

void WaterfallController::OnPlayerExitZone() {
    Unsubscribe();
}

void WaterfallController::Unsubscribe() {
    earthquake.Release();
    isEventSuscribed = false;
}

void WaterfallController::ActivateCascade() {
    if (!canActivate) return;
    // Cleared before the routine starts, so a second song during the sequence, which is still
    // subscribed, cannot start it again.
    canActivate = false;
    sequence = StartRoutine(Breaking());
}

void WaterfallController::ActivateObjects() {
    LakesRules::SetShown(objectsToEnable, true);
    LakesRules::SetShown(objectsToDisable, false);
}

// May be called at any point, even twice: each flag is cleared as its part is undone, so a
// repeated call does nothing.
void WaterfallController::GiveBackTheScreen() {
    if (faded)
        if (UIFader* fader = Fader()) fader->FadeOut(1.0f);
    faded = false;
    if (!screenTaken) return;
    screenTaken = false;
    if (HubHud* hub = HubHud::Current()) {
        hub->ActivatePauseWindowAndBag();
        hub->ActivatePrincipalUI();
    }
}

// The rocks break at 4 s and are set as exploded at 6 s, the fade begins at 6.5 s, the objects
// swap at 9.5 s, the camera goes off at 12.5 s and the hero is free at 14.5 s.
engine::Routine WaterfallController::Breaking() {
    engine::Log::Info("The earthquake song shakes the rocks of the waterfall", &GetObject());
    if (HubHud* hub = HubHud::Current()) {
        hub->DeactivatePauseWindowAndBag();
        hub->DeactivatePrincipalUI();
        // Set only when a HUD was there to hide, so nothing is switched on later that was not
        // switched off here.
        screenTaken = true;
    }
    hold.Hold();
    if (engine::Object* camera = rocksCameraObject.Get()) camera->SetActive(true);
    co_await engine::WaitForSeconds{4.0f};
    if (engine::Animator* rocks = rocksAnimator.Get()) rocks->SetTrigger(BreakTrigger);
    co_await engine::WaitForSeconds{2.0f};
    if (engine::Animator* rocks = rocksAnimator.Get()) rocks->SetBool(ExplodedBool, true);
    co_await engine::WaitForSeconds{0.5f};
    if (UIFader* fader = Fader()) {
        fader->FadeIn(0.5f);
        faded = true;
    }
    // The fade takes 0.5 s of these 3 s, so the screen is already covered when the objects are
    // swapped.
    co_await engine::WaitForSeconds{3.0f};
    ActivateObjects();
    if (UIFader* fader = Fader(); fader && faded) fader->FadeOut(1.0f);
    // Cleared once the fade out has been asked for, so GiveBackTheScreen does not ask for it
    // again.
    faded = false;
    co_await engine::WaitForSeconds{3.0f};
    if (engine::Object* camera = rocksCameraObject.Get()) camera->SetActive(false);
    co_await engine::WaitForSeconds{2.0f};
    hold.Release();
    GiveBackTheScreen();
    if (HubWindows* hub = HubWindows::Current())
        if (CoronyaEventController* guide = hub->GetCoronyaEventController())
            guide->CallCoronyaEvent(GuideEvent);
    // Written after the last wait, so a sequence cut short during any wait leaves the lakes closed
    // and OnDeactivate can make the rocks ready again.
    SaveData::current().areLakesUnlocked = 1;
    engine::Log::Info("The lakes are open", &GetObject());
    LakesRules::BearPeteRewardTest(bearPeteController.Get());
    LakesRules::ResetBears();
    Unsubscribe();
}
