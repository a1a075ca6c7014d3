#include "engine/sdl/FrameImage.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/platform/Png.h"
#include "engine/render/ParticleMark.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/SpriteQuad.h"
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

// Weights in 0..256, so that a full weight keeps a byte exactly: x * 256 >> 8 == x.
int ToWeight(float v) {
    return std::isfinite(v) ? static_cast<int>(std::lround(Mathf::Clamp01(v) * 256.0f)) : 0;
}

// A colour ready for blending: its channels as bytes and its alpha as a weight.
struct Ink {
    int r, g, b, a;
};

Ink ToInk(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToWeight(c.a)};
}

// A texture pixel tinted: the channels scaled by the tint's weights, the alpha by the tint's alpha.
Ink Tinted(const std::uint8_t* p, const Ink& tint) {
    return {(p[0] * tint.r + 128) >> 8, (p[1] * tint.g + 128) >> 8, (p[2] * tint.b + 128) >> 8,
            (p[3] * tint.a + 127) / 255};
}

void BlendInto(std::uint8_t* p, const Ink& ink) {
    const int keep = 256 - ink.a;
    p[0] = static_cast<std::uint8_t>((ink.r * ink.a + p[0] * keep + 128) >> 8);
    p[1] = static_cast<std::uint8_t>((ink.g * ink.a + p[1] * keep + 128) >> 8);
    p[2] = static_cast<std::uint8_t>((ink.b * ink.a + p[2] * keep + 128) >> 8);
    p[3] = static_cast<std::uint8_t>((255 * ink.a + p[3] * keep + 128) >> 8);
}

// Fills `count` pixels from `p` with the pixel already at `p`, doubling the copied run each time.
void Repeat(std::uint8_t* p, size_t count) {
    size_t done = 1;
    while (done < count) {
        const size_t n = std::min(done, count - done);
        std::copy_n(p, n * 4, p + done * 4);
        done += n;
    }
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
    pixels[0] = ToByte(c.r);
    pixels[1] = ToByte(c.g);
    pixels[2] = ToByte(c.b);
    pixels[3] = ToByte(c.a);
    Repeat(pixels.data(), static_cast<size_t>(width) * height);
}

void FrameImage::FillRect(int x0, int y0, int x1, int y1, Color c) {
    const Ink ink = ToInk(c);
    if (ink.a <= 0) return;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    if (x1 <= x0 || y1 <= y0) return;
    const size_t rowPixels = static_cast<size_t>(x1 - x0);
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* row = &pixels[(static_cast<size_t>(y) * width + x0) * 4];
        if (ink.a >= 256) {
            // Opaque: the first row is painted once and copied into the others.
            if (y == y0) {
                row[0] = static_cast<std::uint8_t>(ink.r);
                row[1] = static_cast<std::uint8_t>(ink.g);
                row[2] = static_cast<std::uint8_t>(ink.b);
                row[3] = 255;
                Repeat(row, rowPixels);
            } else {
                std::copy_n(&pixels[(static_cast<size_t>(y0) * width + x0) * 4], rowPixels * 4, row);
            }
            continue;
        }
        for (size_t i = 0; i < rowPixels; ++i)
            BlendInto(row + i * 4, ink);
    }
}

void FrameImage::DrawTexture(const Texture& texture, int srcX, int srcY, int srcW, int srcH, int x0, int y0,
                             int x1, int y1, Color tint, bool flipX, bool flipY) {
    const int tw = texture.Width(), th = texture.Height();
    if (tw <= 0 || th <= 0 || srcW <= 0 || srcH <= 0 || x1 <= x0 || y1 <= y0) return;
    if (texture.Pixels().size() < static_cast<size_t>(tw) * th * 4) return;
    const Ink ink{ToWeight(tint.r), ToWeight(tint.g), ToWeight(tint.b), ToWeight(tint.a)};
    if (ink.a <= 0) return;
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
            const Ink texel = Tinted(src + (static_cast<size_t>(ty) * tw + tx) * 4, ink);
            if (texel.a > 0) BlendInto(&pixels[(static_cast<size_t>(y) * width + x) * 4], texel);
        }
    }
}

void FrameImage::DrawQuad(const SpriteQuad& quad, const Texture* texture, const Rect& source, Color tint) {
    const Ink ink{ToWeight(tint.r), ToWeight(tint.g), ToWeight(tint.b), ToWeight(tint.a)};
    if (ink.a <= 0) return;
    auto at = [&](int x, int y) { return &pixels[(static_cast<size_t>(height - 1 - y) * width + x) * 4]; };
    const int tw = texture ? texture->Width() : 0, th = texture ? texture->Height() : 0;
    const bool textured = tw > 0 && th > 0 && texture->Pixels().size() >= static_cast<size_t>(tw) * th * 4 &&
                          source.width >= 1.0f && source.height >= 1.0f;
    if (!textured) {
        const Ink flat = ToInk(tint);
        quad.Scan(width, height, [&](int x, int y, float, float) { BlendInto(at(x, y), flat); });
        return;
    }
    const std::uint8_t* src = texture->Pixels().data();
    const int srcX = static_cast<int>(source.x), srcY = static_cast<int>(source.y);
    const int srcW = static_cast<int>(source.width), srcH = static_cast<int>(source.height);
    quad.Scan(width, height, [&](int x, int y, float u, float v) {
        const int tx = std::clamp(srcX + static_cast<int>(u * static_cast<float>(srcW)), 0, tw - 1);
        const int ty = std::clamp(srcY + static_cast<int>(v * static_cast<float>(srcH)), 0, th - 1);
        const Ink texel = Tinted(src + (static_cast<size_t>(ty) * tw + tx) * 4, ink);
        if (texel.a > 0) BlendInto(at(x, y), texel);
    });
}

void FrameImage::DrawMark(const ParticleMark& mark) {
    const Ink ink = ToInk(mark.color);
    if (ink.a <= 0) return;
    mark.Scan(width, height, [&](int x, int y) {
        BlendInto(&pixels[(static_cast<size_t>(height - 1 - y) * width + x) * 4], ink);
    });
}

void FrameImage::ApplyScreenEffects(const ScreenEffects& effects, double seconds) {
    if (effects.Wobbles()) {
        std::vector<std::uint8_t> row(static_cast<size_t>(width) * 4);
        for (int y = 0; y < height; ++y) {
            // The wave counts rows from the bottom, as the screen does.
            const int shift = effects.RowShift(height - 1 - y, width, seconds);
            if (shift == 0) continue;
            std::uint8_t* line = &pixels[static_cast<size_t>(y) * width * 4];
            for (int x = 0; x < width; ++x) {
                const int from = std::clamp(x - shift, 0, width - 1); // the edge pixel fills the gap
                std::copy_n(line + static_cast<size_t>(from) * 4, 4, &row[static_cast<size_t>(x) * 4]);
            }
            std::copy(row.begin(), row.end(), line);
        }
    }
    if (effects.Tints()) FillRect(0, 0, width, height, effects.tint);
}

void FrameImage::DrawMask(const std::uint8_t* mask, int maskWidth, int maskHeight, int pitch, int x, int y,
                          Color c) {
    if (!mask) return;
    Ink ink = ToInk(c);
    const int alpha = ink.a;
    for (int my = 0; my < maskHeight; ++my) {
        const int py = y + my;
        if (py < 0 || py >= height) continue;
        for (int mx = 0; mx < maskWidth; ++mx) {
            const int px = x + mx;
            if (px < 0 || px >= width) continue;
            ink.a = (mask[static_cast<size_t>(my) * pitch + mx] * alpha + 127) / 255;
            if (ink.a > 0) BlendInto(&pixels[(static_cast<size_t>(py) * width + px) * 4], ink);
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
