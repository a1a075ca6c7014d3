/*
 * Fades a floor plate in as a warning and lights its fire after a further wait, in one routine
 * started on activation; deactivation stops that routine, so a plate hidden early does not ignite,
 * and puts the fire out.
 */
#include "bosses/minifight/FirePlate.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void FirePlate::OnActivate() {
    StartFire();
}

void FirePlate::StartFire() {
    warning = StartRoutine(Warn());
}

engine::Routine FirePlate::Warn() {
    float elapsed = 0.0f;
    while (elapsed < fadeInDuration) {
        if (engine::SpriteRenderer* plate = plateRenderer.Get())
            plate->color = {1.0f, 1.0f, 1.0f, engine::Mathf::Clamp01(elapsed / fadeInDuration)};
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    if (engine::SpriteRenderer* plate = plateRenderer.Get()) plate->color = {1.0f, 1.0f, 1.0f, 1.0f};
    // With the default 0.5 this adds 1.0 second, so the fire starts about 1.5 seconds after
    // activation.
    co_await engine::WaitForSeconds{2.0f * fadeInDuration};
    if (engine::Object* fire = fireObject.Get()) fire->SetActive(true);
}

void FirePlate::OnDeactivate() {
    warning.Stop();
    if (engine::Object* fire = fireObject.Get()) fire->SetActive(false);
}
