#include "foundation/util/UIRaycastBlock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

void UIRaycastBlock::OnPointerDown(engine::ui::PointerEventData& eventData) {
    engine::Camera* view = engine::Camera::Main();
    if (!view) {
        // Nothing can be under the pointer without a view of the world, so the press stands.
        engine::Log::Warning("UIRaycastBlock found no main camera; the press is not blocked", &GetObject());
        buttonDown.Invoke();
        return;
    }
    const engine::Vector3 world =
        view->ScreenToWorldPoint(engine::Vector3(eventData.position.x, eventData.position.y));
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
        engine::Vector2(world.x, world.y), engine::Vector2(0.0f, 0.0f), reach, blockedLayer);
    if (!hit) buttonDown.Invoke();
}
