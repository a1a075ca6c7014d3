#include "engine/sdl/PixelPasses.h"
#include "engine/render/ScreenEffects.h"
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using engine::Color;
using engine::sdl::DrawList;
using engine::sdl::PixelPasses;

namespace {

// A width x height picture of one RGBA colour, rows padded so the pitch is not the width.
struct Picture {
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
    std::uint8_t* At(int x, int y) { return bytes.data() + static_cast<size_t>(y) * pitch + x * 4; }
    int width, height, pitch;
    std::vector<std::uint8_t> bytes;
};

} // namespace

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
    engine::ScreenEffects effects;
    effects.wobble = 0.05f;
    const double seconds = 0.3;
    PixelPasses passes;
    passes.Wobble(picture.bytes.data(), picture.pitch, w, h, effects.wobble, seconds);
    int moved = 0;
    for (int y = 0; y < h; ++y) {
        const int shift = effects.RowShift(h - 1 - y, w, seconds);
        if (shift != 0) ++moved;
        const int edge = w / 2 + shift; // the first black pixel
        EXPECT_EQ(picture.At(edge - 1, y)[0], 255) << "row " << y;
        EXPECT_EQ(picture.At(edge, y)[0], 0) << "row " << y;
        // The gap a shift leaves takes the edge pixel.
        EXPECT_EQ(picture.At(0, y)[0], 255);
        EXPECT_EQ(picture.At(w - 1, y)[0], 0);
    }
    EXPECT_GT(moved, h / 2);
}
