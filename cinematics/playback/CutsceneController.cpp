/*
 * Follows one director while the component is active and hides its object half a second after it
 * stops. Apart from that, StopPlayerActions and ResumePlayeActions work as a pair around the hero
 * hold and the HUD, with `hudHidden` marking that a stop is still open. Deactivation closes an
 * open stop the same way the resume signal would.
 */
#include "cinematics/playback/CutsceneController.h"
#include "engine/core/Object.h"
#include "engine/video/PlayableDirector.h"
#include "foundation/audio/MusicController.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"

namespace {
MusicController* Music() {
    HubWorld* world = HubWorld::Current();
    return world ? world->GetMusicController() : nullptr;
}
} // namespace

void CutsceneController::OnActivate() {
    if (engine::PlayableDirector* director = cutSceneDirector.Get())
        stoppedToken =
            director->stopped.Subscribe([this](engine::PlayableDirector& stopped) { TrackStopped(stopped); });
}

void CutsceneController::OnDeactivate() {
    stoppedToken.Release();
    // A cutscene cut short gives the hero and the HUD back.
    if (hudHidden) ResumePlayeActions();
    hold.Release();
}

void CutsceneController::TrackStopped(engine::PlayableDirector& director) {
    // The field may have been pointed at another director since the subscription; a stop from the
    // earlier one is ignored.
    if (&director != cutSceneDirector.Get()) return;
    StartRoutine(HideLater(engine::Ref<engine::PlayableDirector>(&director)));
}

engine::Routine CutsceneController::HideLater(engine::Ref<engine::PlayableDirector> director) {
    co_await engine::WaitForSeconds{HideDelay};
    // The reference is resolved after the wait, so a director that has gone by then is skipped.
    if (engine::PlayableDirector* track = director.Get()) track->GetObject().SetActive(false);
}

void CutsceneController::StopMusic() {
    if (MusicController* music = Music()) music->PlayMusic("wind");
}

void CutsceneController::ResumeMusic() {
    if (MusicController* music = Music()) music->ResumeMusic();
}

void CutsceneController::StopPlayerActions() {
    hold.Hold();
    if (HubHud* hud = HubHud::Current()) {
        hud->DeactivatePauseWindowAndBag();
        hud->DeactivatePrincipalUI();
    }
    // Set even when no HUD was found, so OnDeactivate still runs the full resume.
    hudHidden = true;
}

void CutsceneController::ResumePlayeActions() {
    hold.Release();
    if (HubHud* hud = HubHud::Current()) {
        hud->ActivatePauseWindowAndBag();
        hud->ActivatePrincipalUI();
    }
    hudHidden = false;
}
