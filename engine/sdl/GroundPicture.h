#pragma once
#include <SDL_rect.h>
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine::sdl {

// The kept ground of a software frame: a picture the size of the screen that wraps around at its
// edges, so moving it with the camera only moves where it starts, and showing it is one copy in
// up to four pieces. Pixels are RGBA8 as the frame's; rectangles are on the screen, top-left.
class GroundPicture {
public:
    // Makes room for a screen of this size; true when the picture had to be made anew (what it
    // showed is gone).
    bool Resize(int width, int height);
    int Width() const { return width; }
    int Height() const { return height; }

    // What the screen shows at (x, y) is then what it showed at (x - dx, y - dy).
    void Move(int dx, int dy);
    // The screen's part of `rect` in one colour (four bytes as they lie in memory).
    void Fill(const SDL_Rect& rect, std::uint32_t pixel);
    // The pixels of `from` at (x, y) of it onward copied into `to` on the screen; `to` lies on the
    // screen and the part read inside `from`.
    void Put(const SDL_Surface& from, int x, int y, const SDL_Rect& to);
    // The whole picture as the screen sees it, into rows `pitch` bytes apart.
    void Show(std::uint8_t* pixels, int pitch) const;

private:
    std::uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width * 4; }
    const std::uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width * 4; }
    // Calls `each(picture x, picture y, screen rect)` for the up to four pieces `rect` (on the
    // screen) lies in, where the picture wraps.
    template <typename Each> void Pieces(const SDL_Rect& rect, Each each) const;

    int width = 0;
    int height = 0;
    int originX = 0; // the picture's column and row the screen's top-left corner shows
    int originY = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace engine::sdl
