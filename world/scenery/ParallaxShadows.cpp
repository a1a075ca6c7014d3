/*
 * Each late frame the layer shifts by the camera's movement since the last one, times
 * parallaxSpeed and the frame time.
 */
#include "world/scenery/ParallaxShadows.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void ParallaxShadows::TakeCamera() {
    engine::Camera* camera = engine::Camera::Main();
    mainCamTransform = camera ? &camera->GetObject() : nullptr;
    if (engine::Object* cam = mainCamTransform.Get()) lastCameraPos = cam->transform.Position();
}

void ParallaxShadows::OnStart() {
    TakeCamera();
}

void ParallaxShadows::OnLateFrame() {
    // A new camera also resets lastCameraPos, so the layer does not jump by the distance between
    // the old and new cameras.
    if (!mainCamTransform) TakeCamera();
    engine::Object* cam = mainCamTransform.Get();
    if (!cam) return;
    const engine::Vector3 now = cam->transform.Position();
    const float scale = parallaxSpeed * engine::Time::DeltaTime();
    GetTransform().Translate({scale * (now.x - lastCameraPos.x), scale * (now.y - lastCameraPos.y), 0.0f});
    lastCameraPos = now;
}
