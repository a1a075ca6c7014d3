#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
}

// The interface layer's light shafts: images that fade in, hand over to an animation that plays
// them, and fade out again. The hub holds the one instance.
class LightShaftsController final : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Image>> lightShafts;
    engine::Ref<engine::Animator> anim;
    float fadeDuration = 2.0f;
    // What each shaft fades in to; a fade-out keeps the alphas it started from.
    std::vector<float> currentAlphaValues;

    void ActivateNormal();
    void DeactivateNormal();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    void SetAnimatorEnabled(bool value);
};
