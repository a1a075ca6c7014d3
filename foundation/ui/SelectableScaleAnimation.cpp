/*
 * Shrinks the target on pointer down and restores it on pointer up or exit, all through ScaleTo,
 * which replaces the tween already running on that transform.
 */
#include "foundation/ui/SelectableScaleAnimation.h"
#include "engine/core/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"

void SelectableScaleAnimation::OnCreate() {
    if (!target) target = &GetObject();
    selectable = GetObject().GetComponent<engine::ui::Selectable>();
    defaultScale = GetTransform().LocalScale();
}

bool SelectableScaleAnimation::IsInteractable() const {
    engine::ui::Selectable* s = selectable.Get();
    return !s || s->IsInteractable();
}

void SelectableScaleAnimation::ScaleTo(engine::Vector3 scale) {
    if (!target) target = &GetObject();
    engine::Object* o = target.Get();
    if (!o) return;
    // A quick release arrives while the 0.15 second press tween still runs; without the kill both
    // would write the same scale.
    engine::Tweens::Kill(&o->transform);
    engine::Tweens::LocalScale(o->transform, scale, SquashSeconds).SetUpdate(true);
}

void SelectableScaleAnimation::OnPointerDown(engine::ui::PointerEventData& /*eventData*/) {
    // Multiplies the stored rest scale, not the current one, so quick presses do not compound:
    // from 1 the goal stays 0.75.
    if (IsInteractable()) ScaleTo(defaultScale * PressedScale);
}

void SelectableScaleAnimation::OnPointerUp(engine::ui::PointerEventData& /*eventData*/) {
    if (IsInteractable()) ScaleTo(defaultScale);
}

void SelectableScaleAnimation::OnPointerExit(engine::ui::PointerEventData& /*eventData*/) {
    if (IsInteractable()) ScaleTo(defaultScale);
}
