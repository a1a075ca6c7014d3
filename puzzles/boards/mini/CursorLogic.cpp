/*
 * Pulls the object back into the main camera's view on each physics step by clamping its viewport
 * position.
 */
#include "puzzles/boards/mini/CursorLogic.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include <algorithm>

void CursorLogic::OnPhysicsStep() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 view = camera->WorldToViewportPoint(GetTransform().Position());
    viewPos = {std::clamp(view.x, 0.0f, 1.0f), std::clamp(view.y, 0.0f, 1.0f)};
    // The unclamped depth is passed back so that the point returns to its own distance from the
    // camera.
    const engine::Vector3 back = camera->ViewportToWorldPoint({viewPos.x, viewPos.y, view.z});
    clampedWorldPos = {back.x, back.y};
    GetTransform().SetPosition({back.x, back.y, 0.0f});
}
