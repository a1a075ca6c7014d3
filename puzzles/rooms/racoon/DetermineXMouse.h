#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <optional>

namespace engine::ui {
class RectTransform;
class Slider;
} // namespace engine::ui

// The one slider every gear of the ball puzzles reads; the last one made is the one read. The
// pointer drags it and the gamepad's left and right step it, as any slider of a window; the knob
// drawn on its groove stands at its value.
class DetermineXMouse final : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::RectTransform> knob;

    // The slider's value; none without a live slider.
    static std::optional<float> Value();
    static DetermineXMouse* Instance() { return instance.Get(); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static engine::Ref<DetermineXMouse> instance;
};
