/*
 * Moves the camera a share of the way to its target, and to CameraDepth on z, late in each frame.
 */
#include "player/camera/CameraController.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include <algorithm>

void CameraController::OnLateFrame() {
    const engine::Object* target = currentTarget.Get();
    if (!target) return;
    engine::Object* camera = cameraTransform ? cameraTransform.Get() : &GetObject();
    // Speed 2 and a 0.1 s frame give 0.2; the cap keeps long frames from overshooting the target.
    const float t = std::clamp(engine::Time::DeltaTime() * cameraSpeed, 0.0f, 1.0f);
    const engine::Vector3 from = camera->transform.Position();
    const engine::Vector3 to = target->transform.Position();
    camera->transform.SetPosition(
        {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (CameraDepth - from.z) * t});
}
