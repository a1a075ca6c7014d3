/*
 * Runs a boat's crossing next to the shared view logic. OnStart records the authored start and
 * length, OnFrame times the wait after a crossing and restarts it, and HideASMR rewrites the tween
 * so that the next ShowASMR resumes from where the boat was. The recorded values must therefore be
 * read before any pause changes the tween.
 */
#include "world/views/ASRMBeachController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/tween/TweenUtilities.h"
#include "player/touch/MobileControlsManager.h"
#include "world/hours/TimeController.h"
#include <cmath>
#include <string>

namespace {
// The boat's first tween is the crossing; null means no boat or no tweens.
TweenSettings* Crossing(const engine::Ref<TweenUtilities>& boat) {
    TweenUtilities* tweens = boat.Get();
    return tweens && !tweens->tweens.empty() ? &tweens->tweens.front() : nullptr;
}
} // namespace

// Half the length is the time from x0 to the middle, and covered is the signed time from the
// paused point to the middle. With d 60 and x0 -100, a pause at -50 leaves 30 + 15 = 45 seconds,
// and one at 50 leaves 30 - 15 = 15. Of current, only the sign matters.
float ASRMBeachController::ResumedDuration(float d, float current, float p, float x0) {
    // A crossing authored to start at 0 has no speed to go by: it keeps its full length.
    if (x0 == 0.0f) return d;
    const float covered = p * (d / 2.0f) / x0;
    return current >= 0.0f ? d / 2.0f + covered : std::fabs(covered) - d / 2.0f;
}

void ASRMBeachController::OnStart() {
    if (HubWorld* hub = HubWorld::Current()) timeController = hub->GetTimeController();
    engine::Transform& own = GetTransform();
    // The second child carries the cover; the first is the view that the base shows and hides.
    if (own.ChildCount() > 1)
        if (engine::Transform* second = own.GetChild(1))
            canvasLoadingScreen = &engine::ui::CanvasGroup::GetOrAddCanvasGroup(second->GetObject());
    FillStars();
    ReadClock();
    if (TweenUtilities* tweens = boat.Get())
        boatRect = tweens->GetObject().GetComponent<engine::ui::RectTransform>();
    // Taken before the first PlayCrossing, while the boat still stands at its start.
    anchoredBoatInitialPos = BoatPosition();
    if (TweenSettings* crossing = Crossing(boat)) durationBoatTween = crossing->tweenDuration;
    PlayCrossing();
}

engine::Vector3 ASRMBeachController::BoatPosition() const {
    const engine::ui::RectTransform* rect = boatRect.Get();
    return rect ? engine::Vector3{rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f}
                : engine::Vector3{};
}

void ASRMBeachController::PlayCrossing() {
    TweenUtilities* tweens = boat.Get();
    if (TweenSettings* crossing = Crossing(boat)) crossing->PerformTween(tweens->GetTransform());
}

void ASRMBeachController::OnFrame() {
    ReadClock();
    TweenSettings* crossing = Crossing(boat);
    // Past the far side the tween is stopped and the wait counted. A paused boat adds nothing to
    // the wait.
    if (crossing && boatRect && BoatPosition().x < -boatXStartPos && !isBoatPaused) {
        crossing->StopTween();
        timerForBoat += engine::Time::DeltaTime();
        engine::Log::Info(std::to_string(timerForBoat), &GetObject());
        if (timerForBoat > timeToResetBoat) {
            // A pause may have left a shorter length and a start midway, so both go back to the
            // recorded values for a full crossing.
            crossing->tweenDuration = durationBoatTween;
            crossing->initialValue = anchoredBoatInitialPos;
            PlayCrossing();
            timerForBoat = 0.0f;
            engine::Log::Info("Reiniciando bote", &GetObject());
        }
    }
    RelaxationView::OnFrame();
}

void ASRMBeachController::ShowASMR() {
    HeroControl* hero = HeroControl::Current();
    // A second opening would start another opening sequence over the first, so an open view
    // refuses it.
    if ((hero && hero->GetPlayerInputID() == "UI") || openScene) return;
    BeginOpening();
    isBoatPaused = false;
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    HoldHero();
    // Uses the start and length that the last HideASMR stored, or the authored ones at the first
    // opening.
    PlayCrossing();
    if (MobileControlsManager* controls = MobileControlsManager::Instance()) controls->ShowExitOnlyControls();
}

void ASRMBeachController::HideASMR() {
    if (openScene) {
        isBoatPaused = true;
        BeginClosing();
        // Must precede the two tween changes below, which are worked out from this position.
        anchoredBoatPosWhenPaused = BoatPosition();
        if (TweenSettings* crossing = Crossing(boat)) {
            crossing->tweenDuration = ResumedDuration(durationBoatTween, crossing->tweenDuration,
                                                      anchoredBoatPosWhenPaused.x, anchoredBoatInitialPos.x);
            crossing->initialValue = anchoredBoatPosWhenPaused; // the running crossing goes on
        }
        if (MobileControlsManager* controls = MobileControlsManager::Instance())
            controls->HideExitOnlyControls();
    }
    activeASMR = false;
}

// The light is the stars' opposite, and changes only after the last star has.
void ASRMBeachController::OnSweepEnd(bool on) {
    SetShown(lightObject, !on);
}

void ASRMBeachController::OnUncovered() {
    if (engine::ui::CanvasGroup* cover = canvasLoadingScreen.Get()) cover->GetObject().SetActive(false);
}

// Called from the base's release sequence, half a second after closing begins.
void ASRMBeachController::OnReleaseShowsHud() {
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}

void ASRMBeachController::OnDestroy() {
    // Gone while open: the menus and the full touch controls come back with the hero.
    if (openScene) {
        if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
        if (MobileControlsManager* controls = MobileControlsManager::Instance())
            controls->HideExitOnlyControls();
    }
    RelaxationView::OnDestroy();
}
