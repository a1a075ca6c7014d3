/*
 * Fades a point light in where the hub reports tower or caves, and turns it off elsewhere. StartUp
 * subscribes ChangeMat to scene loads and also calls it once itself; ChangeMat starts LightCheck,
 * which waits, decides and fades.
 */
#include "player/camera/ZadLighting.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Light2D.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HubWorld.h"
#include <algorithm>

void ZadLighting::OnStart() {
    StartRoutine(StartUp());
}

engine::Routine ZadLighting::StartUp() {
    co_await engine::WaitForSeconds{ListenDelay};
    HubWorld* hub = HubWorld::Current();
    if (SceneController* scenes = hub ? hub->GetSceneController() : nullptr)
        sceneLoaded = scenes->SceneLoaded.Subscribe([this] { ChangeMat(); });
    else
        engine::Log::Warning("ZadLighting on " + GetObject().name +
                                 " found no scene controller; the light follows only the first scene.",
                             &GetObject());
    ChangeMat();
}

void ZadLighting::ChangeMat() {
    if (GetObject().ActiveInHierarchy()) lightCheck = StartRoutine(LightCheck());
}

engine::Routine ZadLighting::LightCheck() {
    co_await engine::WaitForSeconds{CheckDelay};
    engine::Light2D* light = pointLightZad.Get();
    if (!light) co_return;
    lerpAmount = 0.0f;
    light->intensity = 0.0f;
    HubWorld* hub = HubWorld::Current();
    // Without a hub the place counts as not dark, so the light goes off.
    const bool dark = hub && (hub->CheckIfPlayerOnTower() || hub->CheckIfPlayerOnCaves());
    light->SetEnabled(dark);
    if (!dark) co_return;
    while (lerpAmount < 1.0f) {
        if (engine::Light2D* fading = pointLightZad.Get())
            fading->intensity = MaxIntensity * std::clamp(lerpAmount, 0.0f, 1.0f);
        // A fixed step per frame: 84 steps carry it past 1, about 1.4 seconds at 60 frames per
        // second.
        lerpAmount += FadeStep;
        co_await engine::NextFrame{};
    }
}
