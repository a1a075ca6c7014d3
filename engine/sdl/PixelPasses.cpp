#include "engine/sdl/PixelPasses.h"
#include "engine/render/ScreenEffects.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {
// Each byte of the row times its level (256 keeps it). The loops over whole pictures are kept plain
// and in 16 bits (no product here passes 65280), so the compiler runs them many bytes at a time.
void MultiplyRow(std::uint8_t* row, const std::uint16_t* levels, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i)
        row[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(row[i] * levels[i]) >> 8);
}

// The same with the level mixed from two rows of levels, `lower` of 128 parts from the second.
void MultiplyRowMixed(std::uint8_t* row, const std::uint16_t* upper, const std::uint16_t* below,
                      std::uint16_t lower, size_t bytes) {
    const std::uint16_t higher = static_cast<std::uint16_t>(128 - lower);
    for (size_t i = 0; i < bytes; ++i) {
        const std::uint16_t level = static_cast<std::uint16_t>(
            static_cast<std::uint16_t>(static_cast<std::uint16_t>(upper[i] * higher) +
                                       static_cast<std::uint16_t>(below[i] * lower)) >>
            7);
        row[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(row[i] * level) >> 8);
    }
}

float Unit(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(
        std::lround((std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f) * 255.0f));
}
} // namespace

float PixelPasses::GlowAt(float d, float inner) {
    float t = std::clamp((1.0f - d) / std::max(1e-3f, 1.0f - inner), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

void PixelPasses::Light(std::uint8_t* pixels, int pitch, int outWidth, int outHeight, Color ambientLight,
                        const DrawList::Light* lights, size_t count) {
    if (!pixels || outWidth <= 0 || outHeight <= 0) return;
    const int w = std::max(1, (outWidth + kLightMapDivisor - 1) / kLightMapDivisor);
    const int h = std::max(1, (outHeight + kLightMapDivisor - 1) / kLightMapDivisor);
    const float scaleX = static_cast<float>(w) / static_cast<float>(std::max(1, outWidth));
    const float scaleY = static_cast<float>(h) / static_cast<float>(std::max(1, outHeight));
    const float ambient[3] = {Unit(ambientLight.r), Unit(ambientLight.g), Unit(ambientLight.b)};
    const size_t rowBytes = static_cast<size_t>(outWidth) * 4;
    // The ambient light as a row of levels (0..256 a channel, alpha's 256 keeps it).
    flatRow.resize(rowBytes);
    for (size_t i = 0; i < rowBytes; i += 4) {
        flatRow[i] = static_cast<std::uint16_t>(ambient[0] * 256.0f + 0.5f);
        flatRow[i + 1] = static_cast<std::uint16_t>(ambient[1] * 256.0f + 0.5f);
        flatRow[i + 2] = static_cast<std::uint16_t>(ambient[2] * 256.0f + 0.5f);
        flatRow[i + 3] = 256;
    }
    // Rows of the light map a point light reaches; elsewhere the ambient alone lights the pixels.
    touched.assign(static_cast<size_t>(h), 0);
    lightPixels.assign(static_cast<size_t>(w) * h * 3, 0.0f);
    for (size_t i = 0; i < lightPixels.size(); i += 3) {
        lightPixels[i] = ambient[0];
        lightPixels[i + 1] = ambient[1];
        lightPixels[i + 2] = ambient[2];
    }
    for (size_t i = 0; i < count; ++i) {
        const DrawList::Light& light = lights[i];
        if (!(light.outer > 0.0f) ||
            !std::isfinite(light.outer + light.inner + light.centre.x + light.centre.y + light.color.r +
                           light.color.g + light.color.b))
            continue;
        const float inner = std::clamp(light.inner / light.outer, 0.0f, 1.0f);
        const int x0 = std::max(0, static_cast<int>(std::floor((light.centre.x - light.outer) * scaleX)));
        const int x1 = std::min(w, static_cast<int>(std::ceil((light.centre.x + light.outer) * scaleX)));
        const int y0 = std::max(0, static_cast<int>(std::floor((light.centre.y - light.outer) * scaleY)));
        const int y1 = std::min(h, static_cast<int>(std::ceil((light.centre.y + light.outer) * scaleY)));
        for (int y = y0; y < y1; ++y) {
            touched[static_cast<size_t>(y)] = 1;
            for (int x = x0; x < x1; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / scaleX - light.centre.x;
                const float dy = (static_cast<float>(y) + 0.5f) / scaleY - light.centre.y;
                const float d2 = dx * dx + dy * dy;
                if (d2 >= light.outer * light.outer) continue;
                const float f = GlowAt(std::sqrt(d2) / light.outer, inner);
                float* cell = &lightPixels[(static_cast<size_t>(y) * w + x) * 3];
                cell[0] += light.color.r * f;
                cell[1] += light.color.g * f;
                cell[2] += light.color.b * f;
            }
        }
    }
    // Each reached row spread over the screen's width once, four levels a pixel.
    spread.resize(static_cast<size_t>(h) * rowBytes);
    columns.resize(static_cast<size_t>(outWidth) * 2);
    for (int x = 0; x < outWidth; ++x) {
        const float at = (static_cast<float>(x) + 0.5f) * scaleX - 0.5f;
        const int l = std::clamp(static_cast<int>(std::floor(at)), 0, w - 1);
        columns[static_cast<size_t>(x) * 2] = l * 3;
        columns[static_cast<size_t>(x) * 2 + 1] =
            l + 1 < w ? std::clamp(static_cast<int>((at - static_cast<float>(l)) * 256.0f + 0.5f), 0, 256)
                      : 0;
    }
    const bool quarter = outWidth == w * kLightMapDivisor;
    levels.resize(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        std::uint16_t* out = &spread[static_cast<size_t>(y) * rowBytes];
        if (!touched[static_cast<size_t>(y)]) {
            std::copy(flatRow.begin(), flatRow.end(), out);
            continue;
        }
        const float* cells = &lightPixels[static_cast<size_t>(y) * w * 3];
        for (size_t i = 0; i < levels.size(); ++i)
            levels[i] = static_cast<std::uint16_t>(std::clamp(cells[i], 0.0f, 1.0f) * 256.0f + 0.5f);
        const std::uint16_t* row = levels.data();
        if (quarter) {
            // Four pixels a cell: each takes fixed shares of its cell and the nearer neighbour.
            static constexpr int kShares[4][2] = {{96, 160}, {32, 224}, {224, 32}, {160, 96}};
            for (int l = 0; l < w; ++l) {
                const std::uint16_t* here = row + l * 3;
                const std::uint16_t* before = l > 0 ? here - 3 : here;
                const std::uint16_t* after = l + 1 < w ? here + 3 : here;
                std::uint16_t* o = out + static_cast<size_t>(l) * 16;
                for (int j = 0; j < 4; ++j) {
                    const std::uint16_t* other = j < 2 ? before : after;
                    const int share = kShares[j][0], own = kShares[j][1];
                    for (int c = 0; c < 3; ++c)
                        o[j * 4 + c] = static_cast<std::uint16_t>((other[c] * share + here[c] * own) >> 8);
                    o[j * 4 + 3] = 256;
                }
            }
            continue;
        }
        for (int x = 0; x < outWidth; ++x, out += 4) {
            const int l = columns[static_cast<size_t>(x) * 2], k = columns[static_cast<size_t>(x) * 2 + 1];
            const std::uint16_t* left = row + l;
            const std::uint16_t* right = k > 0 ? left + 3 : left;
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint16_t>((left[c] * (256 - k) + right[c] * k) >> 8);
            out[3] = 256;
        }
    }
    for (int y = 0; y < outHeight; ++y) {
        const float at = (static_cast<float>(y) + 0.5f) * scaleY - 0.5f;
        const int l = std::clamp(static_cast<int>(std::floor(at)), 0, h - 1);
        const int next = std::min(l + 1, h - 1);
        std::uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
        if (!touched[static_cast<size_t>(l)] && !touched[static_cast<size_t>(next)]) {
            MultiplyRow(row, flatRow.data(), rowBytes);
            continue;
        }
        const int k = l + 1 < h
                          ? std::clamp(static_cast<int>((at - static_cast<float>(l)) * 128.0f + 0.5f), 0, 128)
                          : 0;
        MultiplyRowMixed(row, &spread[static_cast<size_t>(l) * rowBytes],
                         &spread[static_cast<size_t>(next) * rowBytes], static_cast<std::uint16_t>(k),
                         rowBytes);
    }
}

void PixelPasses::Tint(std::uint8_t* pixels, int pitch, int outWidth, int outHeight, Color color) {
    if (!pixels || outWidth <= 0 || outHeight <= 0) return;
    const std::uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const int a = c[3] + (c[3] >> 7); // 0..256
    const size_t rowBytes = static_cast<size_t>(outWidth) * 4;
    spread.resize(rowBytes * 2);
    std::uint16_t* keep = spread.data();
    std::uint16_t* add = spread.data() + rowBytes;
    for (size_t i = 0; i < rowBytes; i += 4) {
        keep[i] = keep[i + 1] = keep[i + 2] = static_cast<std::uint16_t>(256 - a);
        keep[i + 3] = 256;
        add[i] = static_cast<std::uint16_t>(c[0] * a + 128);
        add[i + 1] = static_cast<std::uint16_t>(c[1] * a + 128);
        add[i + 2] = static_cast<std::uint16_t>(c[2] * a + 128);
        add[i + 3] = 0;
    }
    for (int y = 0; y < outHeight; ++y) {
        std::uint8_t* p = pixels + static_cast<size_t>(y) * pitch;
        for (size_t i = 0; i < rowBytes; ++i)
            p[i] = static_cast<std::uint8_t>((p[i] * keep[i] + add[i]) >> 8);
    }
}

void PixelPasses::Wobble(std::uint8_t* pixels, int pitch, int w, int h, float wobble, double seconds) {
    if (!pixels || w <= 0 || h <= 0) return;
    ScreenEffects effects;
    effects.wobble = wobble;
    rowCopy.resize(static_cast<size_t>(w) * 4);
    for (int y = 0; y < h; ++y) {
        // Rows from the bottom, as the screen counts them.
        const int shift = std::clamp(effects.RowShift(h - 1 - y, w, seconds), -w, w);
        if (shift == 0) continue;
        std::uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
        std::memcpy(rowCopy.data(), row, rowCopy.size());
        for (int x = 0; x < w; ++x) {
            const int from = std::clamp(x - shift, 0, w - 1); // the edge pixel fills the gap
            std::memcpy(row + static_cast<size_t>(x) * 4, rowCopy.data() + static_cast<size_t>(from) * 4, 4);
        }
    }
}

} // namespace engine::sdl
