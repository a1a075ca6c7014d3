#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Slider;
}

// The two volume sliders of an options panel: shows the stored volumes and stores what the
// player sets, applying it to the mixer at once.
class AudioSlidersController final : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> sliderMusic;
    engine::Ref<engine::ui::Slider> sliderSfx;

    void Setup();
    // Bound to the sliders' value-changed events by the scene.
    void setMusic(float value);
    void SetSFX(float value);

protected:
    void OnActivate() override { Setup(); }
};
