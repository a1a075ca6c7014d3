#pragma once
#include <cstdint>

namespace content::art {

// Integer hashes for the art's variation: the same cell and seed always give the same value, on
// every platform, which a library random generator would not promise.
inline std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed = 0) {
    std::uint32_t h = seed * 0x9E3779B9u + 0x85EBCA6Bu;
    h ^= static_cast<std::uint32_t>(x) * 0xC2B2AE35u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// 0..255 from a cell.
inline int Hash8(std::int32_t x, std::int32_t y, std::uint32_t seed = 0) {
    return static_cast<int>(Hash(x, y, seed) & 0xFFu);
}

// The 4 x 4 ordered-dither threshold (0..15) of a pixel.
inline int Bayer4(int x, int y) {
    static constexpr int table[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return table[y & 3][x & 3];
}

} // namespace content::art
