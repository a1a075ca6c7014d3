/*
 * Drives the fog's opacity by writing one material colour over time. At start it writes an initial
 * colour, then waits half a second before listening to the composer's events, which start and stop
 * two fade coroutines. The fades change only alpha, while the direct writes set the hue too. Both
 * go through Write, so the material and the screen tint move together.
 */
#include "world/weather/FogController.h"
#include "activities/music/WindowMusicController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"

int FogController::FogColorId() {
    static const int id = engine::Material::PropertyToID("_FogColor");
    return id;
}

void FogController::OnStart() {
    HubWorld* hub = HubWorld::Current();
    if (material) {
        engine::Color start = hub && hub->GetIsAlwaysNightMode() ? NightPurple : DefaultGrey;
        start.a = hub && hub->GetIsAlwaysNightMode() ? NightStartAlpha : 0.0f;
        Write(*material, start);
    }
    isActive = false;
    StartRoutine(Subscribe());
}

engine::Routine FogController::Subscribe() {
    co_await engine::WaitForSeconds{SubscribeDelay};
    HubWindows* hub = HubWindows::Current();
    if (!hub || !hub->GetMusicWindow()) co_return; // no composer: the fog follows nothing
    fogOn = WindowMusicController::FogEvent.Subscribe([this] { Activate(); });
    fogOff = WindowMusicController::FogEventStop.Subscribe([this] { Deactivate(); });
    nightModeOff = HubStory::Current()->GetOnDisableAlwaysNightMode().Subscribe([this] { GoToDefault(); });
}

void FogController::Activate() {
    FadeOutRoutine.Stop();
    FadeInRoutine = StartRoutine(FadeIn(material));
    isActive = true;
}

void FogController::Deactivate() {
    // A stop without an active fog must do nothing: the fade-out begins near full opacity and
    // would make clear fog flash up.
    if (!isActive) return;
    FadeInRoutine.Stop();
    FadeOutRoutine = StartRoutine(FadeOut(material));
    isActive = false;
}

void FogController::ActivateAlwaysNightEnabledFog() {
    FadeOutRoutine.Stop();
    if (material) {
        engine::Color purple = NightPurple;
        purple.a = 1.0f;
        Write(*material, purple);
    }
    FadeInRoutine = StartRoutine(FadeIn(material));
    isActive = true;
}

void FogController::GoToDefault() {
    if (material) Write(*material, DefaultGrey);
}

engine::Routine FogController::FadeIn(std::shared_ptr<engine::Material> target) {
    float elapsed = 0.0f;
    for (;;) {
        elapsed += engine::Time::DeltaTime();
        // Alpha follows time, not frame count: 0.4 after one second, 0.8 after two, and a little
        // more if the last frame overshoots.
        if (target) SetAlpha(*target, FadeInRate * elapsed);
        co_await engine::NextFrame{};
        if (elapsed >= FadeSeconds) break;
    }
}

engine::Routine FogController::FadeOut(std::shared_ptr<engine::Material> target) {
    float elapsed = 0.0f;
    for (;;) {
        elapsed += engine::Time::DeltaTime();
        // Starts from full opacity, not from where the fade-in stood, as the fog always has.
        if (target) SetAlpha(*target, 1.0f - elapsed / FadeSeconds);
        co_await engine::NextFrame{};
        if (elapsed >= FadeSeconds) break;
    }
}

void FogController::SetAlpha(engine::Material& target, float alpha) {
    // Reading the colour back keeps the current hue, so a fade started on purple stays purple.
    engine::Color color = target.GetColor(FogColorId());
    color.a = alpha;
    Write(target, color);
}

void FogController::Write(engine::Material& target, engine::Color color) {
    target.SetColor(FogColorId(), color);
    // The windowed backend shows the fog as a tint over the world's picture.
    if (auto* render = GetRuntime().FindSystem<engine::RenderSystem>()) {
        engine::Color tint = color;
        // The last fade-out step can pass zero, for example 1 - 2.1 / 2 = -0.05. The tint is
        // clamped to 0 there, while the material receives the raw value.
        tint.a = tint.a < 0.0f ? 0.0f : (tint.a > 1.0f ? 1.0f : tint.a);
        render->screenEffects.tint = tint;
    }
}

void FogController::OnDestroy() {
    if (material) Write(*material, DefaultGrey);
    // The three handlers capture this, so they must be released before the component is gone.
    fogOn.Release();
    fogOff.Release();
    nightModeOff.Release();
}
