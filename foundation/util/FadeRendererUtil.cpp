/*
 * Derives the pops and fades from startColor, so that colour has to be captured while the sprite
 * looks as it should when fully shown. Fades run as routines that fetch the sprite again each
 * frame and stop if it is gone.
 */
#include "foundation/util/FadeRendererUtil.h"
#include "engine/render/SpriteRenderer.h"

void FadeRendererUtil::OnStart() {
    if (engine::SpriteRenderer* r = rend.Get()) startColor = r->color;
}

void FadeRendererUtil::SetTarget(engine::SpriteRenderer* target) {
    rend = target;
    if (target) startColor = target->color;
}

void FadeRendererUtil::PopIn() {
    if (engine::SpriteRenderer* r = rend.Get()) r->color = startColor;
}

void FadeRendererUtil::PopOut() {
    if (engine::SpriteRenderer* r = rend.Get()) r->color = startColor.WithAlpha(0.0f);
}

void FadeRendererUtil::FadeOut(float duration) {
    if (!rend) return;
    StartRoutine(FadeOutRoutine(duration));
}

void FadeRendererUtil::FadeIn(float duration) {
    if (!rend) return;
    StartRoutine(FadeInRoutine(duration));
}

engine::Routine FadeRendererUtil::FadeOutRoutine(float duration) {
    const float startAlpha = startColor.a;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        engine::SpriteRenderer* r = rend.Get();
        if (!r) co_return;
        // With a start alpha of 0.8 and a duration of 2 s, 0.5 s in gives 0.8 * 0.75 = 0.6.
        r->color = startColor.WithAlpha(startAlpha * (1.0f - elapsed / duration));
        elapsed += co_await engine::NextFrame{};
    }
    // The loop ends before writing the final value, and a duration of 0 skips it altogether; this
    // line sets full transparency in both cases.
    if (engine::SpriteRenderer* r = rend.Get()) r->color = startColor.WithAlpha(0.0f);
}

engine::Routine FadeRendererUtil::FadeInRoutine(float duration) {
    const float startAlpha = startColor.a;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        engine::SpriteRenderer* r = rend.Get();
        if (!r) co_return;
        const float current = r->color.a;
        // The fraction applies to the gap still left, not the whole range: from 0 to 1 over 1 s in
        // 0.25 s frames, alpha runs 0, 0.25, 0.625, 0.906. The curve therefore depends on the
        // frame rate.
        r->color = startColor.WithAlpha(current + (startAlpha - current) * (elapsed / duration));
        elapsed += co_await engine::NextFrame{};
    }
    if (engine::SpriteRenderer* r = rend.Get()) r->color = startColor;
}
