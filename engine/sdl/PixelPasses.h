#pragma once
#include "engine/core/Color.h"
#include "engine/sdl/DrawList.h"
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::sdl {

// The passes of a software frame that work on its pixels (RGBA8 rows, `pitch` bytes apart) rather
// than through SDL, whose software renderer has no quick way to multiply or blend a whole picture:
// the 2D light map multiplied in, a tint blended over, rows shifted in a wave.
class PixelPasses {
public:
    // The light map is this much coarser than the picture each way: lights are soft.
    static constexpr int kLightMapDivisor = 4;

    // The ambient light everywhere (channels past 1 count as 1) and each point light added within
    // its radius; alpha is kept.
    void Light(std::uint8_t* pixels, int pitch, int width, int height, Color ambient,
               const DrawList::Light* lights, size_t count);
    void Tint(std::uint8_t* pixels, int pitch, int width, int height, Color color);
    // Each row moved sideways by ScreenEffects::RowShift; the edge pixel fills the gap.
    void Wobble(std::uint8_t* pixels, int pitch, int width, int height, float wobble, double seconds);

    // SDL's alpha blend of `count` RGBA pixels over those at `to`, worked as its blitter works it to
    // the bit, many pixels at a time: a clear pixel leaves the one under it, an opaque one
    // replaces it, the rest mix in 256ths.
    static void BlendRow(std::uint8_t* to, const std::uint8_t* from, size_t count);
    // The same for `count` pixels of one colour.
    static void BlendColorRow(std::uint8_t* to, const std::uint8_t rgba[4], size_t count);

    // How much of a point light reaches `d` (0 in the middle, 1 at the rim) when it is full out to
    // `inner` (a share of the radius): a smooth step down to nothing.
    static float GlowAt(float d, float inner);

private:
    std::vector<float> lightPixels; // the light map, three floats a cell
    std::vector<float> glow;        // a light over a row of cells
    std::vector<float> across;      // the cells' distances from the light across the screen
    std::vector<std::uint16_t> levels;
    std::vector<std::uint16_t> spread;
    std::vector<std::uint16_t> flatRow;
    std::vector<std::uint8_t> touched;
    std::vector<int> columns;
    std::vector<std::uint8_t> rowCopy;
};

} // namespace engine::sdl
