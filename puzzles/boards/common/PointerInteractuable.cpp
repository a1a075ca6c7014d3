/*
 * Passes a click on only while canInteract holds, and at creation adds the touch component if the
 * object has none.
 */
#include "puzzles/boards/common/PointerInteractuable.h"
#include "engine/core/Object.h"
#include "player/touch/MobilePointerInteractable.h"

void PointerInteractuable::OnCreate() {
    if (!GetComponent<MobilePointerInteractable>()) GetObject().AddComponent<MobilePointerInteractable>();
}

void PointerInteractuable::InvokeEvent() {
    if (canInteract) eventWhenPointerClicks.Invoke();
}
