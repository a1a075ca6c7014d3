/*
 * Plays and stops a list of particle systems on two static music events, which a delayed routine
 * hooks after start and destruction releases.
 */
#include "world/weather/WindController.h"
#include "activities/music/WindowMusicController.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/faces/HubWindows.h"

void WindController::OnStart() {
    StartRoutine(Subscribe());
}

engine::Routine WindController::Subscribe() {
    co_await engine::WaitForSeconds{SubscribeDelay};
    HubWindows* hub = HubWindows::Current();
    // Without a hub or music window the routine ends here with no retry, so neither event gets
    // hooked.
    if (!hub || !hub->GetMusicWindow()) co_return;
    windOn = WindowMusicController::WindyEvent.Subscribe([this] { Activate(); });
    windOff = WindowMusicController::WindyEventStop.Subscribe([this] { Deactivate(); });
}

void WindController::Activate() {
    for (const engine::Ref<engine::ParticleSystem>& system : windParticles)
        if (engine::ParticleSystem* target = system.Get()) target->Play(true);
}

// StopEmitting halts new particles while those already in the air live out their time.
void WindController::Deactivate() {
    for (const engine::Ref<engine::ParticleSystem>& system : windParticles)
        if (engine::ParticleSystem* target = system.Get())
            target->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

void WindController::OnDestroy() {
    // Both handlers capture this, so they must not outlive the component.
    windOn.Release();
    windOff.Release();
}
