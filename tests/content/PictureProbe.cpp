// Reads a screenshot and answers one question about a rectangle of it, as a number on stdout, for
// the picture tests of the CMake scripts:
//   zad_picture_probe FILE.png count X0 Y0 X1 Y1 RRGGBB TOLERANCE
//       pixels whose colour is within TOLERANCE (per channel) of RRGGBB
//   zad_picture_probe FILE.png foreign X0 Y0 X1 Y1 RX0 RY0 RX1 RY1
//       percent of pixels whose colour never occurs in the reference rectangle (the ground beside)
// Rectangles are in frame pixels from the top left, ends excluded.
#include "engine/platform/Png.h"
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

struct Box {
    int x0, y0, x1, y1;
};

int Usage() {
    std::fputs("usage: zad_picture_probe FILE.png count X0 Y0 X1 Y1 RRGGBB TOLERANCE\n"
               "       zad_picture_probe FILE.png foreign X0 Y0 X1 Y1 RX0 RY0 RX1 RY1\n",
               stderr);
    return 2;
}

Box BoxAt(char** argv, int first) {
    return {std::atoi(argv[first]), std::atoi(argv[first + 1]), std::atoi(argv[first + 2]),
            std::atoi(argv[first + 3])};
}

template <class F> void ForEach(const engine::Png::Image& image, Box box, F&& visit) {
    for (int y = std::max(0, box.y0); y < std::min(image.height, box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(image.width, box.x1); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                   static_cast<std::size_t>(x)) *
                                  4u;
            visit(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]);
        }
}

// Colours a little apart count as one, so the ground's dither and noise stay ground.
int Quantised(int r, int g, int b) {
    return ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    const std::optional<engine::Png::Image> image = engine::Png::Decode(bytes);
    if (!image) {
        std::fprintf(stderr, "zad_picture_probe: %s is not a readable PNG\n", argv[1]);
        return 1;
    }
    const std::string question = argv[2];
    if (question == "count" && argc == 9) {
        const unsigned long rgb = std::strtoul(argv[7], nullptr, 16);
        const int r = static_cast<int>((rgb >> 16) & 0xFF), g = static_cast<int>((rgb >> 8) & 0xFF),
                  b = static_cast<int>(rgb & 0xFF);
        const int tolerance = std::atoi(argv[8]);
        long count = 0;
        ForEach(*image, BoxAt(argv, 3), [&](int pr, int pg, int pb) {
            if (std::abs(pr - r) <= tolerance && std::abs(pg - g) <= tolerance &&
                std::abs(pb - b) <= tolerance)
                ++count;
        });
        std::printf("%ld\n", count);
        return 0;
    }
    if (question == "foreign" && argc == 11) {
        std::set<int> ground;
        ForEach(*image, BoxAt(argv, 7), [&](int r, int g, int b) { ground.insert(Quantised(r, g, b)); });
        long total = 0, foreign = 0;
        ForEach(*image, BoxAt(argv, 3), [&](int r, int g, int b) {
            ++total;
            if (!ground.count(Quantised(r, g, b))) ++foreign;
        });
        std::printf("%ld\n", total ? foreign * 100 / total : 0);
        return 0;
    }
    return Usage();
}
