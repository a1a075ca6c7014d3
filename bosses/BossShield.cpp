/*
 * Follows a target from a fixed offset each frame while a routine moves the sprite's alpha to half
 * or to nothing. Both fades share one slot, so the latest call decides where the alpha ends.
 */
#include "bosses/BossShield.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void BossShield::OnFrame() {
    if (engine::Object* followed = target.Get())
        GetTransform().SetPosition(followed->transform.Position() + engine::Vector3{0.0f, AboveTarget, 0.0f});
}

void BossShield::FadeIn(float duration) {
    fade = StartRoutine(Fade(FullAlpha, duration));
}

void BossShield::FadeOut(float duration) {
    fade = StartRoutine(Fade(0.0f, duration));
}

engine::Routine BossShield::Fade(float to, float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Eased from wherever the alpha stands each frame, so a fade that replaces another starts smoothly.
        if (engine::SpriteRenderer* look = shieldRenderer.Get()) {
            const float t = engine::Mathf::Clamp01(elapsed / duration);
            // The step compounds: at t = 0.5 an alpha of 0.1 bound for 0.5 becomes 0.3.
            look->color.a = look->color.a + t * (to - look->color.a);
        }
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // Lands exactly on the goal, even when a zero duration skips the loop.
    if (engine::SpriteRenderer* look = shieldRenderer.Get()) look->color.a = to;
}
