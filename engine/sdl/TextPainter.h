#pragma once
#include "engine/core/Color.h"
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::ui {
class Text;
}

namespace engine::sdl {

class DrawList;
class FontLibrary;

// Lays out user-interface texts in the font library's one font for every font role, honouring the
// rich-text colour, size and style of each character, and adds them to a frame as runs of glyphs.
// A text whose content, box and scale stay the same is laid out once: a still menu costs a few
// look-ups a frame.
class TextPainter {
public:
    explicit TextPainter(FontLibrary& fonts);

    bool Ready() const;
    // Adds the visible characters wrapped inside the box (screen pixels, top-down), each
    // character's size times `scale` pixels high, faded by `alpha`.
    void Draw(DrawList& list, const ui::Text& text, int x0, int y0, int x1, int y1, float scale, float alpha);
    // Forgets layouts no text asked for in a while; call once a frame.
    void NextFrame();
    int CachedLayouts() const { return static_cast<int>(layouts.size()); }

private:
    // A run of one font and colour, or a box (an inline sprite, an underline), placed from the
    // box's top-left corner.
    struct Piece {
        bool box = false;
        int pixelSize = 0;
        int style = 0;
        int x = 0, y = 0, w = 0, h = 0;
        Color color;
        std::string utf8;
    };
    struct Layout {
        std::uint64_t signature = 0;
        long long usedFrame = 0;
        std::vector<Piece> pieces;
    };

    void Lay(const ui::Text& text, int boxWidth, int boxHeight, float scale, std::vector<Piece>& out);

    FontLibrary& fonts;
    std::unordered_map<const ui::Text*, Layout> layouts;
    long long frame = 0;
};

} // namespace engine::sdl
