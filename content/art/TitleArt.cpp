/*
 * Paints the title backdrop on one canvas from back to front: sky, stars and moon or sun, clouds,
 * mountains, then three hills with what stands on them. Mountains and hills are filled down to the
 * bottom edge, so a nearer layer hides the lower part of what came before, and the order of steps
 * is the depth order. A Scheme carries the day or night colours to the helpers. Trees, cottages
 * and the tower are built on canvases of their own, so an outline follows just that object, and
 * then blitted. Fixed hash seeds give both views the same layout.
 */
#include "content/art/TitleArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace content::art {

namespace {

// The colours that change with the time of day. Day and NightTime fill it by position, so a field
// added or moved here must be matched in both lists. Tree trunks and doors take their ink straight
// from Palette and look the same in both views.
struct Scheme {
    Ink skyTop, skyBottom;
    Ramp mountains, farHill, nearHill, meadow, leaves, stone, wall;
    Ink window, cloud, cloudShade;
    // Read by the helpers for outlines and roof shades, which have no field here, and for deciding
    // which windows are lit.
    bool night;
};

Scheme Day() {
    return {Ink::Hex(0x4f8fd6),
            Ink::Hex(0xc4e6f2),
            Ramp::Of(0x4a5a88, 0x6a7eaa, 0x8aa0c8, 0xb0c4de, 0xf0f6fc),
            Ramp::Of(0x2e5a3a, 0x3e7446, 0x5a9a56, 0x7ab866, 0x9cd27a),
            Palette::Grass,
            Ramp::Of(0x2a5226, 0x386a2e, 0x4a8436, 0x62a044, 0x84bc56),
            Palette::Leaves,
            Palette::Stone,
            Palette::Plaster,
            Palette::Glass.Base(),
            Ink::Hex(0xfcfcff),
            Ink::Hex(0xbcd4ec),
            false};
}

// Each ramp has a dark set of its own, while the windows take the bright Palette::Glow, so they
// stand out against the walls.
Scheme NightTime() {
    return {Ink::Hex(0x070a22),
            Ink::Hex(0x27356a),
            Ramp::Of(0x0c1028, 0x161c3e, 0x222c56, 0x303e70, 0x5a6a9a),
            Ramp::Of(0x0a1a1e, 0x10262a, 0x18343a, 0x22444a, 0x30585c),
            Ramp::Of(0x081616, 0x0e2222, 0x163030, 0x1e3e3c, 0x2a4e48),
            Ramp::Of(0x061212, 0x0a1c1c, 0x122828, 0x1a3432, 0x24443e),
            Ramp::Of(0x061414, 0x0a2020, 0x102e2c, 0x183c38, 0x244c44),
            Ramp::Of(0x14162a, 0x20223a, 0x30344e, 0x444a66, 0x5e6684),
            Ramp::Of(0x1e2236, 0x2c324a, 0x3c4460, 0x505a78, 0x687290),
            Palette::Glow.Light(),
            Ink::Hex(0x3a4676),
            Ink::Hex(0x222a50),
            true};
}

// The height of a rolling line at x: a few waves, rounded so that every build draws it the same.
int Ridge(int x, float base, float a1, float f1, float a2, float f2, float phase) {
    // The result stays within a1 + a2 of base: the far hill, 215 with waves of 14 and 6, keeps to
    // rows 195 to 235. Smaller values are higher on the screen.
    const double v = base + a1 * std::sin(x * f1 + phase) + a2 * std::sin(x * f2 + phase * 1.7);
    return static_cast<int>(std::lround(v));
}

// Fills one column from the ridge down to the canvas bottom: two light rows as a rim, then the
// middle shade with sparse darker and lighter specks. The specks use seed and seed + 1, so the
// hills' seeds are two apart to keep their patterns from matching.
void Fill(PixelCanvas& c, int x, int top, const Ramp& ramp, int seed, int light) {
    // A ridge above the canvas starts at row 0, but the rim is still measured from the real top.
    for (int y = std::max(top, 0); y < TitleHeight; ++y) {
        int step = 2;
        if (y - top < 2)
            step = 3 + (light > 0 ? 1 : 0);
        else if (Hash8(x, y, static_cast<std::uint32_t>(seed)) < 14)
            step = 1;
        else if (Hash8(x, y, static_cast<std::uint32_t>(seed) + 1) < 8)
            step = 3;
        c.Set(x, y, ramp[step]);
    }
}

// Builds the cloud from five overlapping puffs around (x, y), on a canvas of 5 by 3 times size; a
// size of 18 gives 90 by 54.
void Cloud(PixelCanvas& c, float x, float y, float size, const Scheme& s) {
    const int w = static_cast<int>(size * 5.0f), h = static_cast<int>(size * 3.0f);
    const float lx = size * 2.5f, ly = size * 1.5f;
    PixelCanvas cloud(w, h);
    const float parts[5][3] = {{0.0f, 0.0f, 1.0f},
                               {-1.1f, 0.35f, 0.7f},
                               {1.1f, 0.3f, 0.75f},
                               {-0.5f, -0.45f, 0.7f},
                               {0.55f, -0.4f, 0.65f}};
    for (const auto& p : parts)
        cloud.FillEllipse(lx + p[0] * size, ly + p[1] * size, p[2] * size * 1.2f, p[2] * size * 0.8f,
                          s.cloud);
    // Shades the underside: a pixel turns dark when the one three rows below it is empty.
    // Recolouring leaves the cloud's shape as it was, so the test isn't upset by pixels already
    // shaded.
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            if (cloud.IsSet(xx, yy) && !cloud.IsSet(xx, yy + 3)) cloud.Set(xx, yy, s.cloudShade);
    c.Blit(cloud, static_cast<int>(x - lx), static_cast<int>(y - ly));
}

// x is the middle of the trunk and ground the row just below its foot. The canvas runs two rows
// further down, which leaves room for the outline.
void Tree(PixelCanvas& c, int x, int ground, int size, const Scheme& s) {
    const int w = size * 3, h = size * 3;
    const int ox = x - w / 2, oy = ground - h + 2;
    const float lx = static_cast<float>(x - ox), lg = static_cast<float>(ground - oy);
    PixelCanvas t(w, h);
    // The trunk is at least 2 pixels wide, since size / 3 would thin out for small trees. It goes
    // first because the three crown ellipses, centred near its top, must cover its upper end.
    t.FillRect(static_cast<int>(lx) - size / 6, static_cast<int>(lg) - size, std::max(2, size / 3), size,
               Palette::Bark.Dark());
    const float top = lg - static_cast<float>(size);
    t.ShadeEllipse(lx, top, size * 0.75f, size * 0.7f, s.leaves);
    t.ShadeEllipse(lx - size / 3.0f, top + size * 0.25f, size * 0.45f, size * 0.4f, s.leaves);
    t.ShadeEllipse(lx + size / 3.0f, top + size * 0.25f, size * 0.45f, size * 0.4f, s.leaves);
    t.Outline(s.night ? Ink::Hex(0x040810) : OutlineInk);
    c.Blit(t, ox, oy);
}

// Here x is the left wall, not the centre as in Tree. The canvas is 10 wider than the house, 5 on
// each side, to hold the 3-pixel eaves and the outline. A width of 16 gives a wall 10 high and a
// roof 10 high.
void Cottage(PixelCanvas& c, int x, int ground, int w, const Ramp& roof, const Scheme& s, int seed) {
    const int wallH = w * 2 / 3, roofH = w / 2 + 2;
    const int ox = x - 5, oy = ground - wallH - roofH - 3;
    PixelCanvas h(w + 10, wallH + roofH + 5);
    const int lx = x - ox, lg = ground - oy;
    h.ShadeRect(lx, lg - wallH, w, wallH, s.wall);
    h.FillPolygon({{static_cast<float>(lx - 3), static_cast<float>(lg - wallH + 1)},
                   {static_cast<float>(lx) + w / 2.0f, static_cast<float>(lg - wallH - roofH)},
                   {static_cast<float>(lx + w + 3), static_cast<float>(lg - wallH + 1)}},
                  s.night ? roof.Dark() : roof.Base());
    for (int yy = lg - wallH - roofH; yy < lg - wallH + 1; ++yy)
        h.Paint(lx + w / 2 + 1, yy, s.night ? roof.Deep() : roof.Dark());
    // By day both windows show glass. At night the seed decides once for the whole house, so its
    // two windows are lit or dark together.
    const bool lit = !s.night || Hash8(seed, 0, 44) > 60;
    h.FillRect(lx + 2, lg - wallH + 3, 3, 3, lit ? s.window : s.wall.Deep());
    h.FillRect(lx + w - 5, lg - wallH + 3, 3, 3, lit ? s.window : s.wall.Deep());
    h.FillRect(lx + w / 2 - 1, lg - 5, 3, 5, Palette::DarkWood.Dark());
    h.Outline(s.night ? Ink::Hex(0x04060e) : OutlineInk);
    c.Blit(h, ox, oy);
}

// Works in local coordinates with the axis at column 40 and the foot at row 280; the wall is 190
// rows high, and the space above it holds the roof and pennant.
void Tower(PixelCanvas& c, int towerX, int towerGround, const Scheme& s) {
    const int ox = towerX - 40, oy = towerGround - 280;
    const int cx = towerX - ox, ground = towerGround - oy;
    PixelCanvas t(80, 282);
    const int half = 17, top = ground - 190;
    for (int y = top; y < ground; ++y) {
        // Grows by one every 60 rows and is added on both sides, so the wall widens downwards,
        // from 30 pixels at the top to 36 at the foot.
        const int narrowing = (y - top) / 60;
        for (int x = cx - half + 2 - narrowing; x < cx + half - 2 + narrowing; ++x) {
            // Stones are 8 wide and 6 high, and odd courses shift by half a stone. All pixels of a
            // stone share one column and row, so the hash gives it a single shade.
            const int row = (y - top) / 6, column = (x + (row & 1) * 4) / 8;
            Ink ink = s.stone[2 + (Hash8(column, row, 45) % 3 == 0 ? 1 : 0)];
            if ((y - top) % 6 == 5 || (x + (row & 1) * 4) % 8 == 0) ink = s.stone.Dark();
            // The side bands come last and replace stone and joints alike, which rounds the tower
            // with light from the left.
            if (x < cx - half + 6) ink = s.stone.Light();
            if (x > cx + half - 8) ink = s.stone.Deep();
            t.Set(x, y, ink);
        }
    }
    // Battlements, a pointed roof and a pennant.
    for (int i = 0; i < 5; ++i)
        t.ShadeRect(cx - half + i * 8, top - 6, 5, 6, s.stone);
    t.FillPolygon({{static_cast<float>(cx - half - 2), static_cast<float>(top - 5)},
                   {static_cast<float>(cx), static_cast<float>(top - 60)},
                   {static_cast<float>(cx + half + 2), static_cast<float>(top - 5)}},
                  s.night ? Palette::RoofBlue.Dark() : Palette::RoofBlue.Base());
    for (int y = top - 58; y < top - 5; ++y)
        t.Paint(cx + 3, y, Palette::RoofBlue.Deep());
    t.Line(cx, top - 60, cx, top - 74, Palette::Metal.Dark());
    t.FillPolygon({{static_cast<float>(cx + 1), static_cast<float>(top - 74)},
                   {static_cast<float>(cx + 13), static_cast<float>(top - 70)},
                   {static_cast<float>(cx + 1), static_cast<float>(top - 66)}},
                  Palette::ClothRed.Base());
    for (int i = 0; i < 5; ++i) {
        const int wy = top + 14 + i * 34;
        // By day the openings are dark; at night they take the scheme's window colour. The two
        // deep rows on top are the lintel's shadow.
        t.FillRect(cx - 3, wy, 6, 9, s.night ? s.window : Palette::Night.Base());
        t.FillRect(cx - 3, wy, 6, 2, s.stone.Deep());
    }
    t.FillRect(cx - 6, ground - 16, 12, 16, Palette::DarkWood.Dark());
    t.Outline(s.night ? Ink::Hex(0x04060e) : OutlineInk);
    c.Blit(t, ox, oy);
    if (s.night)
        for (int i = 0; i < 5; ++i) {
            const int wy = top + 18 + i * 34;
            for (int y = wy - 8; y < wy + 8; ++y)
                for (int x = cx - 12; x < cx + 12; ++x)
                    if (!t.IsSet(x, y) && (x + y) % 3 == 0)
                        c.Blend(x + ox, y + oy, Palette::Glow.Light().WithAlpha(40));
        }
}

} // namespace

PixelCanvas DrawTitleView(bool night) {
    const Scheme s = night ? NightTime() : Day();
    PixelCanvas c(TitleWidth, TitleHeight);
    // The sky in dithered bands from the top down to the hills.
    for (int y = 0; y < TitleHeight; ++y)
        for (int x = 0; x < TitleWidth; ++x) {
            // The dither shifts each pixel by up to half a band before it is cut to a multiple of
            // 32. At row 60 the base is 64, so pixels with a negative shift fall to band 32 and
            // the others stay at 64. The clamp keeps the blend within 0 to 256.
            const int t = std::clamp(y * 256 / 240 + (Bayer4(x, y) - 8) * 2, 0, 256);
            const int band = std::min(256, (t / 32) * 32);
            c.Set(x, y, s.skyTop.Towards(s.skyBottom, band));
        }
    if (night) {
        for (int i = 0; i < 140; ++i) {
            // Scaling 256 hash values to 640 columns leaves gaps of two or three pixels; the
            // second hash adds 0 to 2 so stars can land in them too.
            const int x = Hash8(i, 0, 51) * TitleWidth / 256 + Hash8(i, 3, 51) % 3;
            const int y = Hash8(i, 1, 51) * 200 / 256;
            c.Set(x, y, Hash8(i, 2, 51) > 200 ? Ink::Hex(0xfff8d0) : Ink::Hex(0xb0b8e0));
            // The same hash chose the colour above, so a star with a cross of rays is always a
            // warm one.
            if (Hash8(i, 2, 51) > 240) {
                c.Set(x - 1, y, Ink::Hex(0x6070b0));
                c.Set(x + 1, y, Ink::Hex(0x6070b0));
                c.Set(x, y - 1, Ink::Hex(0x6070b0));
                c.Set(x, y + 1, Ink::Hex(0x6070b0));
            }
        }
        // A crescent: the moon's disc less a disc beside it.
        for (int y = 40; y < 90; ++y)
            for (int x = 86; x < 134; ++x) {
                // The half pixel tests pixel centres. The lit disc has radius 20 and the one cut
                // from it radius 18, set 9 to the right and 6 up, which leaves the crescent at the
                // lower left.
                const float ax = static_cast<float>(x) + 0.5f - 110.0f,
                            ay = static_cast<float>(y) + 0.5f - 64.0f;
                const float bx = static_cast<float>(x) + 0.5f - 119.0f,
                            by = static_cast<float>(y) + 0.5f - 58.0f;
                if (ax * ax + ay * ay <= 400.0f && bx * bx + by * by > 324.0f)
                    c.Set(x, y, Ink::Hex(0xf6f0d0));
            }
    } else {
        // The glow goes from the widest ring to the narrowest, radii 34, 30, 26 and 22 with alpha
        // 40, 72, 104 and 136, so the stronger inner rings lie on top.
        for (int r = 34; r > 18; r -= 4)
            c.FillEllipse(104.0f, 70.0f, static_cast<float>(r), static_cast<float>(r),
                          Ink::Hex(0xfff6c8, static_cast<std::uint8_t>(40 + (34 - r) * 8)));
        c.FillEllipse(104.0f, 70.0f, 16.0f, 16.0f, Ink::Hex(0xfffbe4));
    }
    Cloud(c, 250.0f, 56.0f, 18.0f, s);
    Cloud(c, 470.0f, 90.0f, 14.0f, s);
    Cloud(c, 600.0f, 40.0f, 12.0f, s);
    Cloud(c, 40.0f, 130.0f, 10.0f, s);
    // Mountains far off, with snow on the peaks.
    for (int x = 0; x < TitleWidth; ++x) {
        // Two zigzag profiles: large summits every 160 columns, up to 60 high, and small ones
        // every 58, up to 22.
        const int big = 60 - std::abs(((x + 40) % 160) - 80) * 3 / 4;
        const int small = 22 - std::abs(((x + 13) % 58) - 29) * 3 / 4;
        // The higher profile wins, with the small one raised by 18 so it fills the valleys. Every
        // second large mountain sits 16 rows lower, and the hash roughens the line in steps five
        // columns wide. At x = 40 the large profile gives 60, so the peak is at 145 less 0 to 3.
        const int peak =
            205 - std::max(big, small + 18) - Hash8(x / 5, 0, 52) % 4 + (((x + 40) / 160) % 2) * 16;
        for (int y = peak; y < TitleHeight; ++y) {
            // The slope left of a summit is the lit one, judged by whichever profile won in this
            // column.
            const bool sunny = big >= small + 18 ? ((x + 40) % 160) < 80 : ((x + 13) % 58) < 29;
            Ink ink = s.mountains[sunny ? 3 : 2];
            if (y < peak + 8 && !night) ink = s.mountains.Shine();
            c.Set(x, y, ink);
        }
    }
    // Three rows of hills; the village sits on the middle one.
    std::vector<int> far(TitleWidth), mid(TitleWidth), near(TitleWidth);
    // All three ridges are kept, since trees, houses and flowers look up their ground by column
    // later. The middle and near hills are filled only after the things behind them are drawn.
    for (int x = 0; x < TitleWidth; ++x) {
        far[static_cast<size_t>(x)] = Ridge(x, 215.0f, 14.0f, 0.011f, 6.0f, 0.031f, 0.5f);
        mid[static_cast<size_t>(x)] = Ridge(x, 250.0f, 18.0f, 0.0085f, 5.0f, 0.027f, 2.2f);
        near[static_cast<size_t>(x)] = Ridge(x, 300.0f, 12.0f, 0.013f, 4.0f, 0.041f, 4.0f);
        Fill(c, x, far[static_cast<size_t>(x)], s.farHill, 53, 1);
    }
    for (int i = 0; i < 26; ++i) {
        const int x = Hash8(i, 0, 54) * TitleWidth / 256;
        // Rooted six rows below the ridge, so the trunk stands in the hill and not on its edge.
        Tree(c, x, far[static_cast<size_t>(x)] + 6, 7 + Hash8(i, 1, 54) % 4, s);
    }
    for (int x = 0; x < TitleWidth; ++x)
        Fill(c, x, mid[static_cast<size_t>(x)], s.nearHill, 55, 1);
    // The tower rises from the hill on the right.
    Tower(c, 500, mid[500] + 10, s);
    // The village: cottages along the middle hill, a path winding down.
    const int xs[] = {170, 196, 226, 252, 284, 316, 344};
    for (int i = 0; i < 7; ++i) {
        const int x = xs[i];
        const Ramp& roof = i % 3 == 1 ? Palette::RoofBlue : Palette::RoofRed;
        // The ground is taken 8 columns in, the middle of the narrowest house. Widths cycle
        // through 16, 19 and 22, and every other house stands 6 rows lower.
        Cottage(c, x, mid[static_cast<size_t>(x + 8)] + 8 + (i % 2) * 6, 16 + (i % 3) * 3, roof, s, i);
    }
    for (int i = 0; i < 9; ++i) {
        const int x = 150 + i * 26 + Hash8(i, 2, 56) % 10;
        // Drawn after the cottages and rooted lower than them, so these trees stand in front.
        Tree(c, x, mid[static_cast<size_t>(x)] + 20, 9 + Hash8(i, 3, 56) % 5, s);
    }
    for (int y = 0; y < 70; ++y) {
        // The sine makes the path wind while y / 3 drifts it left. Its rows count from the ridge
        // at column 262 alone, so the hill's shape elsewhere doesn't bend it.
        const int x = 262 + static_cast<int>(std::lround(14.0 * std::sin(y * 0.09))) - y / 3;
        const int yy = mid[262] + 24 + y;
        // Widens as it comes nearer, from 3 pixels at the top to 11 at the last row. The meadow
        // filled next covers its lower end.
        for (int k = -1 - y / 14; k <= 1 + y / 14; ++k)
            c.Set(x + k, yy, night ? Ink::Hex(0x30343c) : Palette::Dirt[2 + ((k + y) % 5 == 0 ? 1 : 0)]);
    }
    for (int x = 0; x < TitleWidth; ++x)
        Fill(c, x, near[static_cast<size_t>(x)], s.meadow, 57, 1);
    // Flowers in the meadow, and two big trees framing the view.
    for (int i = 0; i < 120; ++i) {
        const int x = Hash8(i, 0, 58) * TitleWidth / 256 + Hash8(i, 4, 58) % 2;
        // Flowers start 8 rows below the ridge, clear of the light rim that Fill leaves.
        const int y = near[static_cast<size_t>(std::clamp(x, 0, TitleWidth - 1))] + 8 + Hash8(i, 1, 58) % 50;
        const Ink petals[] = {Palette::FurWhite.Shine(), Palette::Berry.Light(),
                              Palette::ClothYellow.Light()};
        const Ink petal = night ? s.meadow.Shine() : petals[Hash8(i, 2, 58) % 3];
        c.Set(x, y, petal);
        c.Set(x, y + 1, s.meadow.Dark());
    }
    // Both trees are rooted below the canvas and reach past its sides, so Blit gets an origin
    // outside the view (column -79 here) and has to clip.
    Tree(c, 26, 372, 70, s);
    Tree(c, 624, 380, 64, s);
    return c;
}

void AddTitleArt(SpriteSheet& sheet) {
    // Both views are painted in full here, with the pivot at the centre, (320, 180).
    sheet.Add("Title.Day", DrawTitleView(false), {TitleWidth / 2.0f, TitleHeight / 2.0f});
    sheet.Add("Title.Night", DrawTitleView(true), {TitleWidth / 2.0f, TitleHeight / 2.0f});
}

} // namespace content::art
