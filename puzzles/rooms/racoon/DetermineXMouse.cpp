#include "puzzles/rooms/racoon/DetermineXMouse.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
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
    engine::ui::Slider* s = slider.Get();
    if (!s) return;
    // A course in view is one being played.
    bool playing = knobs.empty() && s->GetObject().ActiveInHierarchy();
    for (const engine::Ref<engine::Object>& knob : knobs)
        playing = playing || (knob && knob->ActiveInHierarchy());
    if (!playing) return;
    float push = 0.0f;
    if (engine::Input::GetKey(engine::Key::A) || engine::Input::GetKey(engine::Key::LeftArrow)) push -= 1.0f;
    if (engine::Input::GetKey(engine::Key::D) || engine::Input::GetKey(engine::Key::RightArrow)) push += 1.0f;
    if (push != 0.0f) s->SetValue(s->Value() + push * sweepPerSecond * engine::Time::DeltaTime());
    const float range = s->MaxValue() - s->MinValue();
    const float t = range > 0.0f ? (s->Value() - s->MinValue()) / range : 0.5f;
    for (const engine::Ref<engine::Object>& knob : knobs)
        if (engine::Object* k = knob.Get()) {
            engine::Vector3 at = k->transform.LocalPosition();
            at.x = (t - 0.5f) * knobTravel;
            k->transform.SetLocalPosition(at);
        }
}
