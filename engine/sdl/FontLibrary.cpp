/*
 * Opens the font on demand per pixel size and style and answers measurements and rendered runs
 * from it. The queries go through Font, which caches handles, failures included; Advance adds a
 * cache of widths. A non-empty fontPath doubles as the ready flag, so when start-up fails the
 * queries fall back to zero, the pixel size or null.
 */
#include "engine/sdl/FontLibrary.h"
#include "engine/core/Log.h"
#include <SDL_ttf.h>
#include <filesystem>

namespace engine::sdl {

namespace {
// Texts change every frame in a typing effect; past this many widths the cache starts again.
constexpr size_t kMaxAdvances = 8192;
} // namespace

std::string FontLibrary::FindFontPath() {
    static const char* candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                       "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                       "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
    // With an error_code the check reports trouble here instead of throwing, so a path that cannot
    // be examined just counts as no match.
    std::error_code error;
    for (const char* path : candidates)
        if (std::filesystem::exists(path, error)) return path;
    return {};
}

FontLibrary::FontLibrary() {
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
    // Set last, because Ready tests this path: it stays empty when TTF_Init failed.
    fontPath = path;
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit; sizes that failed are stored as null and skipped.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

TTF_Font* FontLibrary::Font(int pixelSize, int style) {
    if (!Ready()) return nullptr;
    const std::tuple<int, int> key{pixelSize, style};
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixelSize);
    if (!font)
        Log::Warning("The font " + fontPath + " did not open: " + TTF_GetError());
    else
        TTF_SetFontStyle(font,
                         (style & kBold ? TTF_STYLE_BOLD : 0) | (style & kItalic ? TTF_STYLE_ITALIC : 0));
    // A null is stored as well, so a size that fails is tried and logged once.
    fonts.emplace(key, font);
    return font;
}

int FontLibrary::Advance(int pixelSize, int style, const std::string& utf8) {
    auto id = std::make_tuple(pixelSize, style, utf8);
    auto it = advances.find(id);
    if (it != advances.end()) return it->second;
    if (advances.size() > kMaxAdvances) advances.clear();
    int w = 0, h = 0;
    TTF_Font* font = Font(pixelSize, style);
    // A failure measures as 0, and that 0 is cached like a real width.
    if (!font || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) w = 0;
    advances.emplace(std::move(id), w);
    return w;
}

int FontLibrary::Ascent(int pixelSize, int style) {
    TTF_Font* font = Font(pixelSize, style);
    return font ? TTF_FontAscent(font) : pixelSize;
}

int FontLibrary::LineSkip(int pixelSize, int style) {
    TTF_Font* font = Font(pixelSize, style);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

SDL_Surface* FontLibrary::Render(int pixelSize, int style, const std::string& utf8) {
    TTF_Font* font = Font(pixelSize, style);
    if (!font || utf8.empty()) return nullptr;
    // White once: the colour is laid on when it is drawn, so one picture serves every tint.
    return TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

} // namespace engine::sdl
