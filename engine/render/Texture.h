#pragma once
#include "engine/core/Color.h"
#include "engine/core/Resources.h"
#include <cstdint>
#include <vector>

namespace engine {

// Base of images the renderer reads or writes. Pixels are RGBA8, rows from the bottom up.
class Texture : public Resource {
public:
    Texture();
    // A copy is another image: it gets its own serial.
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    // Clear when the coordinates fall outside.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);

    // Never shared by two textures in one run, so a drawing backend can key its copies by it.
    std::uint64_t Serial() const { return serial; }
    // Grows with every change of the pixels: a backend uploads them again when it moved on.
    std::uint64_t Version() const { return version; }

protected:
    // Sizes are clamped to 0..8192 so that a bad value cannot ask for gigabytes.
    void Allocate(int w, int h);
    // For writers that change `pixels` themselves.
    void MarkChanged() { ++version; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

private:
    std::uint64_t serial;
    std::uint64_t version = 0;
};

} // namespace engine
