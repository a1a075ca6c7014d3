#pragma once
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class SpriteRenderer;
class Light2D;

// Tweens of drawn things. Each is grouped under its component and ends silently when it is destroyed.
namespace Tweens {

Tween ColorTo(SpriteRenderer& sprite, Color endValue, float duration = TweenManager::DefaultDuration);
// The alpha only; red, green and blue stay as they are while it plays.
Tween Fade(SpriteRenderer& sprite, float endAlpha, float duration = TweenManager::DefaultDuration);
Tween Intensity(Light2D& light, float endValue, float duration = TweenManager::DefaultDuration);

} // namespace Tweens
} // namespace engine
