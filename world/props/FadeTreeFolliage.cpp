#include "world/props/FadeTreeFolliage.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/tween/TweenUtilities.h"
#include <algorithm>

namespace {

void SetAlpha(const engine::Ref<engine::SpriteRenderer>& renderer, float alpha) {
    if (engine::SpriteRenderer* sprite = renderer.Get()) sprite->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void MakeClearWhite(const engine::Ref<engine::SpriteRenderer>& renderer) {
    if (engine::SpriteRenderer* sprite = renderer.Get())
        sprite->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
}

} // namespace

void FadeTreeFolliage::Begin(engine::Routine routine) {
    // Routines are refused on an inactive object; a hidden tree has nothing to show anyway.
    if (GetObject().ActiveInHierarchy()) StartRoutine(std::move(routine));
}

void FadeTreeFolliage::CheckFallTreeDirection() {
    HeroBody* hero = HeroBody::Current();
    fallTreeRight = hero && hero->GetTransform().Position().x < GetTransform().Position().x;
    TweenUtilities* fall = utilities.Get();
    if (!fall) return;
    for (TweenSettings& entry : fall->tweens)
        entry.endValue =
            fallTreeRight ? engine::Vector3(0.0f, 0.0f, 90.0f) : engine::Vector3(0.0f, 0.0f, -90.0f);
}

void FadeTreeFolliage::Fade() {
    if (foliage.empty()) return;
    const engine::SpriteRenderer* first = foliage.front().Get();
    if (first && first->color.a >= 1.0f)
        Begin(FadeOut(foliage));
    else
        Begin(FadeIn(foliage));
}

void FadeTreeFolliage::FadeInFoliage() {
    if (!foliage.empty()) Begin(FadeIn(foliage));
}

void FadeTreeFolliage::FadeOutFoliage() {
    if (!foliage.empty()) Begin(FadeOut(foliage));
}

void FadeTreeFolliage::FadeOutTrunk() {
    Begin(FadeOutSpriteRenderer(trunk));
}

void FadeTreeFolliage::FadeOutTrunkUp() {
    Begin(FadeOutSpriteRenderer(trunkTop));
}

engine::Routine FadeTreeFolliage::FadeIn(std::vector<engine::Ref<engine::SpriteRenderer>> renderers) {
    Begin(FadeInSpriteRenderer(trunk));
    if (TweenUtilities* fall = utilities.Get())
        fall->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    lerpAmount = 0.0f;
    while (lerpAmount < 1.0f) {
        // Raised after every renderer, so later renderers of a frame run slightly ahead.
        for (const engine::Ref<engine::SpriteRenderer>& renderer : renderers) {
            SetAlpha(renderer, lerpAmount);
            lerpAmount += fadeSpeed;
        }
        co_await engine::NextFrame{};
    }
    for (const engine::Ref<engine::SpriteRenderer>& renderer : renderers)
        SetAlpha(renderer, 1.0f);
    for (const engine::Ref<engine::ParticleSystem>& effect : particles)
        if (engine::ParticleSystem* system = effect.Get()) system->Play();
}

engine::Routine FadeTreeFolliage::FadeOut(std::vector<engine::Ref<engine::SpriteRenderer>> renderers) {
    co_await engine::WaitForSeconds{delayToStartFade};
    lerpAmount = 0.0f;
    while (lerpAmount < 1.0f) {
        for (const engine::Ref<engine::SpriteRenderer>& renderer : renderers) {
            SetAlpha(renderer, 1.0f - lerpAmount);
            lerpAmount += fadeSpeed;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine FadeTreeFolliage::FadeInSpriteRenderer(engine::Ref<engine::SpriteRenderer> renderer) {
    lerpAmount = 0.0f;
    while (lerpAmount < 1.0f) {
        SetAlpha(renderer, lerpAmount);
        lerpAmount += fadeSpeed;
        co_await engine::NextFrame{};
    }
    SetAlpha(renderer, 1.0f);
}

engine::Routine FadeTreeFolliage::FadeOutSpriteRenderer(engine::Ref<engine::SpriteRenderer> renderer) {
    if (renderer && renderer == trunkTop) co_await engine::WaitForSeconds{TrunkTopDelay};
    lerpAmount = 0.0f;
    while (lerpAmount < 1.0f) {
        SetAlpha(renderer, 1.0f - lerpAmount);
        lerpAmount += 2.0f * fadeSpeed;
        co_await engine::NextFrame{};
    }
    SetAlpha(renderer, 0.0f);
}

void FadeTreeFolliage::ResetTrunkTop() {
    if (engine::SpriteRenderer* sprite = trunk.Get()) sprite->color = engine::Color::White();
    if (engine::SpriteRenderer* sprite = trunkTop.Get()) {
        sprite->color = engine::Color::White();
        sprite->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    }
}

void FadeTreeFolliage::StopParticles() {
    for (const engine::Ref<engine::ParticleSystem>& effect : particles)
        if (engine::ParticleSystem* system = effect.Get()) system->Stop();
}

void FadeTreeFolliage::InstantFadeOutFoliage() {
    for (const engine::Ref<engine::SpriteRenderer>& renderer : foliage)
        MakeClearWhite(renderer);
}

void FadeTreeFolliage::InstantFadeOutTrunkUp() {
    MakeClearWhite(trunkTop);
}

void FadeTreeFolliage::InstantFadeOutTrunk() {
    MakeClearWhite(trunk);
}
