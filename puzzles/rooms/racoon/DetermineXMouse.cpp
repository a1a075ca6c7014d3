/*
 * Publishes one slider's value through a static reference set on creation, and moves the knob to
 * match on each frame.
 */
#include "puzzles/rooms/racoon/DetermineXMouse.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

engine::Ref<DetermineXMouse> DetermineXMouse::instance;

void DetermineXMouse::OnCreate() {
    instance = engine::Ref<DetermineXMouse>(this);
}

std::optional<float> DetermineXMouse::Value() {
    const DetermineXMouse* shown = instance.Get();
    const engine::ui::Slider* s = shown ? shown->slider.Get() : nullptr;
    if (!s) return std::nullopt;
    return s->Value();
}

void DetermineXMouse::OnFrame() {
    const engine::ui::Slider* s = slider.Get();
    engine::ui::RectTransform* k = knob.Get();
    if (!s || !k) return;
    const float t = s->NormalizedValue();
    // Equal minimum and maximum anchors pin the knob to one point: at a normalised value of 0.25,
    // a quarter along its parent's width.
    k->anchorMin = {t, 0.5f};
    k->anchorMax = {t, 0.5f};
}
