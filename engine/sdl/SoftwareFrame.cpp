/*
 * Draws a draw list into a memory surface through SDL's software renderer and hands out the
 * pixels, either in place or copied into a frame image. The constructor builds surface, renderer
 * and drawer in that order and stops at the first failure, which leaves the later members null.
 * The other methods test for those nulls, so a half-built frame draws nothing and gives out no
 * pixels.
 */
#include "engine/sdl/SoftwareFrame.h"
#include "engine/core/Log.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/FrameImage.h"
#include "engine/sdl/SdlDrawer.h"
#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <string>

namespace engine::sdl {

SoftwareFrame::SoftwareFrame(int w, int h)
    : width(std::clamp(w, 1, FrameImage::kMaxSide)), height(std::clamp(h, 1, FrameImage::kMaxSide)) {
    // The drawer's own format, so copies of its textures take SDL's straight paths.
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SdlDrawer::kFormat);
    if (!surface) {
        Log::Error(std::string("No frame surface: ") + SDL_GetError());
        return;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("No software renderer: ") + SDL_GetError());
        return;
    }
    drawer = std::make_unique<SdlDrawer>(renderer, surface);
}

// Taken down in the reverse of the building order: the drawer works through the renderer, and the
// renderer draws into the surface.
SoftwareFrame::~SoftwareFrame() {
    drawer.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

void SoftwareFrame::Draw(const DrawList& list) {
    if (!drawer) return;
    drawer->Draw(list);
    SDL_RenderPresent(renderer); // runs what SDL queued
}

const void* SoftwareFrame::Pixels() const {
    return surface ? surface->pixels : nullptr;
}

int SoftwareFrame::Pitch() const {
    return surface ? surface->pitch : 0;
}

void SoftwareFrame::Read(FrameImage& frame) const {
    // Sized ahead of the surface check, so the caller gets the right dimensions even when there is
    // no picture to copy.
    if (frame.Width() != width || frame.Height() != height) frame.Resize(width, height);
    if (!surface) return;
    std::vector<std::uint8_t>& out = frame.MutablePixels();
    const size_t row = static_cast<size_t>(width) * 4;
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* to = out.data() + static_cast<size_t>(y) * row;
        // Goes row by row because the surface's pitch may be larger than width * 4, while the rows
        // of the output are packed.
        std::memcpy(
            to, static_cast<const std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
            row);
        // The renderer leaves alpha as the last step wrote it; a shown frame is opaque.
        for (size_t i = 3; i < row; i += 4)
            to[i] = 255;
    }
    SDL_UnlockSurface(surface);
}

} // namespace engine::sdl
