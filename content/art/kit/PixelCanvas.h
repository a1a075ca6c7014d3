#pragma once
#include "content/art/kit/Ink.h"
#include <cstdint>
#include <vector>

namespace content::art {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// A small picture drawn with pixel-art tools: flat fills, shaded volumes lit from the upper left,
// lines, polygons, outlines and copies. Coordinates run from the top-left corner down, as one
// draws; pixel (x, y) covers [x, x + 1) x [y, y + 1).
class PixelCanvas {
public:
    PixelCanvas() = default;
    PixelCanvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<Ink>& Pixels() const { return pixels; }

    // Clear outside.
    Ink Get(int x, int y) const;
    bool IsSet(int x, int y) const { return !Get(x, y).IsClear(); }
    // Replaces the pixel; outside is ignored.
    void Set(int x, int y, Ink ink);
    // Lays the ink over what is there by its alpha.
    void Blend(int x, int y, Ink ink);
    // Only where something is drawn already, keeping its alpha (shading inside a shape).
    void Paint(int x, int y, Ink ink);

    void FillRect(int x, int y, int w, int h, Ink ink);
    void FillEllipse(float cx, float cy, float rx, float ry, Ink ink);
    // An ellipse shaded as a dome lit from the upper left, with the ramp's five steps.
    void ShadeEllipse(float cx, float cy, float rx, float ry, const Ramp& ramp, int lift = 0);
    // A box shaded flat: light top rows and left column, dark right column and bottom rows.
    void ShadeRect(int x, int y, int w, int h, const Ramp& ramp);
    void Line(int x0, int y0, int x1, int y1, Ink ink);
    void ThickLine(float x0, float y0, float x1, float y1, float thickness, Ink ink);
    void FillPolygon(const std::vector<Point>& points, Ink ink);

    // Rings every drawn shape with the ink, on the clear pixels beside it (four neighbours).
    void Outline(Ink ink = OutlineInk);
    // Copies another canvas's drawn pixels with their corner at (x, y), optionally mirrored.
    void Blit(const PixelCanvas& source, int x, int y, bool mirror = false);
    // Darkens drawn pixels of the given rows to show a cast shadow or depth, in 256ths.
    void Darken(int x, int y, int w, int h, int amount);
    // A soft oval shadow under an object, drawn only where nothing is yet.
    void GroundShadow(float cx, float cy, float rx, float ry);

    PixelCanvas Mirrored() const;
    // Turned clockwise about a point by whole degrees, nearest pixel, on a canvas of the same size.
    PixelCanvas Rotated(int degrees, float pivotX, float pivotY) const;

    // FNV-1a over the pixels, to tell two drawings apart.
    std::uint64_t Fingerprint() const;

private:
    int width = 0;
    int height = 0;
    std::vector<Ink> pixels;
};

} // namespace content::art
