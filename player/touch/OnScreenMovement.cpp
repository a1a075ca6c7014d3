/*
 * Turns a held finger into a unit direction for an on-screen control. A press records the origin
 * and shows both markers; each frame then reads the first touch, sends the direction and moves the
 * markers; lifting or leaving sends zero and hides them. The active flag ties these together, so
 * frames before a press or after a release do nothing.
 */
#include "player/touch/OnScreenMovement.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include <cstdio>

namespace {

std::string Pair(engine::Vector2 value) {
    char text[48];
    // The size bound cuts an overlong number short instead of overrunning the buffer.
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", value.x, value.y);
    return text;
}

} // namespace

void OnScreenMovement::Show(const engine::Ref<engine::Object>& marker, bool shown) {
    if (engine::Object* object = marker.Get()) object->SetActive(shown);
}

void OnScreenMovement::Place(const engine::Ref<engine::Object>& marker, engine::Vector2 at) {
    engine::Object* object = marker.Get();
    if (!object) return;
    // Interface markers are placed through their rectangle, others through their plain transform.
    if (engine::ui::RectTransform* rect = object->GetComponent<engine::ui::RectTransform>())
        rect->SetPosition({at.x, at.y, 0.0f});
    else
        object->transform.SetPosition({at.x, at.y, 0.0f});
}

void OnScreenMovement::OnPointerDown(engine::ui::PointerEventData& eventData) {
    Show(startPress, true);
    Show(currentPress, true);
    isActive = true;
    startPosition = eventData.position;
}

void OnScreenMovement::OnFrame() {
    if (!isActive) return;
    const std::vector<engine::Touch>& touches = GetRuntime().GetSystem<engine::InputSystem>().Touches();
    // With no touch reported, the last direction sent stays in force until a release.
    if (touches.empty()) return;
    currentPosition = touches.front().position;
    const engine::Vector2 offset = currentPosition - startPosition;
    // A finger still on the origin gives zero, as there is no direction to normalize. Otherwise
    // only the angle counts: an offset of (3, 4) sends (0.6, 0.8).
    const engine::Vector2 direction =
        offset.Magnitude() <= MinimumOffset ? engine::Vector2{} : offset.Normalized();
    SendValueToControl(direction);
    if (engine::ui::Text* text = directionValue.Get()) text->text = Pair(direction);
    Place(startPress, startPosition);
    Place(currentPress, currentPosition);
}

void OnScreenMovement::Release() {
    Show(startPress, false);
    Show(currentPress, false);
    isActive = false;
    SendValueToControl(engine::Vector2{});
    if (engine::ui::Text* text = directionValue.Get()) text->text = "(0, 0)";
}

void OnScreenMovement::OnPointerUp(engine::ui::PointerEventData&) {
    Release();
}

void OnScreenMovement::OnPointerExit(engine::ui::PointerEventData&) {
    Release();
}

void OnScreenMovement::OnDeactivate() {
    Show(startPress, false);
    Show(currentPress, false);
    isActive = false;
    if (engine::ui::Text* text = directionValue.Get()) text->text = "(0, 0)";
    OnScreenControl::OnDeactivate(); // puts the control back to rest
}
