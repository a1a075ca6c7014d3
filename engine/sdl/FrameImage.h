#pragma once
#include "engine/core/Color.h"
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ParticleMark;
class SpriteQuad;
class Texture;
struct ScreenEffects;
} // namespace engine

namespace engine::sdl {

// The picture of one frame: RGBA8, rows from the top down as windows and PNG files want them.
// Everything the front end draws goes through here, so a screenshot is the same in a window and
// without one.
class FrameImage {
public:
    FrameImage(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    // Clear when outside.
    Color GetPixel(int x, int y) const;

    void Clear(Color c);
    // Blends a colour over [x0, x1) x [y0, y1), clipped to the image.
    void FillRect(int x0, int y0, int x1, int y1, Color c);
    // Blends a texture region (texture pixels, bottom-up rows) stretched over the destination box,
    // nearest pixel, tinted. Flips mirror the image inside the box.
    void DrawTexture(const Texture& texture, int srcX, int srcY, int srcW, int srcH, int x0, int y0, int x1,
                     int y1, Color tint, bool flipX, bool flipY);
    // Blends a sprite placed on the screen (screen pixels, bottom-left origin): the texture region
    // (texture pixels, bottom-up rows) sampled at the nearest pixel and tinted, or without a texture
    // the tint alone.
    void DrawQuad(const SpriteQuad& quad, const Texture* texture, const Rect& source, Color tint);
    // Blends a particle's dot or streak (screen pixels, bottom-left origin).
    void DrawMark(const ParticleMark& mark);
    // Wobbles and tints what is drawn so far; `seconds` (unscaled time) moves the wave.
    void ApplyScreenEffects(const ScreenEffects& effects, double seconds);
    // Blends a coverage mask (one byte per pixel, 0..255) of the given size at (x, y) in `c`.
    void DrawMask(const std::uint8_t* mask, int maskWidth, int maskHeight, int pitch, int x, int y, Color c);

    // Writes a PNG beside the target first and renames it over, so a failed write leaves the old
    // file whole. False, with an error line, when it cannot be written.
    bool WritePng(const std::string& path) const;
    // True when at least two pixels differ: a blank (single-colour) frame is not worth keeping.
    bool HasDetail() const;

private:
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

} // namespace engine::sdl
