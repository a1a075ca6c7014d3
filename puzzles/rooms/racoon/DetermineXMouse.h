#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <optional>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Slider;
}

// The one slider every gear of the ball puzzles reads; the last one made is the one read. While a
// course is played (its knob in view), left and right move it, a full sweep a second, and the
// knobs on the courses follow it.
class DetermineXMouse final : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> slider;
    float sweepPerSecond = 1.0f;
    std::vector<engine::Ref<engine::Object>> knobs;
    float knobTravel = 6.0f; // from one end to the other, along the knobs' own x

    // The slider's value; none without a live slider.
    static std::optional<float> Value();
    static DetermineXMouse* Instance() { return instance.Get(); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static engine::Ref<DetermineXMouse> instance;
};
