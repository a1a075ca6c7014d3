/*
 * Draws repeatable numbers by stepping a 32-bit state and scrambling it. The other draws go
 * through NextBits, one step each, so adding or reordering draws changes what follows.
 */
#include "content/sound/synth/SoundRandom.h"

namespace content::sound {

std::uint32_t SoundRandom::Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::uint32_t SoundRandom::NextBits() {
    // A Weyl sequence through a 32-bit finaliser: cheap, and good enough for sound.
    state += 0x9E3779B9u;
    std::uint32_t z = state;
    z ^= z >> 16;
    z *= 0x85EBCA6Bu;
    z ^= z >> 13;
    z *= 0xC2B2AE35u;
    z ^= z >> 16;
    return z;
}

float SoundRandom::Next01() {
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f);
}

int SoundRandom::Int(int low, int highExclusive) {
    // An empty range uses up no draw.
    if (highExclusive <= low) return low;
    const auto span = static_cast<std::uint32_t>(highExclusive - low);
    return low + static_cast<int>(NextBits() % span);
}

} // namespace content::sound
