/*
 * Turns a user-interface text into positioned glyph runs and boxes and adds them to a draw list.
 * Draw hashes what the layout depends on and calls Lay only when that hash differs from the one
 * stored for the text; otherwise it replays the stored pieces. Lay works in three passes: it
 * breaks the characters into lines, measures the lines, then aligns them and joins neighbours of
 * equal look into runs. Pieces are kept relative to the box's corner and without the fade, so
 * moving or fading a text needs no new layout. NextFrame advances the counter by which old layouts
 * are dropped.
 */
#include "engine/sdl/TextPainter.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/ui/Text.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {
// Layouts of texts gone for this many frames are dropped.
constexpr long long kForgetAfterFrames = 120;

// One character with its pixel size, style and pen position within its line. The info pointer
// refers into the text's own character list, so it is used only while Lay runs; the stored pieces
// copy what they need.
struct Placed {
    const ui::Text::CharacterInfo* info;
    int size;
    int style;
    int x;
    int advance;
};

// The ascent and height stay 0 until the wrapping is finished and measureLine takes the largest of
// the line's characters.
struct Line {
    std::vector<Placed> chars;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

int StyleOf(const ui::Text::CharacterInfo& c) {
    return (c.bold ? FontLibrary::kBold : 0) | (c.italic ? FontLibrary::kItalic : 0);
}

// FNV-1a over raw bytes: each byte is XORed in, then the hash is multiplied by the 64-bit FNV
// prime. Passing the previous result as `h` chains several values into one signature, so the order
// of the calls matters.
std::uint64_t Mix(std::uint64_t h, const void* bytes, size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

// Hashes the object's own bytes, so it suits plain values; a type that holds a pointer would be
// hashed by address and not by content.
template <class T> std::uint64_t MixValue(std::uint64_t h, const T& value) {
    return Mix(h, &value, sizeof value);
}
} // namespace

TextPainter::TextPainter(FontLibrary& fonts) : fonts(fonts) {}

bool TextPainter::Ready() const {
    return fonts.Ready();
}

void TextPainter::NextFrame() {
    ++frame;
    // With fewer than 64 layouts the sweep is skipped, so a small set stays cached however long
    // its texts are gone.
    if (layouts.size() < 64) return;
    std::erase_if(layouts,
                  [&](const auto& entry) { return frame - entry.second.usedFrame > kForgetAfterFrames; });
}

void TextPainter::Draw(DrawList& list, const ui::Text& text, int x0, int y0, int x1, int y1, float scale,
                       float alpha) {
    // Written as a negated comparison so that a NaN alpha is turned away as well as zero and
    // negative ones.
    if (!Ready() || !(alpha > 0.0f)) return;
    // The width is at least 1 so wrapping has a positive limit. The height is left as it comes,
    // since it only shifts the lines up or down.
    const int boxWidth = std::max(1, x1 - x0), boxHeight = y1 - y0;
    // The FNV-1a starting value. A property that changes the layout has to be mixed in below, or a
    // change to it would keep showing the old pieces.
    std::uint64_t signature = 14695981039346656037ull;
    signature = Mix(signature, text.text.data(), text.text.size());
    signature = MixValue(signature, text.richText);
    signature = MixValue(signature, text.fontSize);
    signature = MixValue(signature, text.color);
    signature = MixValue(signature, text.alignment);
    signature = MixValue(signature, text.VisibleCharacterCount());
    signature = MixValue(signature, boxWidth);
    signature = MixValue(signature, boxHeight);
    signature = MixValue(signature, scale);
    Layout& layout = layouts[&text];
    // A usedFrame of 0 marks an entry that operator[] has just made, so a new text is laid out
    // even if its signature happened to be 0.
    if (layout.signature != signature || layout.usedFrame == 0) {
        layout.pieces.clear();
        Lay(text, boxWidth, boxHeight, scale, layout.pieces);
        layout.signature = signature;
    }
    // Stored one ahead of the counter, so it is not 0 even before the first NextFrame and can't be
    // mistaken for a new entry.
    layout.usedFrame = frame + 1;
    for (const Piece& piece : layout.pieces) {
        Color color = piece.color;
        // The fade multiplies a copy of the colour; the cached piece keeps its full alpha for the
        // next frame.
        color.a *= alpha;
        if (piece.box) {
            list.AddRect(static_cast<float>(x0 + piece.x), static_cast<float>(y0 + piece.y),
                         static_cast<float>(x0 + piece.x + piece.w),
                         static_cast<float>(y0 + piece.y + piece.h), color);
        } else {
            list.AddGlyphs({piece.pixelSize, piece.style, static_cast<float>(x0 + piece.x),
                            static_cast<float>(y0 + piece.y), color, piece.utf8});
        }
    }
}

// Appends to `out` and leaves clearing it to the caller. Positions are whole pixels from the box's
// top-left corner, and the box limits only the wrapping: lines that run past its height are still
// added.
void TextPainter::Lay(const ui::Text& text, int boxWidth, int boxHeight, float scale,
                      std::vector<Piece>& out) {
    const ui::Text::TextInfo& info = text.GetTextInfo();
    const int visible = std::min(text.VisibleCharacterCount(), static_cast<int>(info.characterInfo.size()));
    if (visible <= 0) return;
    // A size or scale that is not finite counts as 0 and ends up at kMinPixels, which also keeps
    // lround away from values it can't convert. Size 18 at scale 1.5 gives 27 pixels, if the
    // limits allow it.
    auto pixelSize = [&](float size) {
        float px = std::isfinite(size) && std::isfinite(scale) ? size * scale : 0.0f;
        return std::clamp(static_cast<int>(std::lround(px)), FontLibrary::kMinPixels,
                          FontLibrary::kMaxPixels);
    };

    std::vector<Line> lines(1);
    // Drops the spaces at the end of a line and takes their advance off its width, so centred and
    // right-aligned lines are placed by what can be seen.
    auto finishLine = [&](Line& line) {
        while (!line.chars.empty() && line.chars.back().info->character == " ") {
            line.width -= line.chars.back().advance;
            line.chars.pop_back();
        }
    };
    auto measureLine = [&](Line& line, int fallbackSize) {
        for (const Placed& p : line.chars) {
            line.ascent = std::max(line.ascent, fonts.Ascent(p.size, p.style));
            line.height = std::max(line.height, fonts.LineSkip(p.size, p.style));
        }
        // A blank line has no characters to measure, so it takes the height of the text's base
        // size; without it, two newlines in a row would leave no gap.
        if (line.chars.empty()) {
            line.ascent = fonts.Ascent(fallbackSize, 0);
            line.height = fonts.LineSkip(fallbackSize, 0);
        }
    };

    // Greedy word wrap: a word that does not fit goes to the next line; a word wider than the box
    // breaks where it runs out.
    int i = 0;
    while (i < visible) {
        const ui::Text::CharacterInfo& c = info.characterInfo[static_cast<size_t>(i)];
        if (c.character == "\n") {
            finishLine(lines.back());
            lines.emplace_back();
            ++i;
            continue;
        }
        int end = i;
        // A space is a word of its own. It does not start a new line, so spaces at a wrap hang
        // past the edge of the old line until finishLine removes them.
        if (c.character == " ")
            end = i + 1;
        else
            while (end < visible && info.characterInfo[static_cast<size_t>(end)].character != " " &&
                   info.characterInfo[static_cast<size_t>(end)].character != "\n")
                ++end;
        std::vector<Placed> word;
        int wordWidth = 0;
        for (int k = i; k < end; ++k) {
            const ui::Text::CharacterInfo& ch = info.characterInfo[static_cast<size_t>(k)];
            const int size = pixelSize(ch.size);
            const int style = StyleOf(ch);
            if (!fonts.Font(size, style)) return;
            const int advance = ch.isSprite ? size : fonts.Advance(size, style, ch.character);
            word.push_back({&ch, size, style, 0, advance});
            wordWidth += advance;
        }
        Line* line = &lines.back();
        // In a box 100 wide, a line at 70 can't take a word of 40, so the word starts a new line.
        // An empty line accepts a word of whatever width.
        if (c.character != " " && line->width > 0 && line->width + wordWidth > boxWidth) {
            finishLine(*line);
            lines.emplace_back();
            line = &lines.back();
        }
        for (Placed& p : word) {
            // Applies only to words wider than the box. With a box of 100 and eight characters of
            // 30 each, the lines hold 90, 90 and 60. The test for width > 0 keeps a character
            // wider than the box from leaving an empty line before it.
            if (line->width > 0 && line->width + p.advance > boxWidth && c.character != " " &&
                wordWidth > boxWidth) {
                lines.emplace_back();
                line = &lines.back();
            }
            p.x = line->width;
            line->width += p.advance;
            line->chars.push_back(p);
        }
        i = end;
    }
    finishLine(lines.back());
    int total = 0;
    for (Line& line : lines) {
        measureLine(line, pixelSize(text.fontSize));
        total += line.height;
    }

    using A = ui::TextAlignment;
    const A align = text.alignment;
    // Top alignments keep y at 0. Text taller than the box gives a negative y: 140 pixels centred
    // in 100 start at -20 and overflow equally at both ends.
    int y = 0;
    if (align == A::Left || align == A::Center || align == A::Right)
        y = (boxHeight - total) / 2;
    else if (align == A::BottomLeft || align == A::Bottom || align == A::BottomRight)
        y = boxHeight - total;
    for (const Line& line : lines) {
        int x = 0;
        if (align == A::Top || align == A::Center || align == A::Bottom)
            x = (boxWidth - line.width) / 2;
        else if (align == A::TopRight || align == A::Right || align == A::BottomRight)
            x = boxWidth - line.width;
        // Runs of one font and colour are drawn together so the font's own spacing holds.
        size_t k = 0;
        while (k < line.chars.size()) {
            const Placed& first = line.chars[k];
            size_t end = k + 1;
            std::string run = first.info->character;
            // A sprite forms a run alone, because it becomes a box and has no glyphs to join with
            // its neighbours.
            if (!first.info->isSprite)
                while (end < line.chars.size() && !line.chars[end].info->isSprite &&
                       line.chars[end].size == first.size && line.chars[end].style == first.style &&
                       line.chars[end].info->color == first.info->color &&
                       line.chars[end].info->underline == first.info->underline &&
                       line.chars[end].info->strikethrough == first.info->strikethrough) {
                    run += line.chars[end].info->character;
                    ++end;
                }
            const Color color = first.info->color;
            const int ascent = fonts.Ascent(first.size, first.style);
            // Puts runs of different sizes on one baseline. If the line's ascent is 20 and this
            // run's is 12, the run starts 8 pixels lower.
            const int top = y + line.ascent - ascent;
            const int runX = x + first.x;
            // Measured from the placed advances, from the first character's start to the last
            // one's end, so lines under or through the text span its spaces too.
            const int runWidth = line.chars[end - 1].x + line.chars[end - 1].advance - first.x;
            if (first.info->isSprite) {
                // No sprite atlas is drawn: a box where the icon sits keeps the line readable.
                out.push_back({true,
                               0,
                               0,
                               runX + first.size / 8,
                               top + first.size / 8,
                               first.size * 3 / 4,
                               first.size * 3 / 4,
                               color,
                               {}});
            } else if (run != " ") {
                out.push_back({false, first.size, first.style, runX, top, 0, 0, color, std::move(run)});
            }
            // A fourteenth of the font size, rounded down but at least one pixel: size 42 gives 3,
            // size 10 gives 1.
            const int thickness = std::max(1, first.size / 14);
            if (first.info->underline)
                out.push_back(
                    {true, 0, 0, runX, y + line.ascent + thickness, runWidth, thickness, color, {}});
            // Sits a third of this run's ascent above the shared baseline, so it follows the run's
            // own size and not the tallest text on the line.
            if (first.info->strikethrough)
                out.push_back(
                    {true, 0, 0, runX, y + line.ascent - ascent / 3, runWidth, thickness, color, {}});
            k = end;
        }
        y += line.height;
    }
}

} // namespace engine::sdl
