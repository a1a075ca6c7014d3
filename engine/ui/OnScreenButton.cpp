#include "engine/ui/OnScreenButton.h"

namespace engine::ui {

void OnScreenButton::OnPointerDown(PointerEventData&) {
    SendValueToControl(1.0f);
}

void OnScreenButton::OnPointerUp(PointerEventData&) {
    SendValueToControl(0.0f);
}

} // namespace engine::ui
