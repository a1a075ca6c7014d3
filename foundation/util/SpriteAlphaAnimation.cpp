/*
 * Drives sprites and lights by two separate mechanisms: sprite colours go through tweens lasting
 * duration seconds, while light intensity is stepped by a routine that counts frames and ignores
 * duration. The plain fades play a sound and animate both; the immediate ones are silent and set
 * sprite colours directly.
 */
#include "foundation/util/SpriteAlphaAnimation.h"
#include "engine/core/Mathf.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManagerController.h"

namespace {
void PlaySound(const char* id) {
    // Without an audio manager the fade simply runs silently.
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(id);
}
} // namespace

void SpriteAlphaAnimation::OnActivate() {
    if (!onActivate) return;
    if (fadeOut)
        FadeOut();
    else
        FadeIn();
}

void SpriteAlphaAnimation::FadeOut() {
    PlaySound("LV_00_TOWER_CIRCLE_OUT");
    if (!lights.empty()) StartLightFade(false);
    FadeSprites(0.0f);
}

void SpriteAlphaAnimation::FadeIn() {
    PlaySound("LV_00_TOWER_CIRCLE_IN");
    if (!lights.empty()) StartLightFade(true);
    FadeSprites(1.0f);
}

void SpriteAlphaAnimation::FadeInImmediately() {
    // Only the sprites jump; the lights still go through the stepped fade.
    StartLightFade(true);
    for (const engine::Ref<engine::SpriteRenderer>& ref : sprites)
        if (engine::SpriteRenderer* sprite = ref.Get()) {
            // A tween still running would overwrite the colour set next.
            engine::Tweens::Kill(sprite);
            sprite->color = engine::Color::White();
        }
}

void SpriteAlphaAnimation::FadeOutImmediately() {
    StartLightFade(false);
    for (const engine::Ref<engine::SpriteRenderer>& ref : sprites)
        if (engine::SpriteRenderer* sprite = ref.Get()) sprite->color = engine::Color(1, 1, 1, 0);
}

void SpriteAlphaAnimation::FadeSprites(float alpha) {
    for (const engine::Ref<engine::SpriteRenderer>& ref : sprites) {
        engine::SpriteRenderer* sprite = ref.Get();
        if (!sprite) continue;
        // Ends an earlier fade first, so two tweens do not write the same colour.
        engine::Tweens::Kill(sprite);
        // The tween's callbacks capture this reference, not the raw pointer, and test it on each
        // use because the sprite may be destroyed before the tween ends.
        engine::Ref<engine::SpriteRenderer> target(sprite);
        // Starts from the sprite's current colour, so a fade interrupted halfway turns round
        // without a jump. The end colour is white with the given alpha, so any tint fades to white
        // as well.
        engine::Tweens::To(
            target, [target] { return target ? target->color : engine::Color(); },
            [target](engine::Color c) {
                if (target) target->color = c;
            },
            engine::Color(1, 1, 1, alpha), duration);
    }
}

void SpriteAlphaAnimation::StartLightFade(bool fadeIn) {
    StartRoutine(LightFade(fadeIn));
}

// One light needs about 167 frames (1 / 0.006), two lights about 84. Because t also advances
// between lights, each light in a pass is one step ahead of the one before it.
engine::Routine SpriteAlphaAnimation::LightFade(bool fadeIn) {
    float t = 0.0f;
    while (t < 1.0f) {
        for (const engine::Ref<engine::Light2D>& ref : lights) {
            if (engine::Light2D* light = ref.Get())
                light->intensity = fadeIn ? LightFullIntensity * engine::Mathf::Clamp01(t)
                                          : LightFullIntensity - LightFullIntensity * t;
            // Advances for destroyed lights too, so the loop still ends when none of them is left.
            t += LightStep;
        }
        // No lights: nothing to step, and nothing would ever end the loop.
        if (lights.empty()) co_return;
        co_await engine::NextFrame{};
    }
}
