#pragma once
#include <SDL_rect.h>
#include <cstdint>
#include <vector>

namespace engine::sdl {

// The opening of a software frame, its clear and the opaque copies right after it (a tile ground),
// kept as a picture from frame to frame. When the copies are the last frame's moved by whole
// pixels, as when the camera pans over the ground at a steady zoom, the kept picture is moved
// and only what the move uncovers is drawn again; when they are the same, nothing is.
//
// Only opaque copies qualify: one drawn again whole leaves every pixel of its box as a fresh
// frame would, so what it covers beyond the uncovered strip needs no clipping.
class GroundLayer {
public:
    // One step: a fill (`source` 0) or a copy of a picture, every pixel of `to` overwritten.
    struct Copy {
        std::uint64_t source = 0; // the picture's id; a picture whose pixels change gets a new one
        SDL_Rect from{};          // in the picture
        SDL_Rect to{};            // on the screen; may reach past it
        std::uint32_t color = 0;  // a fill's
    };
    enum class Work : std::uint8_t {
        Keep,   // the kept picture is this frame's
        Scroll, // move it by (dx, dy), clear `bare`, draw `redraw` again
        Redraw, // draw it afresh: the clear and every copy
    };
    struct Plan {
        Work work = Work::Redraw;
        int dx = 0, dy = 0;
        std::vector<SDL_Rect> bare;
        std::vector<std::uint32_t> redraw; // indices into this frame's copies, in order
    };

    // What to do to the kept picture to show this frame's clear and copies. They become the kept
    // ones, read back through Copies(); `copies` is left holding the old ones, to be reused.
    const Plan& Next(int width, int height, std::uint32_t clear, std::vector<Copy>& copies);
    const std::vector<Copy>& Copies() const { return shown; }
    // The kept picture is lost (its layer was made again): the next frame is drawn afresh.
    void Forget() { valid = false; }

private:
    bool FindMove(const std::vector<Copy>& now);
    // True when the copies reaching into what stays on the screen are the kept ones moved by
    // (dx, dy), some perhaps replaced by others of the same box (listed in `changed`).
    bool Moved(const std::vector<Copy>& now, int dx, int dy);
    void PlanScroll(const std::vector<Copy>& now, int dx, int dy);

    int width = 0;
    int height = 0;
    std::uint32_t clear = 0;
    bool valid = false;
    std::vector<Copy> shown; // the kept picture's
    std::vector<std::uint32_t> changed;
    std::vector<SDL_Rect> dirty;
    std::vector<SDL_Point> moves;
    Plan plan;
};

} // namespace engine::sdl
