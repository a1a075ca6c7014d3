#include "engine/sdl/TextPainter.h"
#include "engine/core/Log.h"
#include "engine/sdl/FrameImage.h"
#include "engine/ui/Text.h"
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine::sdl {

namespace {
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 300;
// Texts change every frame in a typing effect; past this many runs the caches start again.
constexpr size_t kMaxCached = 2048;

struct Placed {
    const ui::Text::CharacterInfo* info;
    TTF_Font* font;
    int size;
    int style;
    int x;
    int advance;
};

struct Line {
    std::vector<Placed> chars;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

int StyleOf(const ui::Text::CharacterInfo& c) {
    return (c.bold ? TTF_STYLE_BOLD : 0) | (c.italic ? TTF_STYLE_ITALIC : 0);
}
} // namespace

std::string TextPainter::FindFontPath() {
    static const char* candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                       "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                       "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
    std::error_code error;
    for (const char* path : candidates)
        if (std::filesystem::exists(path, error)) return path;
    return {};
}

TextPainter::TextPainter() {
    std::string path = FindFontPath();
    if (path.empty()) {
        Log::Warning("No DejaVu font found (install fonts-dejavu-core); texts are not drawn.");
        return;
    }
    if (TTF_Init() != 0) {
        Log::Warning(std::string("The font library did not start: ") + TTF_GetError() +
                     "; texts are not drawn.");
        return;
    }
    ttfStarted = true;
    fontPath = path;
}

TextPainter::~TextPainter() {
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

TTF_Font* TextPainter::Font(int pixelSize, int style) {
    FontKey key{pixelSize, style};
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixelSize);
    if (!font)
        Log::Warning("The font " + fontPath + " did not open: " + TTF_GetError());
    else
        TTF_SetFontStyle(font, style);
    fonts.emplace(key, font);
    return font;
}

int TextPainter::Advance(TTF_Font* font, const FontKey& key, const std::string& utf8) {
    auto id = std::tuple_cat(key, std::make_tuple(utf8));
    auto it = advances.find(id);
    if (it != advances.end()) return it->second;
    if (advances.size() > kMaxCached) advances.clear();
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) w = 0;
    advances.emplace(id, w);
    return w;
}

const TextPainter::Mask& TextPainter::Render(TTF_Font* font, const FontKey& key, const std::string& utf8) {
    auto id = std::tuple_cat(key, std::make_tuple(utf8));
    auto it = masks.find(id);
    if (it != masks.end()) return it->second;
    if (masks.size() > kMaxCached) masks.clear();
    Mask mask;
    // Rendered white once; the colour is applied when it is blended, so one mask serves every tint.
    if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
        if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0)) {
            mask.width = argb->w;
            mask.height = argb->h;
            mask.coverage.resize(static_cast<size_t>(argb->w) * argb->h);
            SDL_LockSurface(argb);
            for (int y = 0; y < argb->h; ++y) {
                const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                                    y * argb->pitch);
                for (int x = 0; x < argb->w; ++x)
                    mask.coverage[static_cast<size_t>(y) * argb->w + x] =
                        static_cast<std::uint8_t>(row[x] >> 24);
            }
            SDL_UnlockSurface(argb);
            SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(rendered);
    }
    return masks.emplace(id, std::move(mask)).first->second;
}

void TextPainter::Draw(FrameImage& frame, const ui::Text& text, int x0, int y0, int x1, int y1, float scale,
                       float alpha) {
    if (!Ready() || !(alpha > 0.0f)) return;
    const ui::Text::TextInfo& info = text.GetTextInfo();
    const int visible = std::min(text.VisibleCharacterCount(), static_cast<int>(info.characterInfo.size()));
    if (visible <= 0) return;
    const int boxWidth = std::max(1, x1 - x0);
    auto pixelSize = [&](float size) {
        float px = std::isfinite(size) && std::isfinite(scale) ? size * scale : 0.0f;
        return std::clamp(static_cast<int>(std::lround(px)), kMinPixels, kMaxPixels);
    };

    std::vector<Line> lines(1);
    auto finishLine = [&](Line& line) {
        while (!line.chars.empty() && line.chars.back().info->character == " ") {
            line.width -= line.chars.back().advance;
            line.chars.pop_back();
        }
    };
    auto measureLine = [&](Line& line, int fallbackSize) {
        for (const Placed& p : line.chars) {
            line.ascent = std::max(line.ascent, TTF_FontAscent(p.font));
            line.height = std::max(line.height, TTF_FontLineSkip(p.font));
        }
        if (line.chars.empty())
            if (TTF_Font* f = Font(fallbackSize, 0)) {
                line.ascent = TTF_FontAscent(f);
                line.height = TTF_FontLineSkip(f);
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
            TTF_Font* font = Font(size, style);
            if (!font) return;
            const int advance = ch.isSprite ? size : Advance(font, {size, style}, ch.character);
            word.push_back({&ch, font, size, style, 0, advance});
            wordWidth += advance;
        }
        Line* line = &lines.back();
        if (c.character != " " && line->width > 0 && line->width + wordWidth > boxWidth) {
            finishLine(*line);
            lines.emplace_back();
            line = &lines.back();
        }
        for (Placed& p : word) {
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
    int y = y0;
    if (align == A::Left || align == A::Center || align == A::Right)
        y = y0 + (y1 - y0 - total) / 2;
    else if (align == A::BottomLeft || align == A::Bottom || align == A::BottomRight)
        y = y1 - total;
    for (const Line& line : lines) {
        int x = x0;
        if (align == A::Top || align == A::Center || align == A::Bottom)
            x = x0 + (boxWidth - line.width) / 2;
        else if (align == A::TopRight || align == A::Right || align == A::BottomRight)
            x = x1 - line.width;
        // Runs of one font and colour are drawn together so the font's own spacing holds.
        size_t k = 0;
        while (k < line.chars.size()) {
            const Placed& first = line.chars[k];
            size_t end = k + 1;
            std::string run = first.info->character;
            if (!first.info->isSprite)
                while (end < line.chars.size() && !line.chars[end].info->isSprite &&
                       line.chars[end].font == first.font &&
                       line.chars[end].info->color == first.info->color &&
                       line.chars[end].info->underline == first.info->underline &&
                       line.chars[end].info->strikethrough == first.info->strikethrough) {
                    run += line.chars[end].info->character;
                    ++end;
                }
            Color color = first.info->color;
            color.a *= alpha;
            const int top = y + line.ascent - TTF_FontAscent(first.font);
            const int runX = x + first.x;
            const int runWidth = line.chars[end - 1].x + line.chars[end - 1].advance - first.x;
            if (first.info->isSprite) {
                // No sprite atlas is drawn: a box where the icon sits keeps the line readable.
                frame.FillRect(runX + first.size / 8, top + first.size / 8, runX + first.size * 7 / 8,
                               top + first.size * 7 / 8, color);
            } else {
                const Mask& mask = Render(first.font, {first.size, first.style}, run);
                frame.DrawMask(mask.coverage.data(), mask.width, mask.height, mask.width, runX, top, color);
            }
            const int thickness = std::max(1, first.size / 14);
            if (first.info->underline) {
                const int uy = y + line.ascent + thickness;
                frame.FillRect(runX, uy, runX + runWidth, uy + thickness, color);
            }
            if (first.info->strikethrough) {
                const int sy = y + line.ascent - TTF_FontAscent(first.font) / 3;
                frame.FillRect(runX, sy, runX + runWidth, sy + thickness, color);
            }
            k = end;
        }
        y += line.height;
    }
}

} // namespace engine::sdl
