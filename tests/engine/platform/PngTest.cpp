/*
 * Writes RGBA pixel buffers as PNG files into a temporary data folder and reads them back,
 * comparing pixels, header bytes and log entries. Bad input is tried on both sides: images whose
 * size and pixels disagree must leave the existing file alone, and damaged or oversized files must
 * give an empty result and a logged error.
 */
#include "engine/platform/Png.h"
#include "engine/core/Log.h"
#include "tests/support/TempDataFolder.h"
#include <filesystem>
#include <gtest/gtest.h>

using engine::Png;

namespace {
// Fills rows from y = 0 with four bytes a pixel. Each channel follows its own formula, so swapped
// channels or rows would show. The casts wrap at 256: at x = 40 red is 280 - 256 = 24, and at x =
// 256 alpha goes from -1 to 255.
Png::Image Gradient(int width, int height) {
    Png::Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgba.insert(image.rgba.end(),
                              {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 3),
                               static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x)});
    return image;
}
} // namespace

class PngTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    TempDataFolder folder;
};

TEST_F(PngTest, RoundTripsRgbaPixelsExactly) {
    const Png::Image image = Gradient(37, 11);
    // The test never makes the two folders in this path, so the write has to.
    ASSERT_TRUE(Png::Write("CameraCaptures/1_g/0__PlayerPhoto.png", image));
    EXPECT_EQ(folder.Contents("CameraCaptures/1_g/0__PlayerPhoto.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
    std::optional<Png::Image> back = Png::Read("CameraCaptures/1_g/0__PlayerPhoto.png");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 37);
    EXPECT_EQ(back->height, 11);
    EXPECT_EQ(back->rgba, image.rgba);
}

TEST_F(PngTest, RgbDropsAlphaAndReadsBackOpaque) {
    const Png::Image image = Gradient(512, 512);
    ASSERT_TRUE(Png::Write("photo.png", image, Png::Channels::Rgb));
    std::optional<Png::Image> back = Png::Read("photo.png");
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->rgba.size(), image.rgba.size());
    // Steps one pixel, four bytes, at a time. The ASSERTs stop at the first wrong pixel instead of
    // reporting up to 262144 of them.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        ASSERT_EQ(back->rgba[i], image.rgba[i]);
        ASSERT_EQ(back->rgba[i + 2], image.rgba[i + 2]);
        ASSERT_EQ(back->rgba[i + 3], 255);
    }
    // Colour type 2 (RGB) in the header.
    EXPECT_EQ(static_cast<unsigned char>(folder.Contents("photo.png")[25]), 2u);
}

TEST_F(PngTest, AnImageWhosePixelsDoNotMatchItsSizeIsNotWritten) {
    ASSERT_TRUE(Png::Write("photo.png", Gradient(4, 4)));
    const std::string old = folder.Contents("photo.png");
    // A 4 x 4 image needs 64 bytes and gets 10. The 0 x 4 image agrees with its empty buffer, so
    // comparing sizes would let it pass; an empty image has to be refused for its own sake.
    const Png::Image cases[] = {{4, 4, std::vector<std::uint8_t>(10)}, {0, 4, {}}, {-1, -1, {}}};
    for (const Png::Image& bad : cases) {
        EXPECT_FALSE(Png::Write("photo.png", bad));
        EXPECT_EQ(folder.Contents("photo.png"), old);
    }
}

TEST_F(PngTest, DamagedFilesAreAFailureNotACrash) {
    ASSERT_TRUE(Png::Write("good.png", Gradient(64, 64)));
    const std::string good = folder.Contents("good.png");
    std::string flipped = good;
    // XOR with a nonzero mask is sure to change the byte. PNG chunks carry a checksum, so the
    // change can be noticed even where the data would still decode.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x55);
    std::string hugeHeader = good;
    // Width and height sit at bytes 16 to 23. Both become 2147483647, and the reader must refuse
    // that instead of trying to reserve room for it.
    hugeHeader.replace(16, 8, std::string("\x7f\xff\xff\xff\x7f\xff\xff\xff", 8));
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"signature only", good.substr(0, 8)},
        {"truncated header", good.substr(0, 20)},
        {"truncated data", good.substr(0, good.size() / 2)},
        {"flipped byte", flipped},
        {"huge header", hugeHeader},
        {"text", "{\"not\": \"a png\"}"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // All cases share one file name, so an error left from the case before would match.
        log.Clear();
        folder.Plant("bad.png", bytes);
        EXPECT_FALSE(Png::Read("bad.png").has_value());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad.png"));
    }
    EXPECT_FALSE(Png::Read("missing.png").has_value());

    // Past the bound a photo is not even read, and stays on disk.
    folder.Plant("giant.png", good);
    // The file still begins with a complete, good image; its length alone is the reason to refuse
    // it.
    std::filesystem::resize_file(folder.Path("giant.png"), Png::kMaxFileBytes + 1);
    log.Clear();
    EXPECT_FALSE(Png::Read("giant.png").has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::to_string(Png::kMaxFileBytes + 1) + " bytes"));
    EXPECT_EQ(std::filesystem::file_size(folder.Path("giant.png")), Png::kMaxFileBytes + 1);
}
