#pragma once
#include "engine/core/Vector3.h"
#include <cstdint>

namespace engine {

// A small seedable generator (xoshiro128**). Its forms follow the game's needs exactly: float ranges
// include both ends, int ranges exclude the maximum unless they say Inclusive.
class Rng {
public:
    explicit Rng(std::uint32_t seed = 0x2545F491u) { Seed(seed); }
    void Seed(std::uint32_t seed);

    std::uint32_t NextUInt();
    float Value();                     // [0, 1]
    float Range(float min, float max); // [min, max]
    int Range(int min, int max);       // [min, max); min when max <= min
    int RangeInclusive(int min, int max);
    bool OneHalf() { return (NextUInt() >> 31) != 0; }
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();

private:
    std::uint32_t s[4] = {};
};

// The game-wide generator, reseeded by tests for repeatable runs.
namespace Random {
Rng& Generator();
inline void Seed(std::uint32_t seed) {
    Generator().Seed(seed);
}
inline float Value() {
    return Generator().Value();
}
inline float Range(float min, float max) {
    return Generator().Range(min, max);
}
inline int Range(int min, int max) {
    return Generator().Range(min, max);
}
inline int RangeInclusive(int min, int max) {
    return Generator().RangeInclusive(min, max);
}
inline bool OneHalf() {
    return Generator().OneHalf();
}
inline Vector3 InsideUnitSphere() {
    return Generator().InsideUnitSphere();
}
inline Vector2 InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}
} // namespace Random

} // namespace engine
