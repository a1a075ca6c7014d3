/*
 * Starts and stops the rain's particles and sound together. After a short delay it subscribes to
 * the composer's two rain events, whose handlers call the public StartRaining and StopRaining, so
 * a direct call has the same effect. Particles and sound are independent: a missing one does not
 * hold back the other.
 */
#include "world/weather/RainController.h"
#include "activities/music/WindowMusicController.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"

namespace {
// Looked up on each use and null without a hub, so callers must test it.
AudioManagerController* Sounds() {
    HubWorld* hub = HubWorld::Current();
    return hub ? hub->GetAudioPoolController() : nullptr;
}
} // namespace

void RainController::OnStart() {
    StartRoutine(Subscribe());
}

engine::Routine RainController::Subscribe() {
    co_await engine::WaitForSeconds{SubscribeDelay};
    rainActive = false;
    HubWindows* hub = HubWindows::Current();
    // Without a music window no handlers are attached, and rain starts only by a direct call.
    if (!hub || !hub->GetMusicWindow()) co_return;
    rainOn = WindowMusicController::RainEvent.Subscribe([this] { StartRaining(); });
    rainOff = WindowMusicController::RainEventStop.Subscribe([this] { StopRaining(); });
}

void RainController::StartRaining() {
    rainActive = true;
    if (engine::ParticleSystem* system = rain.Get()) system->Play(true);
    if (AudioManagerController* sounds = Sounds()) sounds->PlaySFX(RainSound);
}

void RainController::StopRaining() {
    rainActive = false;
    // Drops already falling finish their way down.
    if (engine::ParticleSystem* system = rain.Get())
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    if (AudioManagerController* sounds = Sounds()) sounds->StopSFX(RainSound);
}

void RainController::OnDestroy() {
    // Both handlers capture this and must not outlive it.
    rainOn.Release();
    rainOff.Release();
    // Every pooled source still holding the rain clip falls silent with the scene.
    if (AudioManagerController* sounds = Sounds()) sounds->StopSFX(RainSound);
}
