/*
 * Holds a frame as RGBA bytes, reads single pixels from it and saves it as PNG. Resize keeps
 * width, height and the pixel vector in step, which GetPixel relies on for its indexing. WritePng
 * encodes, writes a temporary file and renames it, removing that file when a later step fails.
 */
#include "engine/sdl/FrameImage.h"
#include "engine/core/Log.h"
#include "engine/platform/Png.h"
#include <algorithm>
#include <cstdio>
#include <fstream>

namespace engine::sdl {

FrameImage::FrameImage(int w, int h) : width(1), height(1) {
    Resize(w, h);
}

void FrameImage::Resize(int w, int h) {
    width = std::clamp(w, 1, kMaxSide);
    height = std::clamp(h, 1, kMaxSide);
    if (w != width || h != height)
        Log::Warning("Frame size " + std::to_string(w) + " x " + std::to_string(h) +
                     " is out of range; using " + std::to_string(width) + " x " + std::to_string(height) +
                     ".");
    pixels.assign(static_cast<size_t>(width) * height * 4, 0);
}

Color FrameImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // Four bytes a pixel, row by row: at width 10, the pixel x 3, y 2 starts at byte (2 * 10 + 3)
    // * 4 = 92.
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool FrameImage::WritePng(const std::string& path) const {
    Png::Image image{width, height, pixels};
    std::optional<std::vector<std::uint8_t>> bytes = Png::Encode(image, Png::Channels::Rgba);
    if (!bytes) {
        Log::Error("The screenshot could not be encoded as PNG.");
        return false;
    }
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        // Flushing makes a late write error show in the stream's state before it is tested.
        out.flush();
        if (!out) {
            Log::Error("The screenshot could not be written to \"" + path + "\".");
            std::remove(temporary.c_str());
            return false;
        }
    }
    // The block above has closed the stream, so the rename moves a finished file.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("The screenshot could not be moved into \"" + path + "\".");
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool FrameImage::HasDetail() const {
    for (size_t i = 4; i < pixels.size(); i += 4)
        if (!std::equal(pixels.begin(), pixels.begin() + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i)))
            return true;
    return false;
}

} // namespace engine::sdl
