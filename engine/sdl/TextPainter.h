#pragma once
#include "engine/core/Color.h"
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace engine::ui {
class Text;
}

namespace engine::sdl {

class FrameImage;

// Lays out and draws user-interface texts with one placeholder font for every font role, honouring
// the rich-text colour, size and style of each character. Without a font it draws nothing (and says
// so once).
class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool Ready() const { return fontPath.size() > 0; }
    // Draws the visible characters wrapped inside the box (frame pixels, top-down), each character's
    // size times `scale` pixels high, faded by `alpha`.
    void Draw(FrameImage& frame, const ui::Text& text, int x0, int y0, int x1, int y1, float scale,
              float alpha);

    // The first of the usual DejaVu locations that exists; empty when none does.
    static std::string FindFontPath();

private:
    struct Mask {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };
    using FontKey = std::tuple<int, int>; // pixel size, TTF style bits

    _TTF_Font* Font(int pixelSize, int style);
    int Advance(_TTF_Font* font, const FontKey& key, const std::string& utf8);
    const Mask& Render(_TTF_Font* font, const FontKey& key, const std::string& utf8);

    std::string fontPath;
    bool ttfStarted = false;
    std::map<FontKey, _TTF_Font*> fonts;
    std::map<std::tuple<int, int, std::string>, int> advances;
    std::map<std::tuple<int, int, std::string>, Mask> masks;
};

} // namespace engine::sdl
