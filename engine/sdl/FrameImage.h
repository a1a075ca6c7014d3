#pragma once
#include "engine/core/Color.h"
#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

// The picture of one frame read back from the renderer: RGBA8, rows from the top down as windows
// and PNG files want them.
class FrameImage {
public:
    FrameImage(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    std::vector<std::uint8_t>& MutablePixels() { return pixels; }
    // Clear when outside.
    Color GetPixel(int x, int y) const;
    // Makes the picture another size; its pixels are cleared.
    void Resize(int width, int height);

    // Writes a PNG beside the target first and renames it over, so a failed write leaves the old
    // file whole. False, with an error line, when it cannot be written.
    bool WritePng(const std::string& path) const;
    // True when at least two pixels differ: a blank (single-colour) frame is not worth keeping.
    bool HasDetail() const;

    static constexpr int kMaxSide = 8192;

private:
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

} // namespace engine::sdl
