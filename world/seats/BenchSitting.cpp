/*
 * PlayerSit() seats the hero, slides him to the seat and turns on the bench camera, then starts a
 * delayed subscription to player input. The first input after that reaches InputReceived(), which
 * undoes the seating and drops the subscription. OnDeactivate() takes the same way out for a hero
 * still seated.
 */
#include "world/seats/BenchSitting.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "player/InputController.h"

void BenchSitting::PlayerSit() {
    HeroBody* hero = HeroBody::Of(gameData ? gameData->Player() : nullptr);
    if (!hero) {
        engine::Log::Warning("BenchSitting: no registered hero to sit down", &GetObject());
        return;
    }
    hero->SitDown();
    heroSeated = true;
    // Without a sitPoint the bench's own position is the seat.
    const engine::Vector3 seat = sitPoint ? sitPoint->Position() : GetTransform().Position();
    engine::Tween slide = engine::Tweens::Move(hero->Body(), seat, SitSeconds);
    if (!sitCurve.Empty()) slide.SetEase(sitCurve);
    if (benchCamera) benchCamera->SetActive(true);
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(SitSound);
    if (GetObject().ActiveInHierarchy()) subscribeToInput = StartRoutine(SubscribeToInput());
}

engine::Routine BenchSitting::SubscribeToInput() {
    co_await engine::WaitForSeconds{InputDelaySeconds};
    InputController* input = gameData ? gameData->InputController() : nullptr;
    if (!input) {
        engine::Log::Warning("BenchSitting: no input hub registered; the hero cannot stand up by input",
                             &GetObject());
        co_return;
    }
    anyInput = input->AnyInputReceived.Subscribe([this] { InputReceived(); });
}

void BenchSitting::InputReceived() {
    if (benchCamera) benchCamera->SetActive(false);
    if (HeroBody* hero = HeroBody::Of(gameData ? gameData->Player() : nullptr)) hero->StandUp();
    heroSeated = false;
    // One input is enough; the next PlayerSit() subscribes anew.
    anyInput.Release();
}

void BenchSitting::OnDeactivate() {
    // Stopped first, so a wait still running cannot subscribe a bench that is going away.
    subscribeToInput.Stop();
    if (heroSeated) InputReceived();
    anyInput.Release();
}
