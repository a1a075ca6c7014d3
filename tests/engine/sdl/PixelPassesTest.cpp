/*
 * Runs the pixel routines of PixelPasses over small pictures in memory and checks the bytes they
 * leave. Light is held byte for byte to PlainLight, a slow working of the same pass, and both
 * start from copies of one noise picture. The ambient, point light, tint and wobble tests instead
 * expect values worked out by hand or taken from ScreenEffects. The blending test draws the same
 * pixels through SDL's software renderer and through BlendRow and BlendColorRow, then compares the
 * two frames. Each test makes its own pictures, so no state passes between them.
 */
#include "engine/sdl/PixelPasses.h"
#include "engine/render/ScreenEffects.h"
#include "engine/sdl/SdlDrawer.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Color;
using engine::sdl::DrawList;
using engine::sdl::PixelPasses;

namespace {

// A width x height picture of one RGBA colour, rows padded so the pitch is not the width.
struct Picture {
    // The 16 spare bytes per row stay zero, because the loops fill only the pixels. A pass that
    // steps by width * 4 instead of pitch drifts off the rows, and one that writes past a row's
    // end leaves a mark in the padding.
    Picture(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
        : width(w), height(h), pitch(w * 4 + 16), bytes(static_cast<size_t>(pitch) * h, 0) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = At(x, y);
                p[0] = r;
                p[1] = g;
                p[2] = b;
                p[3] = a;
            }
    }
    // Bytes lie in the order red, green, blue, alpha. Nothing checks the range, so x and y must be
    // inside the picture.
    std::uint8_t* At(int x, int y) { return bytes.data() + static_cast<size_t>(y) * pitch + x * 4; }
    int width, height, pitch;
    std::vector<std::uint8_t> bytes;
};

// The light pass worked out one pixel at a time, as plainly as it reads: a light map of cells a
// quarter of the screen each way, each cell's level (0..256), spread across the screen (a fixed
// share of the nearer neighbour for each of a cell's four pixels when the screen is four cells
// wide, else by distance), then down between the two nearest rows, and multiplied in.
void PlainLight(Picture& picture, Color ambientLight, const std::vector<DrawList::Light>& lights) {
    // Cell counts round up, so a partly covered cell still counts: with a divisor of 4, a height
    // of 90 gives 23 rows of cells. The scales therefore come from the rounded counts and turn
    // pixels into cells exactly across the whole side.
    const int width = picture.width, height = picture.height, d = PixelPasses::kLightMapDivisor;
    const int w = std::max(1, (width + d - 1) / d), h = std::max(1, (height + d - 1) / d);
    const float scaleX = static_cast<float>(w) / static_cast<float>(width);
    const float scaleY = static_cast<float>(h) / static_cast<float>(height);
    // An ambient level that is NaN or infinite counts as no light, and one above 1 as full light.
    auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    const float ambient[3] = {unit(ambientLight.r), unit(ambientLight.g), unit(ambientLight.b)};
    std::vector<float> cells(static_cast<size_t>(w) * h * 3);
    // Three floats per cell, so i % 3 picks the channel and every cell starts at the ambient
    // light.
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = ambient[i % 3];
    // Marks the rows of cells that some light's box touches. The others still hold only the
    // ambient, which across() returns without mixing.
    std::vector<bool> reached(static_cast<size_t>(h), false);
    for (const DrawList::Light& light : lights) {
        // The negated test also turns away a NaN radius. One NaN or infinity among the summed
        // fields makes the sum non-finite, so a single check covers them all. It has to come
        // before the casts to int below, which are undefined for such values.
        if (!(light.outer > 0.0f) ||
            !std::isfinite(light.outer + light.inner + light.centre.x + light.centre.y + light.color.r +
                           light.color.g + light.color.b))
            continue;
        // From here inner is a fraction of the outer radius: 20 of 25 gives 0.8. An inner radius
        // larger than the outer is held at 1.
        const float inner = std::clamp(light.inner / light.outer, 0.0f, 1.0f);
        // The light's box in cells, cut to the map, with x1 and y1 exclusive. A light wholly off
        // the screen gives an empty range: at x = 900 with radius 30 on a 160 pixel screen, x0 is
        // 217 and x1 is 40, so the loops do nothing.
        const int x0 = std::max(0, static_cast<int>(std::floor((light.centre.x - light.outer) * scaleX)));
        const int x1 = std::min(w, static_cast<int>(std::ceil((light.centre.x + light.outer) * scaleX)));
        const int y0 = std::max(0, static_cast<int>(std::floor((light.centre.y - light.outer) * scaleY)));
        const int y1 = std::min(h, static_cast<int>(std::ceil((light.centre.y + light.outer) * scaleY)));
        for (int y = y0; y < y1; ++y) {
            reached[static_cast<size_t>(y)] = true;
            for (int x = x0; x < x1; ++x) {
                // Distance is measured in screen pixels from the cell's centre, so the light stays
                // round even when scaleX and scaleY differ. At 160 pixels and 40 cells, cell 15
                // has its centre at 15.5 / 0.25 = 62.
                const float dx = (static_cast<float>(x) + 0.5f) / scaleX - light.centre.x;
                const float dy = (static_cast<float>(y) + 0.5f) / scaleY - light.centre.y;
                const float d2 = dx * dx + dy * dy;
                // The box has corners outside the circle; cells there, or exactly on the rim, get
                // nothing.
                if (d2 >= light.outer * light.outer) continue;
                // The falloff comes from PixelPasses itself, so the comparison checks the placing,
                // adding and mixing of light but cannot show an error in GlowAt's own curve.
                const float f = PixelPasses::GlowAt(std::sqrt(d2) / light.outer, inner);
                float* cell = &cells[(static_cast<size_t>(y) * w + x) * 3];
                // Lights add up without a limit here. The clamp waits until level(), so the order
                // of overlapping lights hardly matters and the sum may pass 1 on the way.
                cell[0] += light.color.r * f;
                cell[1] += light.color.g * f;
                cell[2] += light.color.b * f;
            }
        }
    }
    // The same rounding as level(), so an unreached row gives the very number that mixing its
    // equal cells would: 0.45 becomes 115 either way.
    auto flat = [&](int c) { return static_cast<int>(ambient[c] * 256.0f + 0.5f); };
    auto level = [&](int cx, int cy, int c) {
        // Levels run to 256 rather than 255 so that full light leaves a byte unchanged: p * 256 >>
        // 8 is p.
        return static_cast<int>(
            std::clamp(cells[(static_cast<size_t>(cy) * w + cx) * 3 + c], 0.0f, 1.0f) * 256.0f + 0.5f);
    };
    auto across = [&](int x, int cy, int c) {
        if (!reached[static_cast<size_t>(cy)]) return flat(c);
        if (width == w * d) {
            static constexpr int kShares[4] = {96, 32, 224, 160};
            const int cell = x / 4, j = x % 4;
            // At the screen's sides the neighbour is clamped to the cell itself, and mixing a
            // level with itself gives it back.
            const int other = std::clamp(j < 2 ? cell - 1 : cell + 1, 0, w - 1);
            return (level(other, cy, c) * kShares[j] + level(cell, cy, c) * (256 - kShares[j])) >> 8;
        }
        // The pixel's centre measured in cells, less half a cell, so that whole numbers fall on
        // cell centres. Left of the first centre it is negative; l is then held at 0 and k clamps
        // to 0, which leaves the first cell's level alone.
        const float at = (static_cast<float>(x) + 0.5f) * scaleX - 0.5f;
        const int l = std::clamp(static_cast<int>(std::floor(at)), 0, w - 1);
        const int k = l + 1 < w
                          ? std::clamp(static_cast<int>((at - static_cast<float>(l)) * 256.0f + 0.5f), 0, 256)
                          : 0;
        // When k is 0 the right-hand cell is not read, since l may already be the last one.
        return (level(l, cy, c) * (256 - k) + level(k > 0 ? l + 1 : l, cy, c) * k) >> 8;
    };
    for (int y = 0; y < height; ++y) {
        // Rows mix in 128ths, columns in 256ths. For y = 10 on a 90 pixel screen with 23 rows, at
        // is about 2.183, so l is 2 and k is 23: row 3 of the map gives 23 parts and row 2 the
        // other 105.
        const float at = (static_cast<float>(y) + 0.5f) * scaleY - 0.5f;
        const int l = std::clamp(static_cast<int>(std::floor(at)), 0, h - 1), next = std::min(l + 1, h - 1);
        const int k = l + 1 < h
                          ? std::clamp(static_cast<int>((at - static_cast<float>(l)) * 128.0f + 0.5f), 0, 128)
                          : 0;
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                // Mixing across comes first and drops its fraction, then mixing down drops its
                // own. Another order or one combined rounding could change the last bit, and the
                // test allows no difference.
                const int mixed = (across(x, l, c) * (128 - k) + across(x, next, c) * k) >> 7;
                std::uint8_t& p = picture.At(x, y)[c];
                // Only the three colour channels are multiplied; alpha is never touched.
                p = static_cast<std::uint8_t>(p * mixed >> 8);
            }
    }
}

// Every byte different, so each channel of each pixel is checked.
Picture Noise(int w, int h) {
    Picture picture(w, h, 0, 0, 0);
    // A fixed seed gives the same picture on each run, so a reported pixel can be found again.
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                seed = seed * 1664525u + 1013904223u;
                // The top byte is taken because the low bits of such a generator repeat after
                // short cycles. Alpha gets noise too, so a pass that alters it is noticed.
                picture.At(x, y)[c] = static_cast<std::uint8_t>(seed >> 24);
            }
    return picture;
}

} // namespace

// The pass runs its rows many bytes at a time; it must light every pixel exactly as the plain
// working does, at a screen four cells wide and at others, with lights that overlap, pass white,
// reach past the edges or lie off the screen.
TEST(PixelPasses, TheLightPassGivesThePlainWorkingsPixels) {
    struct Case {
        std::string what;
        int width, height;
        Color ambient;
        std::vector<DrawList::Light> lights;
    };
    const std::vector<DrawList::Light> lamps{
        {{60.0f, 40.0f}, 5.0f, 30.0f, {1.0f, 0.85f, 0.5f, 1.0f}},
        {{80.0f, 50.0f}, 0.0f, 45.0f, {0.3f, 0.6f, 1.0f, 1.0f}},   // over the first
        {{150.0f, 20.0f}, 20.0f, 25.0f, {3.0f, 3.0f, 3.0f, 1.0f}}, // past white, hard-edged
        {{-10.0f, 70.0f}, 0.0f, 40.0f, {1.0f, 0.2f, 0.2f, 1.0f}},  // reaching in from the left
        {{900.0f, 900.0f}, 0.0f, 30.0f, {1.0f, 1.0f, 1.0f, 1.0f}}, // nowhere near
    };
    // With a divisor of 4, the widths 160, 200 and 96 divide evenly and take the fixed shares in
    // PlainLight; 203 rounds up to 51 cells and goes by distance. The heights 90 and 97 do not
    // divide evenly either, so uneven rows are covered as well.
    const Case cases[] = {
        {"the ambient alone", 160, 90, {0.45f, 0.4f, 0.6f, 1.0f}, {}},
        {"lamps, four cells wide", 160, 90, {0.45f, 0.4f, 0.6f, 1.0f}, lamps},
        {"lamps, a screen of odd size", 203, 97, {0.2f, 0.3f, 0.25f, 1.0f}, lamps},
        {"lamps in the dark", 200, 120, {0.0f, 0.0f, 0.0f, 1.0f}, lamps},
        {"one lamp at the bottom edge",
         96,
         64,
         {0.5f, 0.5f, 0.5f, 1.0f},
         {{{48.0f, 64.0f}, 4.0f, 20.0f, {1, 1, 1, 1}}}},
    };
    for (const Case& c : cases) {
        // The copy is made before either working runs, so both light the same noise.
        Picture passed = Noise(c.width, c.height), plain = passed;
        PixelPasses passes;
        passes.Light(passed.bytes.data(), passed.pitch, c.width, c.height, c.ambient, c.lights.data(),
                     c.lights.size());
        PlainLight(plain, c.ambient, c.lights);
        int differing = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int ch = 0; ch < 4; ++ch)
                    if (passed.At(x, y)[ch] != plain.At(x, y)[ch] && differing++ == 0)
                        ADD_FAILURE()
                            << c.what << ": first at " << x << ", " << y << " channel " << ch << ": "
                            << int(passed.At(x, y)[ch]) << " for " << int(plain.At(x, y)[ch]);
        EXPECT_EQ(differing, 0) << c.what;
    }
}

// At a factor of 0.5 the level is 128, and 200 * 128 >> 8 is 100. The blue factor of 2 is held at
// 1, which leaves 50. The points checked include the first and last pixel of the first and last
// rows, where a pass that works in blocks must finish its leftovers.
TEST(PixelPasses, AnAmbientLightMultipliesEveryPixelAndKeepsAlpha) {
    Picture picture(40, 20, 200, 100, 50, 128);
    PixelPasses passes;
    passes.Light(picture.bytes.data(), picture.pitch, picture.width, picture.height, {0.5f, 1.0f, 2.0f, 1.0f},
                 nullptr, 0);
    for (int y : {0, 10, 19})
        for (int x : {0, 20, 39}) {
            const std::uint8_t* p = picture.At(x, y);
            EXPECT_EQ(p[0], 100) << "half the red";
            EXPECT_EQ(p[1], 100) << "full green stays";
            EXPECT_EQ(p[2], 50) << "light past white counts as white";
            EXPECT_EQ(p[3], 128) << "alpha untouched";
        }
    EXPECT_EQ(picture.bytes[static_cast<size_t>(picture.width) * 4], 0) << "the row padding is not written";
}

// The one sound light has its centre at (80, 80) and a radius of 40, so (80, 105) lies 25 pixels
// out on the slope and (80, 150) lies beyond it. There 200 * 0.25 leaves 50. The point (20, 20) is
// the centre of the light with a NaN red, so it would show if that light were drawn.
TEST(PixelPasses, APointLightBrightensWithinItsRadiusOnly) {
    Picture picture(160, 160, 200, 200, 200);
    PixelPasses passes;
    std::vector<DrawList::Light> lights{{{80.0f, 80.0f}, 8.0f, 40.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
                                        // broken lights are passed over, not drawn as noise
                                        {{NAN, 10.0f}, 0.0f, 20.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
                                        {{20.0f, 20.0f}, 0.0f, 20.0f, {NAN, 1.0f, 1.0f, 1.0f}}};
    passes.Light(picture.bytes.data(), picture.pitch, picture.width, picture.height,
                 {0.25f, 0.25f, 0.25f, 1.0f}, lights.data(), lights.size());
    EXPECT_GE(picture.At(80, 80)[0], 190) << "full in the middle";
    EXPECT_GT(picture.At(80, 80)[0], picture.At(80, 105)[0]) << "less towards the rim";
    EXPECT_GT(picture.At(80, 105)[0], picture.At(80, 150)[0]);
    EXPECT_NEAR(picture.At(80, 150)[0], 50, 2) << "past the radius only the ambient";
    EXPECT_NEAR(picture.At(20, 20)[0], 50, 2);
    EXPECT_NEAR(picture.At(150, 10)[0], 50, 2);
}

TEST(PixelPasses, ATintBlendsOverEveryPixel) {
    struct Case {
        Color tint;
        int red, green;
    };
    // Half red over 100 is 100 * 0.5 + 255 * 0.5 = 177.5 in red and 50 in green. Full alpha
    // replaces the picture and zero alpha leaves it alone. A tolerance of 1 allows either
    // rounding.
    const Case cases[] = {{{1, 0, 0, 0.5f}, 178, 50}, {{0, 0, 0, 1}, 0, 0}, {{1, 1, 1, 0}, 100, 100}};
    for (const Case& c : cases) {
        Picture picture(8, 4, 100, 100, 100);
        PixelPasses passes;
        passes.Tint(picture.bytes.data(), picture.pitch, picture.width, picture.height, c.tint);
        EXPECT_NEAR(picture.At(3, 2)[0], c.red, 1) << c.tint.a;
        EXPECT_NEAR(picture.At(3, 2)[1], c.green, 1) << c.tint.a;
        EXPECT_EQ(picture.At(3, 2)[3], 255);
    }
}

TEST(PixelPasses, AWobbleShiftsRowsAndFillsTheEdge) {
    // Left half white, right half black: the edge between them moves with the wave.
    const int w = 200, h = 180;
    Picture picture(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            picture.At(x, y)[0] = 255;
    // ScreenEffects supplies the expected shift of each row, so the test ties Wobble to RowShift
    // and does not repeat the wave's formula.
    engine::ScreenEffects effects;
    effects.wobble = 0.05f;
    const double seconds = 0.3;
    PixelPasses passes;
    passes.Wobble(picture.bytes.data(), picture.pitch, w, h, effects.wobble, seconds);
    int moved = 0;
    for (int y = 0; y < h; ++y) {
        // RowShift is asked with rows counted from the bottom, while the picture's rows count from
        // the top, hence the flip. A positive shift moves the row right: with 7, pixel 106 is
        // still lit and 107 is black.
        const int shift = effects.RowShift(h - 1 - y, w, seconds);
        if (shift != 0) ++moved;
        const int edge = w / 2 + shift; // the first black pixel
        EXPECT_EQ(picture.At(edge - 1, y)[0], 255) << "row " << y;
        EXPECT_EQ(picture.At(edge, y)[0], 0) << "row " << y;
        // The gap a shift leaves takes the edge pixel.
        EXPECT_EQ(picture.At(0, y)[0], 255);
        EXPECT_EQ(picture.At(w - 1, y)[0], 0);
    }
    // If every shift were zero the checks above would pass on an untouched picture, so more than
    // half the rows must really move.
    EXPECT_GT(moved, h / 2);
}

// Software frames blend pictures on their pixels themselves, many at a time; the picture must be the
// very one SDL's renderer draws. Every alpha over every value beneath, for colours of every kind,
// through rows whose lengths leave odd pixels over.
TEST(PixelPasses, BlendsAsSdlsRendererDoesToTheBit) {
    constexpr int kSide = 256; // a row per alpha, a column per value beneath
    // The surface and the texture share SdlDrawer's format and size, so SDL neither converts nor
    // scales and only its blending shows in the result.
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, engine::sdl::SdlDrawer::kFormat);
    ASSERT_NE(frame, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* texture = SDL_CreateTexture(renderer, engine::sdl::SdlDrawer::kFormat,
                                             SDL_TEXTUREACCESS_STREAMING, kSide, kSide);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<std::uint8_t> source(kSide * kSide * 4), under(kSide * kSide * 4), mine;
    // The values depend on the column alone. Since 3 and 5 are odd, d * 3 and d * 5 wrapped to a
    // byte still pass through all 256 values, so each channel meets every value beneath.
    auto beneath = [&]() {
        for (int a = 0; a < kSide; ++a)
            for (int d = 0; d < kSide; ++d) {
                std::uint8_t* p = &under[(a * kSide + d) * 4];
                p[0] = static_cast<std::uint8_t>(d);
                p[1] = static_cast<std::uint8_t>(255 - d);
                p[2] = static_cast<std::uint8_t>(d * 3);
                p[3] = static_cast<std::uint8_t>(d * 5);
            }
    };
    // The frame is reset from under before each draw, row by row because its pitch is SDL's
    // choice. Presenting flushes the renderer's queued copy, so the pixels are finished before
    // differing() reads them.
    auto sdlDraws = [&]() {
        SDL_LockSurface(frame);
        for (int y = 0; y < kSide; ++y)
            std::memcpy(static_cast<std::uint8_t*>(frame->pixels) + y * frame->pitch, &under[y * kSide * 4],
                        kSide * 4);
        SDL_UnlockSurface(frame);
        SDL_UpdateTexture(texture, nullptr, source.data(), kSide * 4);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    // Compares the frame with mine, so sdlDraws() and the blending into mine must both come first.
    // Only the first wrong byte is printed, and the full count is returned.
    auto differing = [&](const std::string& what) {
        int count = 0;
        SDL_LockSurface(frame);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide * 4; ++x) {
                const std::uint8_t theirs =
                    static_cast<const std::uint8_t*>(frame->pixels)[y * frame->pitch + x];
                if (theirs != mine[y * kSide * 4 + x] && count++ == 0)
                    ADD_FAILURE() << what << ": alpha " << y << ", beneath " << x / 4 << ", channel " << x % 4
                                  << ": " << int(mine[y * kSide * 4 + x]) << " for SDL's " << int(theirs);
            }
        SDL_UnlockSurface(frame);
        return count;
    };
    for (int value : {0, 1, 77, 128, 200, 254, 255}) {
        beneath();
        for (int a = 0; a < kSide; ++a)
            for (int d = 0; d < kSide; ++d) {
                // The row sets the alpha. Blue also changes with the column, so neighbouring
                // pixels differ and a blend that mixes up pixels within a block is caught.
                std::uint8_t* p = &source[(a * kSide + d) * 4];
                p[0] = static_cast<std::uint8_t>(value);
                p[1] = static_cast<std::uint8_t>(255 - value);
                p[2] = static_cast<std::uint8_t>(value * 7 + d);
                p[3] = static_cast<std::uint8_t>(a);
            }
        sdlDraws();
        // Blending happens in place, so it starts from a fresh copy of what lay beneath. The runs
        // begin at pixels 0, 1, 3, 6, 10 and 15, and the last is cut from 244 to the 241 pixels
        // left.
        mine = under;
        // Rows cut into lengths of 1, 2, 3 and 5 pixels and the rest, so both the quick and the
        // plain ways are checked.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0, length = 1; x < kSide; x += length, length = length == 5 ? 244 : length + 1)
                PixelPasses::BlendRow(&mine[(y * kSide + x) * 4], &source[(y * kSide + x) * 4],
                                      static_cast<size_t>(std::min(length, kSide - x)));
        EXPECT_EQ(differing("a picture of " + std::to_string(value)), 0);

        // One colour: each alpha in its own row.
        for (int a = 0; a < kSide; ++a)
            for (int d = 0; d < kSide; ++d)
                source[(a * kSide + d) * 4 + 2] = static_cast<std::uint8_t>(value * 7);
        sdlDraws();
        mine = under;
        for (int y = 0; y < kSide; ++y) {
            // Every pixel in the row now has the same colour, so its first one stands for all,
            // with alpha equal to y. The row is filled in two runs, of 3 and 253 pixels, so the
            // second starts off any four-pixel boundary.
            const std::uint8_t rgba[4] = {source[y * kSide * 4], source[y * kSide * 4 + 1],
                                          source[y * kSide * 4 + 2], source[y * kSide * 4 + 3]};
            PixelPasses::BlendColorRow(&mine[y * kSide * 4], rgba, 3);
            PixelPasses::BlendColorRow(&mine[(y * kSide + 3) * 4], rgba, kSide - 3);
        }
        EXPECT_EQ(differing("a colour of " + std::to_string(value)), 0);
    }
    // The texture belongs to the renderer and the renderer draws on the surface, so they are
    // released in that order.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}
