#include "engine/sdl/FrameImage.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/platform/Png.h"
#include "engine/render/Texture.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace engine::sdl {

namespace {
constexpr int kMaxSide = 8192;

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
} // namespace

FrameImage::FrameImage(int w, int h) : width(std::clamp(w, 1, kMaxSide)), height(std::clamp(h, 1, kMaxSide)) {
    if (w != width || h != height)
        Log::Warning("Frame size " + std::to_string(w) + " x " + std::to_string(h) +
                     " is out of range; using " + std::to_string(width) + " x " + std::to_string(height) +
                     ".");
    pixels.assign(static_cast<size_t>(width) * height * 4, 0);
}

Color FrameImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void FrameImage::Clear(Color c) {
    const std::uint8_t r = ToByte(c.r), g = ToByte(c.g), b = ToByte(c.b), a = ToByte(c.a);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = a;
    }
}

void FrameImage::Blend(int x, int y, float r, float g, float b, float a) {
    std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    const float keep = 1.0f - a;
    p[0] = ToByte(r * a + p[0] / 255.0f * keep);
    p[1] = ToByte(g * a + p[1] / 255.0f * keep);
    p[2] = ToByte(b * a + p[2] / 255.0f * keep);
    p[3] = ToByte(a + p[3] / 255.0f * keep);
}

void FrameImage::FillRect(int x0, int y0, int x1, int y1, Color c) {
    const float a = std::isfinite(c.a) ? Mathf::Clamp01(c.a) : 0.0f;
    if (a <= 0.0f) return;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            Blend(x, y, c.r, c.g, c.b, a);
}

void FrameImage::DrawTexture(const Texture& texture, int srcX, int srcY, int srcW, int srcH, int x0, int y0,
                             int x1, int y1, Color tint, bool flipX, bool flipY) {
    const int tw = texture.Width(), th = texture.Height();
    if (tw <= 0 || th <= 0 || srcW <= 0 || srcH <= 0 || x1 <= x0 || y1 <= y0) return;
    if (texture.Pixels().size() < static_cast<size_t>(tw) * th * 4) return;
    const float tintA = std::isfinite(tint.a) ? Mathf::Clamp01(tint.a) : 0.0f;
    if (tintA <= 0.0f) return;
    const std::uint8_t* src = texture.Pixels().data();
    const int boxW = x1 - x0, boxH = y1 - y0;
    for (int y = std::max(y0, 0); y < std::min(y1, height); ++y) {
        int v = (y - y0) * srcH / boxH; // 0 at the box's top row
        if (flipY) v = srcH - 1 - v;
        const int ty = std::clamp(srcY + srcH - 1 - v, 0, th - 1); // texture rows run bottom-up
        for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
            int u = (x - x0) * srcW / boxW;
            if (flipX) u = srcW - 1 - u;
            const int tx = std::clamp(srcX + u, 0, tw - 1);
            const std::uint8_t* p = src + (static_cast<size_t>(ty) * tw + tx) * 4;
            const float a = p[3] / 255.0f * tintA;
            if (a <= 0.0f) continue;
            Blend(x, y, p[0] / 255.0f * tint.r, p[1] / 255.0f * tint.g, p[2] / 255.0f * tint.b, a);
        }
    }
}

void FrameImage::DrawMask(const std::uint8_t* mask, int maskWidth, int maskHeight, int pitch, int x, int y,
                          Color c) {
    if (!mask) return;
    const float alpha = std::isfinite(c.a) ? Mathf::Clamp01(c.a) : 0.0f;
    for (int my = 0; my < maskHeight; ++my) {
        const int py = y + my;
        if (py < 0 || py >= height) continue;
        for (int mx = 0; mx < maskWidth; ++mx) {
            const int px = x + mx;
            if (px < 0 || px >= width) continue;
            const float a = mask[static_cast<size_t>(my) * pitch + mx] / 255.0f * alpha;
            if (a > 0.0f) Blend(px, py, c.r, c.g, c.b, a);
        }
    }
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
        out.flush();
        if (!out) {
            Log::Error("The screenshot could not be written to \"" + path + "\".");
            std::remove(temporary.c_str());
            return false;
        }
    }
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
