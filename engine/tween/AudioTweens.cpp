/*
 * Builds a tween that reads and writes a source's volume through a raw pointer, linked to the
 * source's own lifetime.
 */
#include "engine/tween/AudioTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace engine::Tweens {

Tween Volume(AudioSource& source, float endValue, float duration) {
    AudioSource* s = &source;
    return To([s] { return s->volume; }, [s](float v) { s->volume = v; }, endValue, duration)
        .SetTarget(s)
        .SetLink(source);
}

} // namespace engine::Tweens
