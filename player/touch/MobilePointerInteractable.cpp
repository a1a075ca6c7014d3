/*
 * Turns a press on a board object into its interaction event, at most one per interval across all
 * such objects. Creation readies the layer for taps; each press then checks the clock, then the
 * target.
 */
#include "player/touch/MobilePointerInteractable.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "puzzles/boards/common/PointerInteractuable.h"

void MobilePointerInteractable::OnCreate() {
    interactuable = GetComponent<PointerInteractuable>();
    // Taps are not cast against "Ignore Raycast".
    const int ignored = engine::LayerMask::NameToLayer("Ignore Raycast");
    if (ignored >= 0 && GetObject().layer == ignored) {
        const int normal = engine::LayerMask::NameToLayer("Default");
        // An unknown layer name falls back to layer 0.
        GetObject().layer = normal >= 0 ? normal : 0;
    }
}

void MobilePointerInteractable::OnPointerDown(engine::ui::PointerEventData&) {
    const float now = engine::Time::GameTime();
    // A clock that restarted (a new run) must not lock taps out.
    if (now >= timeOfLastInput && now - timeOfLastInput < timeBetweenInputs) return;
    if (!interactuable) interactuable = GetComponent<PointerInteractuable>();
    PointerInteractuable* target = interactuable.Get();
    if (!target || !target->canInteract) return;
    target->InvokeEvent();
    // Stamped only after an accepted tap, so refused ones do not extend the wait.
    timeOfLastInput = now;
}
