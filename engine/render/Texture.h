#pragma once
#include "engine/core/Color.h"
#include "engine/core/Resources.h"
#include <cstdint>
#include <vector>

namespace engine {

// Base of images the renderer reads or writes. Pixels are RGBA8, rows from the bottom up.
class Texture : public Resource {
public:
    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    // Clear when the coordinates fall outside.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);

protected:
    // Sizes are clamped to 0..8192 so that a bad value cannot ask for gigabytes.
    void Allocate(int w, int h);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace engine
