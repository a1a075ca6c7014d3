#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class SpriteRenderer;
class Light2D;
} // namespace engine

// Fades a set of sprites and 2D lights together, with a sound.
class SpriteAlphaAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    std::vector<engine::Ref<engine::Light2D>> lights;
    float duration = 0.0f; // sprite fade time, seconds
    bool onActivate = false;
    bool fadeOut = false; // the fade on activation is a fade-out

    static constexpr float LightFullIntensity = 0.4f;
    // Per light per frame, so n lights fade about n times faster.
    static constexpr float LightStep = 0.006f;

    void FadeIn();
    void FadeOut();
    void FadeInImmediately();
    void FadeOutImmediately();

protected:
    void OnActivate() override;

private:
    void FadeSprites(float alpha);
    void StartLightFade(bool fadeIn);
    engine::Routine LightFade(bool fadeIn);
};
