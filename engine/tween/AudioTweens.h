#pragma once
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class AudioSource;

// Tweens of sound. Grouped under the source and ended silently when it is destroyed.
namespace Tweens {

Tween Volume(AudioSource& source, float endValue, float duration = TweenManager::DefaultDuration);

} // namespace Tweens
} // namespace engine
