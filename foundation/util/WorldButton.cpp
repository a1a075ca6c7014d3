/*
 * Relays pointer press and release to two separate scene events.
 */
#include "foundation/util/WorldButton.h"

void WorldButton::OnPointerDown(engine::ui::PointerEventData&) {
    MousePressed.Invoke();
}

void WorldButton::OnPointerUp(engine::ui::PointerEventData&) {
    MouseReleased.Invoke();
}
