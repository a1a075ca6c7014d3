#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine::ui {
class RectTransform;
class Graphic;
class CanvasGroup;
} // namespace engine::ui

// Tweens of interface elements. Each is grouped under its component and ends silently when it is destroyed.
namespace engine::Tweens {

Tween AnchorPos(ui::RectTransform& rect, Vector2 endValue, float duration = TweenManager::DefaultDuration);
Tween SizeDelta(ui::RectTransform& rect, Vector2 endValue, float duration = TweenManager::DefaultDuration);
// Images and texts: the alpha only, or the whole colour.
Tween Fade(ui::Graphic& graphic, float endAlpha, float duration = TweenManager::DefaultDuration);
Tween ColorTo(ui::Graphic& graphic, Color endValue, float duration = TweenManager::DefaultDuration);
// Group alpha, kept in 0..1 by the group itself.
Tween Fade(ui::CanvasGroup& group, float endAlpha, float duration = TweenManager::DefaultDuration);
Tween ShakeAnchorPos(ui::RectTransform& rect, float duration, Vector2 strength, int vibrato = 10,
                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

} // namespace engine::Tweens
