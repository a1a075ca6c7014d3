/*
 * Checks every frame whether a board's position lies inside the main camera's view, and moves the
 * pointer only on the change from outside to inside.
 */
#include "content/kit/BoardPointerHome.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include <cmath>

namespace content {

void BoardPointerHome::OnFrame() {
    const engine::Object* shown = board.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!shown || !camera) return;
    const engine::Vector3 view = camera->GetTransform().Position();
    const engine::Vector3 at = shown->transform.Position();
    const bool inView = std::fabs(view.x - at.x) < camera->orthographicSize * camera->Aspect() &&
                        std::fabs(view.y - at.y) < camera->orthographicSize;
    if (inView && !seen) GetTransform().SetPosition(shown->transform.TransformPoint(home));
    // Recorded every frame, so the pointer moves freely until the board has left the view and come
    // back.
    seen = inView;
}

} // namespace content
