/*
 * A seat with one flag, isPlayerSeated, guarding both ways: PlayerSit() does nothing while it is
 * set, StandUp() nothing while it is clear. Standing up comes from a delayed input subscription or
 * a direct call to StandUp(). StandHeroUp() holds the part that StandUp() and OnDeactivate()
 * share.
 */
#include "world/seats/SittingArea.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "player/InputController.h"

void SittingArea::PlayerSit() {
    if (isPlayerSeated) return;
    HeroBody* hero = HeroBody::Of(gameData ? gameData->Player() : nullptr);
    if (!hero) {
        engine::Log::Warning("SittingArea: no registered hero to sit down", &GetObject());
        return;
    }
    hero->SitDown();
    const engine::Vector3 seat = sitPoint ? sitPoint->Position() : GetTransform().Position();
    engine::Tween slide = engine::Tweens::Move(hero->Body(), seat, sitDownDuration);
    if (!sitCurve.Empty()) slide.SetEase(sitCurve);
    if (closeUpCamera) closeUpCamera->SetActive(true);
    // With waitPlayerInput off no input is listened for, and the hero stays seated until StandUp()
    // is called or the seat is deactivated.
    if (waitPlayerInput && GetObject().ActiveInHierarchy())
        subscribeToInput = StartRoutine(SubscribeToInput());
    // Reached only with a hero found, so a failed attempt leaves the seat free.
    isPlayerSeated = true;
}

engine::Routine SittingArea::SubscribeToInput() {
    co_await engine::WaitForSeconds{InputDelaySeconds};
    InputController* input = gameData ? gameData->InputController() : nullptr;
    if (!input) {
        engine::Log::Warning("SittingArea: no input hub registered; the hero cannot stand up by input",
                             &GetObject());
        co_return;
    }
    anyInput = input->AnyInputReceived.Subscribe([this] { InputReceived(); });
}

void SittingArea::StandUp() {
    if (!isPlayerSeated) return;
    if (closeUpCamera) closeUpCamera->SetActive(false);
    // Off and on again, so the main camera takes over at once instead of blending back.
    if (engine::Object* vCam = GetRuntime().FindWithTag(MainCameraTag)) {
        vCam->SetActive(false);
        vCam->SetActive(true);
    } else {
        engine::Log::Info("vCam is null", &GetObject());
    }
    StandHeroUp();
}

void SittingArea::StandHeroUp() {
    if (HeroBody* hero = HeroBody::Of(gameData ? gameData->Player() : nullptr)) hero->StandUp();
    // Also cancels a wait still running: if StandUp() comes 0.2 seconds after sitting down, no
    // subscription follows at 0.5.
    subscribeToInput.Stop();
    anyInput.Release();
    isPlayerSeated = false;
}

void SittingArea::OnDeactivate() {
    // The seat goes away under the hero: he stands up, without touching cameras that may be going too.
    subscribeToInput.Stop();
    if (!isPlayerSeated) return;
    if (closeUpCamera) closeUpCamera->SetActive(false);
    StandHeroUp();
}
