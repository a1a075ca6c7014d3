/*
 * Sends clicks and submits through Press, so one check of active and interactable guards player
 * input and calls from code alike.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit(PointerEventData&) {
    Press();
}

} // namespace engine::ui
