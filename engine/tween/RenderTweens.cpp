/*
 * Builds tweens for a sprite's colour or alpha and a light's intensity, each bound to its
 * component as target and link.
 */
#include "engine/tween/RenderTweens.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine::Tweens {

// Writes the whole colour, alpha included. Played together with Fade on one sprite, both write the
// alpha and the later write of a frame shows.
Tween ColorTo(SpriteRenderer& sprite, Color endValue, float duration) {
    SpriteRenderer* s = &sprite;
    return To([s] { return s->color; }, [s](Color c) { s->color = c; }, endValue, duration)
        .SetTarget(s)
        .SetLink(sprite);
}

Tween Fade(SpriteRenderer& sprite, float endAlpha, float duration) {
    SpriteRenderer* s = &sprite;
    return To([s] { return s->color.a; }, [s](float a) { s->color.a = a; }, endAlpha, duration)
        .SetTarget(s)
        .SetLink(sprite);
}

Tween Intensity(Light2D& light, float endValue, float duration) {
    Light2D* l = &light;
    return To([l] { return l->intensity; }, [l](float v) { l->intensity = v; }, endValue, duration)
        .SetTarget(l)
        .SetLink(light);
}

} // namespace engine::Tweens
