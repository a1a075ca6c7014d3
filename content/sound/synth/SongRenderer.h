#pragma once
#include "content/sound/synth/SongStyle.h"
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::sound {

// Plays a style's notes into samples: a seamless loop, or music of a set length made of turns
// of that loop.
class SongRenderer {
public:
    SongRenderer() = delete;

    static std::size_t LoopFrames(const SongStyle& style);
    static std::vector<float> Loop(const SongStyle& style, std::uint32_t seed);
    // Turns of the loop filling `frames`, faded in and out: music under a video or the title.
    static std::vector<float> Stretch(const SongStyle& style, std::uint32_t seed, std::size_t frames,
                                      float fadeInSeconds, float fadeOutSeconds);
};

} // namespace content::sound
