#pragma once
#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;
struct SDL_Surface;

namespace engine::sdl {

// The one font every text role uses (DejaVu Sans), opened per pixel size and style, with the
// widths of the runs laid out kept. Without the font nothing is measured or drawn (said once).
class FontLibrary {
public:
    // Style bits, as the font library's own.
    static constexpr int kBold = 1;
    static constexpr int kItalic = 2;
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 300;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Ready() const { return !fontPath.empty(); }
    // Null when the font cannot be opened at that size.
    _TTF_Font* Font(int pixelSize, int style);
    int Advance(int pixelSize, int style, const std::string& utf8);
    int Ascent(int pixelSize, int style);
    int LineSkip(int pixelSize, int style);
    // The run in white, its coverage in the alpha channel; null when it cannot be drawn. The caller
    // frees the surface.
    SDL_Surface* Render(int pixelSize, int style, const std::string& utf8);

    // The first of the usual DejaVu locations that exists; empty when none does.
    static std::string FindFontPath();

private:
    std::string fontPath;
    bool ttfStarted = false;
    std::map<std::tuple<int, int>, _TTF_Font*> fonts;
    std::map<std::tuple<int, int, std::string>, int> advances;
};

} // namespace engine::sdl
