/*
 * Draws the clip and the pitch for one play of a sound-table entry.
 */
#include "foundation/audio/AudioSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include <algorithm>

std::shared_ptr<engine::AudioClip> AudioSettings::RandomClip() const {
    if (clips.empty()) return nullptr;
    // The upper bound is excluded, so 3 clips give index 0, 1 or 2.
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

float AudioSettings::Pitch() const {
    // An authored range written backwards still draws inside it.
    return engine::Random::Range(std::min(minRandomPitch, maxRandomPitch),
                                 std::max(minRandomPitch, maxRandomPitch));
}
