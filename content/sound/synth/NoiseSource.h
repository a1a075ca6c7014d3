#pragma once
#include "content/sound/synth/SoundRandom.h"
#include <cstdint>

namespace content::sound {

enum class NoiseColor { White, Pink, Brown };

// Noise of three colours, each about -1..1: white for hiss and clicks, pink for rain and wind,
// brown for rumbles.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : random(seed) {}

    float Next(NoiseColor color);
    float White() { return random.Bipolar(); }
    float Pink();
    float Brown();

private:
    SoundRandom random;
    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f; // pink filter state
    float brown = 0.0f;
};

} // namespace content::sound
