#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// PNG files in the data folder. Images are 8-bit RGBA, rows top to bottom.
class Png {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba; // width * height * 4 bytes
    };

    enum class Channels { Rgba, Rgb };

    // Encodes and writes through the atomic write. Rgb drops the alpha channel (photos are stored
    // so). False, with an error line, for an image whose size and pixels disagree or a failed write.
    static bool Write(std::string_view relative, const Image& image, Channels channels = Channels::Rgba);
    // Any PNG (grey, palette, 16-bit, with or without alpha) comes back as RGBA. None, with an error
    // line, for a missing, damaged or oversized file.
    static std::optional<Image> Read(std::string_view relative);

    static std::optional<std::vector<std::uint8_t>> Encode(const Image& image,
                                                           Channels channels = Channels::Rgba);
    static std::optional<Image> Decode(const std::vector<std::uint8_t>& bytes);

    // Larger images are refused, so a forged header cannot ask for gigabytes.
    static constexpr int kMaxSide = 16384;
    // Larger files are not read (a photo of the screen is a few MiB at most).
    static constexpr std::uint64_t kMaxFileBytes = std::uint64_t{32} << 20;
};

} // namespace engine
