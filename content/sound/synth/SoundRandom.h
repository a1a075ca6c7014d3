#pragma once
#include <cstdint>
#include <string_view>

namespace content::sound {

// The synthesizer's own random numbers: the same seed gives the same sound on every machine and
// in every run, which the standard distributions do not promise.
class SoundRandom {
public:
    explicit SoundRandom(std::uint32_t seed) : state(seed) {}

    // FNV-1a of a name, so every sound id draws its own sequence.
    static std::uint32_t Hash(std::string_view text);

    std::uint32_t NextBits();
    float Next01(); // [0, 1)
    float Bipolar() { return Next01() * 2.0f - 1.0f; }
    float Range(float low, float high) { return low + (high - low) * Next01(); }
    int Int(int low, int highExclusive); // low when the range is empty
    bool Chance(float probability) { return Next01() < probability; }

private:
    std::uint32_t state;
};

} // namespace content::sound
