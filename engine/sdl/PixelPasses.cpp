#include "engine/sdl/PixelPasses.h"
#include "engine/render/ScreenEffects.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {
// The loops over whole pictures are built twice where the machine may have AVX2, which runs them
// twice as many bytes at a time; the plain build stays for the rest.
// Not under the address sanitizer, whose start-up the choosing of a build would run before.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZAD_SANITIZED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZAD_SANITIZED
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(ZAD_SANITIZED)
#define ZAD_WIDE_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define ZAD_WIDE_LOOP
#endif

// Each byte of the row times its level (256 keeps it). The loops over whole pictures are kept plain
// and in 16 bits (no product here passes 65280), so the compiler runs them many bytes at a time.
ZAD_WIDE_LOOP
void MultiplyRow(std::uint8_t* row, const std::uint16_t* levels, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i)
        row[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(row[i] * levels[i]) >> 8);
}

// The same with the level mixed from two rows of levels, `lower` of 128 parts from the second.
ZAD_WIDE_LOOP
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

// A light map cell's channel as a level, 0..256.
std::uint16_t LevelOf(float v) {
    // Written as the processor's own min and max take it, so a row of them runs at once.
    v = v > 0.0f ? v : 0.0f;
    v = v < 1.0f ? v : 1.0f;
    return static_cast<std::uint16_t>(static_cast<int>(v * 256.0f + 0.5f));
}

// A row of `cells` light map cells (three levels each) spread four pixels a cell: each pixel takes
// 3, 1, 7 or 5 eighths of the nearer neighbour cell and the rest of its own. A pixel's four levels
// (alpha's 256 last) fit one 64-bit word with room to spare, so they are mixed in one go.
void SpreadQuarters(std::uint16_t* out, const std::uint16_t* levels, int cells) {
    auto word = [&](int l) {
        const std::uint16_t* c = levels + std::clamp(l, 0, cells - 1) * 3;
        return static_cast<std::uint64_t>(c[0]) | static_cast<std::uint64_t>(c[1]) << 16 |
               static_cast<std::uint64_t>(c[2]) << 32 | std::uint64_t{256} << 48;
    };
    constexpr std::uint64_t kLanes = 0x1FFF1FFF1FFF1FFFull; // what the shift leaves of each lane
    std::uint64_t before = word(-1), here = word(0);
    for (int l = 0; l < cells; ++l) {
        const std::uint64_t after = word(l + 1);
        std::uint16_t* o = out + static_cast<size_t>(l) * 16;
        const std::uint64_t first = (before * 3 + here * 5) >> 3 & kLanes;
        const std::uint64_t second = (before + here * 7) >> 3 & kLanes;
        const std::uint64_t third = (after * 7 + here) >> 3 & kLanes;
        const std::uint64_t fourth = (after * 5 + here * 3) >> 3 & kLanes;
        std::memcpy(o, &first, 8);
        std::memcpy(o + 4, &second, 8);
        std::memcpy(o + 8, &third, 8);
        std::memcpy(o + 12, &fourth, 8);
        before = here;
        here = after;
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

// SDL's blend of a pixel over another: each colour channel mixed in 256ths, alpha as the picture's
// alpha times 255 in 256ths plus what shows through.
void PixelPasses::BlendRow(std::uint8_t* to, const std::uint8_t* from, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(255);
    // Two pixels as eight 16-bit lanes.
    auto mix = [&](__m128i source, __m128i under) {
        __m128i alpha = _mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3));
        alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i times =
            _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, full));
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source, times), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(under, _mm_sub_epi16(full, alpha)), 8));
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i * 4));
        const __m128i alpha = _mm_and_si128(source, alphaBits);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, alphaBits);
        const int clearMask = _mm_movemask_epi8(clear);
        if (clearMask == 0xFFFF) continue;
        auto* out = reinterpret_cast<__m128i*>(to + i * 4);
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(out, source);
            continue;
        }
        const __m128i under = _mm_loadu_si128(out);
        __m128i mixed =
            _mm_packus_epi16(mix(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(under, zero)),
                             mix(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(under, zero)));
        mixed = _mm_or_si128(_mm_and_si128(opaque, source), _mm_andnot_si128(opaque, mixed));
        mixed = _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, mixed));
        _mm_storeu_si128(out, mixed);
    }
#endif
    for (; i < count; ++i) {
        const std::uint8_t* p = from + i * 4;
        std::uint8_t* q = to + i * 4;
        const int a = p[3];
        if (a == 0) continue;
        if (a == 255) {
            std::memcpy(q, p, 4);
            continue;
        }
        for (int c = 0; c < 3; ++c)
            q[c] = static_cast<std::uint8_t>((p[c] * a >> 8) + (q[c] * (255 - a) >> 8));
        q[3] = static_cast<std::uint8_t>((a * 255 >> 8) + (q[3] * (255 - a) >> 8));
    }
}

void PixelPasses::BlendColorRow(std::uint8_t* to, const std::uint8_t rgba[4], size_t count) {
    const int a = rgba[3];
    if (a == 0) return;
    if (a == 255) {
        for (size_t i = 0; i < count; ++i)
            std::memcpy(to + i * 4, rgba, 4);
        return;
    }
    // What the colour gives each channel, and what shows through of the pixel under it.
    const std::uint16_t given[4] = {
        static_cast<std::uint16_t>(rgba[0] * a >> 8), static_cast<std::uint16_t>(rgba[1] * a >> 8),
        static_cast<std::uint16_t>(rgba[2] * a >> 8), static_cast<std::uint16_t>(a * 255 >> 8)};
    const std::uint16_t through = static_cast<std::uint16_t>(255 - a);
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i add = _mm_set_epi16(static_cast<short>(given[3]), static_cast<short>(given[2]),
                                      static_cast<short>(given[1]), static_cast<short>(given[0]),
                                      static_cast<short>(given[3]), static_cast<short>(given[2]),
                                      static_cast<short>(given[1]), static_cast<short>(given[0]));
    const __m128i keep = _mm_set1_epi16(static_cast<short>(through));
    for (; i + 4 <= count; i += 4) {
        auto* out = reinterpret_cast<__m128i*>(to + i * 4);
        const __m128i under = _mm_loadu_si128(out);
        const __m128i low =
            _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(under, zero), keep), 8), add);
        const __m128i high =
            _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(under, zero), keep), 8), add);
        _mm_storeu_si128(out, _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i)
        for (int c = 0; c < 4; ++c) {
            std::uint8_t& q = to[i * 4 + static_cast<size_t>(c)];
            q = static_cast<std::uint8_t>(given[c] + (q * through >> 8));
        }
}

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
        if (x0 >= x1) continue;
        const size_t span = static_cast<size_t>(x1 - x0);
        glow.resize(span);
        across.resize(span);
        for (size_t i = 0; i < span; ++i)
            across[i] = (static_cast<float>(x0 + static_cast<int>(i)) + 0.5f) / scaleX - light.centre.x;
        const float rim = std::max(1e-3f, 1.0f - inner);
        const float outer = light.outer, reach = outer * outer;
        const float r = light.color.r, g = light.color.g, b = light.color.b;
        for (int y = y0; y < y1; ++y) {
            touched[static_cast<size_t>(y)] = 1;
            const float dy = (static_cast<float>(y) + 0.5f) / scaleY - light.centre.y;
            // Every cell of the row at once, outside the circle nothing (an added 0 keeps a cell).
            for (size_t i = 0; i < span; ++i) {
                const float d2 = across[i] * across[i] + dy * dy;
                float t = (1.0f - std::sqrt(d2) / outer) / rim;
                t = t > 0.0f ? t : 0.0f;
                t = t < 1.0f ? t : 1.0f;
                glow[i] = d2 < reach ? t * t * (3.0f - 2.0f * t) : 0.0f;
            }
            float* cell = &lightPixels[(static_cast<size_t>(y) * w + x0) * 3];
            for (size_t i = 0; i < span; ++i, cell += 3) {
                cell[0] += r * glow[i];
                cell[1] += g * glow[i];
                cell[2] += b * glow[i];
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
        std::uint16_t* row = levels.data();
        const size_t count = levels.size();
        for (size_t i = 0; i < count; ++i)
            row[i] = LevelOf(cells[i]);
        if (quarter) {
            SpreadQuarters(out, row, w);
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
