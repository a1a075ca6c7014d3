/*
 * Draws into a row-major array of inks, index y * width + x. Drawing goes through Set, Blend or
 * Paint, which drop pixels outside the canvas, so a shape may hang over an edge; Outline alone
 * writes the array directly, with indices it has already bounded. Filled round shapes, thick lines
 * and polygons decide by the pixel's centre, (x + 0.5, y + 0.5). Outline, Paint, Darken and
 * GroundShadow look at what is already drawn, so the order of calls shapes the picture.
 */
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/Noise.h"
#include <algorithm>
#include <cmath>

namespace content::art {

namespace {
constexpr double Pi = 3.14159265358979323846;
}

// The array is sized from the clamped members, not the arguments, which works because width and
// height are declared before pixels. A negative size gives an empty canvas, on which Get returns
// clear and Set does nothing.
PixelCanvas::PixelCanvas(int w, int h)
    : width(std::clamp(w, 0, 4096)), height(std::clamp(h, 0, 4096)),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

Ink PixelCanvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Ink::Clear();
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

void PixelCanvas::Set(int x, int y, Ink ink) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = ink;
}

// Opaque ink replaces and ink of alpha 0 leaves the pixel alone; only alphas between them mix.
// Over a clear pixel the ink lands with its own alpha, since there is no colour to mix with.
void PixelCanvas::Blend(int x, int y, Ink ink) {
    if (ink.a == 255 || ink.a == 0) {
        if (ink.a) Set(x, y, ink);
        return;
    }
    const Ink under = Get(x, y);
    if (under.IsClear()) {
        Set(x, y, ink);
        return;
    }
    Ink mixed = under.Towards(ink, ink.a);
    // The larger alpha wins, so half-transparent ink over an opaque pixel leaves it opaque: 255
    // under 90 stays 255.
    mixed.a = static_cast<std::uint8_t>(std::max<int>(under.a, ink.a));
    Set(x, y, mixed);
}

void PixelCanvas::Paint(int x, int y, Ink ink) {
    const Ink under = Get(x, y);
    if (under.IsClear()) return;
    if (ink.a < 255) ink = under.Towards(ink, ink.a);
    // The ink's alpha has served as the mixing strength; putting the old one back keeps the
    // shape's edge and transparency as they were.
    ink.a = under.a;
    Set(x, y, ink);
}

void PixelCanvas::FillRect(int x, int y, int w, int h, Ink ink) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Blend(i, j, ink);
}

void PixelCanvas::FillEllipse(float cx, float cy, float rx, float ry, Ink ink) {
    if (rx <= 0.0f || ry <= 0.0f) return;
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Offsets are scaled by the radii, so the ellipse becomes a unit circle. With cx = 2
            // and rx = 2, column 0 has its centre at 0.5 and gives -0.75, inside; column 4 gives
            // 1.25 and is rejected, so the loose bounding box does no harm.
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) Blend(x, y, ink);
        }
}

void PixelCanvas::ShadeEllipse(float cx, float cy, float rx, float ry, const Ramp& ramp, int lift) {
    if (rx <= 0.0f || ry <= 0.0f) return;
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    // The light comes from the upper left and a little from the front.
    const float lx = -0.45f, ly = -0.55f, lz = 0.70f;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            const float d = dx * dx + dy * dy;
            if (d > 1.0f) continue;
            // The height of a unit dome over this pixel: 1 in the middle, 0 at the rim. With dx
            // and dy it forms the surface normal, and the guard above keeps the root's argument
            // from going negative.
            const float dz = std::sqrt(1.0f - d);
            const float lit = dx * lx + dy * ly + dz * lz; // -1..1
            // Five bands with a little dither between them, so the dome does not look banded flat.
            const float band =
                (lit + 0.35f) * 3.2f + (static_cast<float>(Bayer4(x, y)) / 16.0f - 0.5f) * 0.5f;
            // In the middle lit is 0.70, so the band is 1.05 * 3.2 = 3.36, and the dither moves it
            // by -0.25 to about +0.22: step 3 throughout. At the lower right rim the band falls
            // below 0, hence the clamp, which also holds lift within the ramp.
            int step = static_cast<int>(std::floor(band)) + lift;
            Set(x, y, ramp[std::clamp(step, 0, 4)]);
        }
}

// Later tests override earlier ones, which settles the corners: the top right stays light, the
// bottom left turns dark. A 3 x 3 box reads light light light, light base dark, dark dark dark; a
// box one row high is all dark.
void PixelCanvas::ShadeRect(int x, int y, int w, int h, const Ramp& ramp) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            Ink ink = ramp.Base();
            if (j == 0) ink = ramp.Light();
            if (i == 0 && j > 0) ink = ramp.Light();
            if (i == w - 1 && j > 0) ink = ramp.Dark();
            if (j == h - 1) ink = ramp.Dark();
            Set(x + i, y + j, ink);
        }
}

void PixelCanvas::Line(int x0, int y0, int x1, int y1, Ink ink) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // Bresenham's error term, with dy kept negative so that one loop serves every direction. From
    // (0, 0) to (3, 1) it starts at 2 and visits (0, 0), (1, 0), (2, 1), (3, 1). Both ends are
    // drawn and no pixel twice, so translucent ink stays even.
    int err = dx + dy;
    // The bound also caps the length: a line of more than 8192 pixels stops short of its end.
    for (int guard = 0; guard < 8192; ++guard) {
        Blend(x0, y0, ink);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void PixelCanvas::ThickLine(float x0, float y0, float x1, float y1, float thickness, Ink ink) {
    const float half = thickness * 0.5f;
    const int bx0 = static_cast<int>(std::floor(std::min(x0, x1) - half)) - 1;
    const int bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + half)) + 1;
    const int by0 = static_cast<int>(std::floor(std::min(y0, y1) - half)) - 1;
    const int by1 = static_cast<int>(std::ceil(std::max(y0, y1) + half)) + 1;
    const float vx = x1 - x0, vy = y1 - y0;
    const float length2 = vx * vx + vy * vy;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            const float px = static_cast<float>(x) + 0.5f - x0, py = static_cast<float>(y) + 0.5f - y0;
            // The nearest point of the segment, as a fraction of its length. Clamping it rounds
            // the ends, and a segment of no length keeps t at 0 and becomes a disc instead of
            // dividing by zero.
            float t = length2 > 0.0f ? (px * vx + py * vy) / length2 : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            const float ex = px - vx * t, ey = py - vy * t;
            if (ex * ex + ey * ey <= half * half) Blend(x, y, ink);
        }
}

void PixelCanvas::FillPolygon(const std::vector<Point>& points, Ink ink) {
    if (points.size() < 3) return;
    float minY = points[0].y, maxY = points[0].y;
    for (const Point& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        const float sy = static_cast<float>(y) + 0.5f;
        std::vector<float> crossings;
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // One end of each edge counts and the other does not, so a corner lying exactly on the
            // scan line is not counted twice where an edge runs on through it. Level edges never
            // match, which keeps the division below from being by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as entry and exit, so overlapping parts follow the even-odd
        // rule. Between 1.2 and 3.7 the columns are 1, 2 and 3, whose centres 1.5 to 3.5 lie
        // inside.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(crossings[i] - 0.5f));
                 static_cast<float>(x) + 0.5f <= crossings[i + 1]; ++x)
                Blend(x, y, ink);
    }
}

void PixelCanvas::Outline(Ink ink) {
    // Collected first and inked afterwards: inking during the scan would make each new outline
    // pixel count as drawn, and the outline would spread to the right and down.
    std::vector<size_t> ring;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (IsSet(x, y)) continue;
            if (IsSet(x - 1, y) || IsSet(x + 1, y) || IsSet(x, y - 1) || IsSet(x, y + 1))
                ring.push_back(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
        }
    for (size_t i : ring)
        pixels[i] = ink;
}

void PixelCanvas::Blit(const PixelCanvas& source, int x, int y, bool mirror) {
    for (int j = 0; j < source.height; ++j)
        for (int i = 0; i < source.width; ++i) {
            // Mirroring only swaps the column read; the copy still has its top-left corner at (x,
            // y).
            const Ink ink = source.Get(mirror ? source.width - 1 - i : i, j);
            if (!ink.IsClear()) Blend(x + i, y + j, ink);
        }
}

void PixelCanvas::Darken(int x, int y, int w, int h, int amount) {
    const Ink shade = Ink::Hex(0x0c0818, static_cast<std::uint8_t>(std::clamp(amount, 0, 255)));
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Paint(i, j, shade);
}

void PixelCanvas::GroundShadow(float cx, float cy, float rx, float ry) {
    const Ink shade = Ink::Hex(0x101a10, 90);
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            // Skipping drawn pixels lets the shadow be added after the object without covering it.
            if (dx * dx + dy * dy <= 1.0f && !IsSet(x, y)) Set(x, y, shade);
        }
}

PixelCanvas PixelCanvas::Mirrored() const {
    PixelCanvas out(width, height);
    out.Blit(*this, 0, 0, true);
    return out;
}

PixelCanvas PixelCanvas::Rotated(int degrees, float pivotX, float pivotY) const {
    PixelCanvas out(width, height);
    const double radians = static_cast<double>(degrees) * Pi / 180.0;
    // Rounded to a fine grid, so that the turn is the same whatever the maths library's last bits.
    const double c = std::round(std::cos(radians) * 65536.0) / 65536.0;
    const double s = std::round(std::sin(radians) * 65536.0) / 65536.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Inverse mapping: where this pixel's centre came from.
            const double dx = x + 0.5 - pivotX, dy = y + 0.5 - pivotY;
            // Turning backwards from each target pixel leaves no holes, though whatever turns past
            // the edge is lost. At 90 degrees about (2, 2), pixel (1, 3) has offset (-0.5, 1.5)
            // and reads from (3.5, 2.5), which is pixel (3, 2).
            const double sx = c * dx + s * dy + pivotX, sy = -s * dx + c * dy + pivotY;
            const Ink ink = Get(static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy)));
            if (!ink.IsClear()) out.Set(x, y, ink);
        }
    return out;
}

std::uint64_t PixelCanvas::Fingerprint() const {
    std::uint64_t h = 1469598103934665603ull;
    auto eat = [&h](std::uint8_t b) {
        h ^= b;
        h *= 1099511628211ull;
    };
    // The size goes in first, so the same inks laid out as 2 x 8 and as 4 x 4 give different
    // prints.
    eat(static_cast<std::uint8_t>(width));
    eat(static_cast<std::uint8_t>(height));
    for (const Ink& p : pixels) {
        eat(p.r);
        eat(p.g);
        eat(p.b);
        eat(p.a);
    }
    return h;
}

} // namespace content::art
