#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Image;
}

// The full-screen fade image around hard cuts: FadeIn covers the screen, FadeOut uncovers it.
// Fades step once per physics step on game time, so they stall while the time scale is 0, and a
// fade is never cancelled by a later one.
class UIFader final : public engine::Component {
public:
    static constexpr float DefaultSeconds = 1.0f;

    engine::Ref<engine::ui::Image> uiElement; // only its alpha is animated

    void FadeIn() { FadeIn(DefaultSeconds); }
    void FadeIn(float secondsToFade);
    void FadeOut() { FadeOut(DefaultSeconds); }
    void FadeOut(float _secondsToFade);
    engine::Routine FadeAlphaRoutine(engine::Ref<engine::ui::Image> image, float start, float end,
                                     bool fadingOut, float lerpTime);
};
