/*
 * Stores screen pixels as a picture joined at opposite edges. Writes clip their screen rectangle,
 * map it through the origin and split it at the seams; showing undoes that mapping row by row. A
 * move changes only the origin, so the strip it uncovers holds stale pixels until written again.
 */
#include "engine/sdl/GroundPicture.h"
#include <SDL_surface.h>
#include <algorithm>
#include <cstring>

namespace engine::sdl {

namespace {
int Wrap(int v, int size) {
    // The remainder keeps the sign of `v`, so -3 in 10 gives -3, lifted to 7.
    v %= size;
    return v < 0 ? v + size : v;
}
} // namespace

bool GroundPicture::Resize(int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    if (w == width && h == height) return false;
    width = w;
    height = h;
    originX = originY = 0;
    pixels.assign(static_cast<size_t>(w) * h * 4, 0);
    return true;
}

void GroundPicture::Move(int dx, int dy) {
    // With width 10 and origin 0, a `dx` of 3 gives origin 7: screen column 3 now reads column 0.
    originX = Wrap(originX - dx, width);
    originY = Wrap(originY - dy, height);
}

template <typename Each> void GroundPicture::Pieces(const SDL_Rect& rect, Each each) const {
    const SDL_Rect screen{0, 0, width, height};
    SDL_Rect r;
    if (!SDL_IntersectRect(&rect, &screen, &r)) return;
    // Clipping keeps `r` within one picture size, so each axis crosses its seam at most once. With
    // width 10 and origin 7, columns 2 to 5 become column 9, then 0 to 2.
    const int x = Wrap(r.x + originX, width), y = Wrap(r.y + originY, height);
    // Widths and heights before and after the seam.
    const int w0 = std::min(r.w, width - x), h0 = std::min(r.h, height - y);
    each(x, y, SDL_Rect{r.x, r.y, w0, h0});
    if (w0 < r.w) each(0, y, SDL_Rect{r.x + w0, r.y, r.w - w0, h0});
    if (h0 < r.h) each(x, 0, SDL_Rect{r.x, r.y + h0, w0, r.h - h0});
    if (w0 < r.w && h0 < r.h) each(0, 0, SDL_Rect{r.x + w0, r.y + h0, r.w - w0, r.h - h0});
}

void GroundPicture::Fill(const SDL_Rect& rect, std::uint32_t pixel) {
    Pieces(rect, [&](int px, int py, const SDL_Rect& piece) {
        for (int row = 0; row < piece.h; ++row) {
            std::uint8_t* out = Row(py + row) + static_cast<size_t>(px) * 4;
            for (int i = 0; i < piece.w; ++i)
                std::memcpy(out + static_cast<size_t>(i) * 4, &pixel, 4);
        }
    });
}

void GroundPicture::Put(const SDL_Surface& from, int x, int y, const SDL_Rect& to) {
    const auto* source = static_cast<const std::uint8_t*>(from.pixels);
    Pieces(to, [&](int px, int py, const SDL_Rect& piece) {
        // A clipped or wrapped piece starts further into `to`, so reading starts equally further
        // into `from`.
        const int sx = x + piece.x - to.x, sy = y + piece.y - to.y;
        for (int row = 0; row < piece.h; ++row)
            std::memcpy(Row(py + row) + static_cast<size_t>(px) * 4,
                        source + static_cast<size_t>(sy + row) * from.pitch + static_cast<size_t>(sx) * 4,
                        static_cast<size_t>(piece.w) * 4);
    });
}

void GroundPicture::Show(std::uint8_t* out, int pitch) const {
    if (pixels.empty()) return;
    // Byte counts: `right` runs from the origin to the row's end and is shown first.
    const size_t right = static_cast<size_t>(width - originX) * 4, left = static_cast<size_t>(originX) * 4;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = Row(Wrap(y + originY, height));
        std::uint8_t* to = out + static_cast<size_t>(y) * pitch;
        std::memcpy(to, row + left, right);
        if (left > 0) std::memcpy(to + right, row, left);
    }
}

} // namespace engine::sdl
