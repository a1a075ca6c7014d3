/*
 * Turns a 32-bit seed into a repeatable stream of numbers, ranges and points. Seed spreads the
 * value over four state words, and the draws go through NextUInt, which advances that state, so
 * results depend on the order and number of calls.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
std::uint32_t SplitMix(std::uint32_t& state) {
    std::uint32_t z = (state += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
} // namespace

void Rng::Seed(std::uint32_t seed) {
    std::uint32_t st = seed;
    for (auto& v : s)
        v = SplitMix(st);
    // An all-zero state would yield nothing but zeros for good, since NextUInt only shifts,
    // rotates, xors and multiplies it.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

std::uint32_t Rng::NextUInt() {
    std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Rng::Value() {
    // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Rng::Range(float min, float max) {
    float v = min + (max - min) * Value();
    return v > max ? max : (v < min ? min : v);
}

int Rng::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as max - min can overflow int. The high half of draw * span scales the draw:
    // for Range(10, 16), a draw of 0x80000000 gives 3, so 13.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min +
                            static_cast<std::int64_t>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32));
}

int Rng::RangeInclusive(int min, int max) {
    if (max <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(min +
                            static_cast<std::int64_t>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32));
}

Vector3 Rng::InsideUnitSphere() {
    for (;;) {
        // Redrawing points outside the sphere keeps the spread even, at the cost of a varying
        // number of draws.
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Rng::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Rng& Random::Generator() {
    static Rng generator;
    return generator;
}

} // namespace engine
