/*
 * Converts between RGBA pixels in memory and PNG bytes with libpng's simplified API, and moves
 * those bytes through the data folder. Write() is Encode() followed by an atomic write, and Read()
 * is a size-limited read followed by Decode(). Encode() and Decode() log the cause of a failure
 * without knowing the file, so Write() and Read() add a line with its name.
 */
#include "engine/platform/Png.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include <cstring>
#include <png.h>
#include <string>

namespace engine {

namespace {

// Appended rather than added up: GCC 12 at -O3 warns falsely (-Wrestrict) on "\"" + std::string.
std::string Quote(std::string_view relative) {
    std::string quoted(1, '"');
    quoted.append(relative);
    quoted.push_back('"');
    return quoted;
}

// The side limits come first, so the product is at most 16384 * 16384 * 4 bytes, which is 1 GiB.
// Encode() depends on this check because libpng gets only a pointer and trusts the dimensions.
bool SizeMatches(const Png::Image& image) {
    if (image.width <= 0 || image.height <= 0 || image.width > Png::kMaxSide || image.height > Png::kMaxSide)
        return false;
    return image.rgba.size() ==
           static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

} // namespace

std::optional<std::vector<std::uint8_t>> Png::Encode(const Image& image, Channels channels) {
    if (!SizeMatches(image)) {
        Log::Error("Cannot encode a PNG of " + std::to_string(image.width) + " x " +
                   std::to_string(image.height) + " from " + std::to_string(image.rgba.size()) +
                   " bytes of pixels");
        return std::nullopt;
    }
    std::vector<std::uint8_t> source;
    const std::uint8_t* pixels = image.rgba.data();
    if (channels == Channels::Rgb) {
        // Copies three of every four bytes: two pixels of 8 bytes become 6. The source vector must
        // outlive both write calls, as pixels points into it.
        source.reserve(image.rgba.size() / 4 * 3);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4)
            source.insert(source.end(), image.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                          image.rgba.begin() + static_cast<std::ptrdiff_t>(i + 3));
        pixels = source.data();
    }
    png_image png;
    // libpng needs the struct zeroed and the version set before the first call. Zeroing also makes
    // png_image_free() harmless when nothing was allocated.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = channels == Channels::Rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this call only works out the size needed; the second call fills the
    // buffer. The row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels, 0, nullptr)) {
        Log::Error(std::string("PNG encoding failed: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels, 0, nullptr)) {
        Log::Error(std::string("PNG encoding failed: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    // The second call sets size to the bytes really written, so the vector is trimmed to match.
    bytes.resize(size);
    return bytes;
}

std::optional<Png::Image> Png::Decode(const std::vector<std::uint8_t>& bytes) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    // Reads just the header, which is enough to check the dimensions before any pixel memory is
    // allocated. libpng keeps pointing into bytes until the read is finished.
    if (bytes.empty() || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        Log::Error(std::string("Not a readable PNG: ") + (bytes.empty() ? "the file is empty" : png.message));
        png_image_free(&png);
        return std::nullopt;
    }
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        Log::Error("A PNG of " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                   " is refused: it is empty or too large");
        png_image_free(&png);
        return std::nullopt;
    }
    // Must be set before PNG_IMAGE_SIZE, which works out the buffer from format, width and height:
    // 2 x 2 in RGBA gives 16 bytes. It also makes libpng convert other colour types to RGBA.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    // No background colour is needed because the output keeps its alpha channel.
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        Log::Error(std::string("The PNG data is damaged: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

bool Png::Write(std::string_view relative, const Image& image, Channels channels) {
    std::optional<std::vector<std::uint8_t>> bytes = Encode(image, channels);
    if (!bytes) {
        Log::Error("Nothing was written to " + Quote(relative));
        return false;
    }
    // The length is passed explicitly because PNG data contains zero bytes.
    return DataFolder::WriteAtomic(
        relative, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::optional<Png::Image> Png::Read(std::string_view relative) {
    std::optional<std::vector<std::uint8_t>> bytes = DataFolder::ReadBytes(relative, kMaxFileBytes);
    if (!bytes) {
        Log::Error("No PNG could be read from " + Quote(relative));
        return std::nullopt;
    }
    std::optional<Image> image = Decode(*bytes);
    if (!image) Log::Error("The file " + Quote(relative) + " is not a readable PNG");
    return image;
}

} // namespace engine
