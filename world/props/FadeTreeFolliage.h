#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

namespace engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace engine
class TweenUtilities;

// The look of a tree that can be felled: it falls away from the hero, and its foliage, trunk and
// trunk top fade out and back in. Every fade writes the one shared lerpAmount, so fades running
// together speed one another up.
class FadeTreeFolliage final : public engine::Component {
public:
    static constexpr float TrunkTopDelay = 2.0f;

    engine::Ref<TweenUtilities> utilities; // the fall tweens
    bool fallTreeRight = false;            // the hero stood to the left of the tree
    std::vector<engine::Ref<engine::SpriteRenderer>> foliage;
    engine::Ref<engine::SpriteRenderer> trunk;
    engine::Ref<engine::SpriteRenderer> trunkTop;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    float delayToStartFade = 0.0f;
    float fadeSpeed = 0.003f; // added to lerpAmount per renderer step
    float lerpAmount = 0.0f;

    void CheckFallTreeDirection();
    void Fade();
    void FadeInFoliage();
    void FadeOutFoliage();
    void FadeOutTrunk();
    void FadeOutTrunkUp();
    void ResetTrunkTop();
    void StopParticles();
    void InstantFadeOutFoliage();
    void InstantFadeOutTrunkUp();
    void InstantFadeOutTrunk();

    engine::Routine FadeIn(std::vector<engine::Ref<engine::SpriteRenderer>> renderers);
    engine::Routine FadeOut(std::vector<engine::Ref<engine::SpriteRenderer>> renderers);
    engine::Routine FadeInSpriteRenderer(engine::Ref<engine::SpriteRenderer> renderer);
    engine::Routine FadeOutSpriteRenderer(engine::Ref<engine::SpriteRenderer> renderer);

private:
    void Begin(engine::Routine routine);
};
