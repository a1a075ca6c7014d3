/*
 * Paints the scenery, props, weather specks, held instruments and wide background pictures of the
 * zones in code, and adds them to a sprite sheet by name. Each drawing function builds its own
 * canvas from back to front, later shapes covering earlier ones, and hands it back by value; most
 * pieces that stand on the ground are outlined and then passed through WithShadow. AddZoneArt is
 * the only way in: it calls the drawing functions, picks their variants and frames, and pairs each
 * canvas with an origin that has to agree with the coordinates drawn. Irregular detail comes from
 * Hash8 fed with coordinates and constant seeds, so no drawing depends on another or on the order
 * of calls.
 */
#include "content/art/ZoneArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace content::art {

namespace {

// Lays the shadow on a fresh canvas first and the body over it, so the body hides the part of the
// shadow it stands on. The new canvas is no larger than the body's, so the shadow's centre and
// radii must fit within the margins the body leaves. Callers outline the body before they call
// this.
PixelCanvas WithShadow(const PixelCanvas& body, float cx, float cy, float rx, float ry) {
    PixelCanvas c(body.Width(), body.Height());
    c.GroundShadow(cx, cy, rx, ry);
    c.Blit(body, 0, 0);
    return c;
}

// A column of the cactus: a rounded green pillar with ribs and spines.
void CactusArm(PixelCanvas& c, int x, int top, int bottom, int w) {
    for (int y = top; y <= bottom; ++y)
        for (int i = 0; i < w; ++i) {
            // The first two rows lose their first and last pixel, which rounds the top.
            const bool cap = y - top < 2 && (i == 0 || i == w - 1);
            if (cap) continue;
            // Light falls from the left: the first column takes step 3, the last two take step 1
            // and the rest step 2. The middle column becomes a bright rib from the third row down.
            // For a width of 8 that gives 3, 2, 2, 2, 4, 2, 1, 1.
            int step = i == 0 ? 3 : (i >= w - 2 ? 1 : 2);
            if (i == w / 2 && y - top > 1) step = 4;
            c.Set(x + i, y, Palette::Cactus[step]);
        }
    for (int y = top + 3; y < bottom; y += 4)
        c.Set(x - 1 + (y & 1) * (w + 1), y, Palette::Sand.Shine());
}

PixelCanvas CactusTall() {
    PixelCanvas b(30, 46);
    CactusArm(b, 11, 4, 43, 8);
    CactusArm(b, 3, 14, 26, 6);
    CactusArm(b, 21, 10, 24, 6);
    // The side arms stand clear of the trunk, on columns 3 to 8 and 21 to 26 against its 11 to 18.
    // These two stubs close the gaps at columns 9 and 10 and at 19 and 20; move an arm and its
    // stub has to follow.
    b.FillRect(6, 25, 6, 3, Palette::Cactus.Base());
    b.FillRect(18, 22, 4, 3, Palette::Cactus.Dark());
    b.FillEllipse(15.0f, 4.0f, 2.0f, 1.5f, Palette::Berry.Light());
    b.Outline();
    return WithShadow(b, 15.0f, 43.5f, 9.0f, 2.5f);
}

PixelCanvas CactusRound() {
    PixelCanvas b(28, 26);
    b.ShadeEllipse(14.0f, 15.0f, 11.0f, 9.0f, Palette::Cactus);
    // Ribs start at columns 6, 10, 14, 18 and 22. Those left of 14 lean a pixel left on the way
    // down and the others a pixel right, so they spread as on a round body.
    for (int x = 6; x < 23; x += 4)
        b.Line(x, 8, x + (x < 14 ? -1 : 1), 22, Palette::Cactus.Dark());
    // The remainders keep the ten spines within columns 5 to 22 and rows 8 to 20, inside the box
    // of the ellipse.
    for (int i = 0; i < 10; ++i)
        b.Paint(5 + Hash8(i, 1, 61) % 18, 8 + Hash8(i, 2, 61) % 13, Palette::Sand.Shine());
    b.FillEllipse(11.0f, 6.0f, 2.0f, 1.5f, Palette::ClothYellow.Light());
    b.Outline();
    return WithShadow(b, 14.0f, 23.5f, 11.0f, 2.5f);
}

PixelCanvas Palm() {
    PixelCanvas b(60, 84);
    // A trunk that leans and rings as it climbs.
    for (int y = 26; y < 81; ++y) {
        // t climbs from about 0 at the foot to 1 at row 26, and the sine turns it into a lean of
        // up to 7 pixels. The trunk's centre so moves from column 30 to column 37, which is where
        // the crown below is placed: change the lean or the height and crownX and crownY must
        // change too.
        const float t = static_cast<float>(81 - y) / 55.0f;
        const int cx = 30 + static_cast<int>(std::lround(std::sin(t * 1.6f) * 7.0f));
        const int half = 3 + (y > 74 ? 1 : 0);
        for (int x = cx - half; x < cx + half; ++x) {
            Ink ink = x == cx - half ? Palette::Bark.Light()
                                     : (x >= cx + half - 1 ? Palette::Bark.Dark() : Palette::Sand.Dark());
            // Every fifth row gets one flat colour across the whole width, replacing the side
            // shading, which makes the rings.
            if (y % 5 == 0) ink = Palette::Bark.Base();
            b.Set(x, y, ink);
        }
    }
    // Fronds: long drooping leaves from the crown.
    const float crownX = 37.0f, crownY = 26.0f;
    const float angles[] = {-170.0f, -140.0f, -110.0f, -70.0f, -40.0f, -10.0f, 160.0f, 20.0f};
    // A frond is walked outward a pixel at a time as short thick strokes, so the bend stays
    // unbroken. The s * s term pulls it down more and more towards the tip: halfway along it has
    // dropped 3.5 pixels and thinned from 3.8 to 2.3, and near the end the drop approaches 14.
    // Rows count downward, so negative angles point up. The two positive ones come last and hang
    // in front.
    for (int i = 0; i < 8; ++i) {
        const float a = angles[i] * 3.14159f / 180.0f;
        const float len = 22.0f + static_cast<float>(Hash8(i, 0, 62) % 6);
        for (int k = 0; k < static_cast<int>(len); ++k) {
            const float s = static_cast<float>(k) / len;
            const float x = crownX + std::cos(a) * static_cast<float>(k);
            const float y = crownY + std::sin(a) * static_cast<float>(k) + s * s * 14.0f;
            const float w = 3.0f * (1.0f - s) + 0.8f;
            // The part near the crown shares step 2; further out odd fronds turn lighter and even
            // ones darker, which keeps neighbours apart where they cross.
            b.ThickLine(x, y, x + std::cos(a), y + std::sin(a) + 0.5f, w,
                        Palette::Palm[s < 0.3f ? 2 : (i % 2 ? 3 : 1)]);
        }
    }
    b.FillEllipse(crownX - 1.0f, crownY + 3.0f, 2.5f, 2.0f, Palette::Bark.Base());
    b.FillEllipse(crownX + 2.0f, crownY + 4.0f, 2.5f, 2.0f, Palette::Bark.Dark());
    b.Outline();
    return WithShadow(b, 30.0f, 80.5f, 11.0f, 3.0f);
}

PixelCanvas Fern(std::uint32_t seed) {
    PixelCanvas b(34, 30);
    // Seven stems fan out from (17, 26), from -160 to -22 degrees in steps of 23. Their lengths
    // run from 12 to 16 pixels, picked by the seed, so another seed gives another fern of the same
    // build.
    for (int i = 0; i < 7; ++i) {
        const float a = (-160.0f + static_cast<float>(i) * 23.0f) * 3.14159f / 180.0f;
        const float len = 12.0f + static_cast<float>(Hash8(i, 0, seed) % 5);
        for (int k = 0; k < static_cast<int>(len); ++k) {
            const float x = 17.0f + std::cos(a) * static_cast<float>(k);
            const float y =
                26.0f + std::sin(a) * static_cast<float>(k) * 1.2f + static_cast<float>(k * k) / 40.0f;
            const int step = k < 3 ? 1 : (i % 2 ? 3 : 2);
            b.Set(static_cast<int>(x), static_cast<int>(y), Palette::Leaves[step]);
            // From the fifth pixel on, every second one carries a leaflet on both sides, a row
            // lower than the stem. The right one is always the shine colour, whatever the stem's
            // own step.
            if (k % 2 == 0 && k > 2) {
                b.Set(static_cast<int>(x) - 1, static_cast<int>(y) + 1, Palette::Leaves[step]);
                b.Set(static_cast<int>(x) + 1, static_cast<int>(y) + 1, Palette::Leaves.Shine());
            }
        }
    }
    b.Outline();
    return WithShadow(b, 17.0f, 26.5f, 10.0f, 2.5f);
}

PixelCanvas BigLeaf() {
    PixelCanvas b(36, 34);
    // The points of a leaf are its tip, its foot and its side corner, in that order. The light rib
    // below runs from the first to the second, so it lies along one edge of the triangle. The
    // upright middle leaf is last in the table because it has to cover the feet of the outer two.
    const Point leaves[3][3] = {{{6.0f, 10.0f}, {16.0f, 30.0f}, {2.0f, 22.0f}},
                                {{30.0f, 8.0f}, {20.0f, 30.0f}, {34.0f, 20.0f}},
                                {{18.0f, 2.0f}, {14.0f, 30.0f}, {23.0f, 28.0f}}};
    const Ramp* ramps[3] = {&Palette::Bush, &Palette::Palm, &Palette::Leaves};
    for (int i = 0; i < 3; ++i) {
        b.FillPolygon({leaves[i][0], leaves[i][2], leaves[i][1]}, ramps[i]->Base());
        b.Line(static_cast<int>(leaves[i][0].x), static_cast<int>(leaves[i][0].y),
               static_cast<int>(leaves[i][1].x), static_cast<int>(leaves[i][1].y), ramps[i]->Light());
    }
    b.FillEllipse(18.0f, 14.0f, 2.0f, 2.0f, Palette::ClothRed.Light());
    b.Outline();
    return WithShadow(b, 18.0f, 30.5f, 11.0f, 2.5f);
}

PixelCanvas SnowPine() {
    PixelCanvas b(48, 88);
    for (int y = 66; y < 84; ++y)
        for (int x = 21; x < 27; ++x)
            b.Set(x, y,
                  x == 21 ? Palette::Bark.Light() : (x == 26 ? Palette::Bark.Dark() : Palette::Bark.Base()));
    // A tier is its bottom row, its half width there and its height. The widest comes first, and
    // the tiers overlap: the lowest spans rows 44 to 70 and the next 32 to 54, so each upper skirt
    // covers the tip of the one under it. Reversing the order would put the tips on top.
    const float tiers[4][3] = {
        {70.0f, 21.0f, 26.0f}, {54.0f, 17.0f, 22.0f}, {38.0f, 13.0f, 19.0f}, {22.0f, 9.0f, 16.0f}};
    for (const auto& t : tiers) {
        const float bottom = t[0], half = t[1], height = t[2];
        for (int y = static_cast<int>(bottom - height); y <= static_cast<int>(bottom); ++y) {
            // k is 0 at the tier's tip and 1 at its bottom, so the half width w grows evenly into
            // a triangle. In u the row's columns run from about -1 to 1, which lets the shading
            // below work at any width; the 0.01 keeps the divisor above zero.
            const float k = (static_cast<float>(y) - (bottom - height)) / height;
            const float w = half * k;
            for (int x = static_cast<int>(24.0f - w); x < static_cast<int>(24.0f + w); ++x) {
                const float u = (static_cast<float>(x) - 24.0f) / (w + 0.01f);
                // Snow lies on the upper side of each tier.
                const bool snow = k < 0.45f + 0.2f * static_cast<float>(Hash8(x, 3, 63) % 3) / 2.0f;
                // The left side is lit, as on the trunk. Snow uses the same step raised by two and
                // held at 4, so steps 1, 2 and 3 become 3, 4 and 4. The snow line depends on the
                // column alone, at 0.45, 0.55 or 0.65 of the tier's height, which gives it a
                // ragged lower edge.
                const int step = u < -0.4f ? 3 : (u < 0.2f ? 2 : 1);
                b.Set(x, y, snow ? Palette::Snow[std::min(4, step + 2)] : Palette::Pine[step]);
            }
        }
    }
    b.Outline();
    return WithShadow(b, 24.0f, 83.5f, 13.0f, 3.5f);
}

PixelCanvas Stalagmite() {
    PixelCanvas b(30, 40);
    b.FillPolygon({{4.0f, 37.0f}, {11.0f, 10.0f}, {14.0f, 2.0f}, {17.0f, 12.0f}, {26.0f, 37.0f}},
                  Palette::CaveStone.Base());
    // The lit face ends in a straight edge at column 14, the column of the peak, so the rock seems
    // folded there. The dark sliver on the right comes after it.
    b.FillPolygon({{7.0f, 37.0f}, {12.0f, 14.0f}, {14.0f, 4.0f}, {14.0f, 37.0f}}, Palette::CaveStone.Light());
    b.FillPolygon({{18.0f, 37.0f}, {20.0f, 24.0f}, {23.0f, 37.0f}}, Palette::CaveStone.Dark());
    for (int i = 0; i < 6; ++i)
        b.Paint(8 + Hash8(i, 0, 64) % 14, 14 + Hash8(i, 1, 64) % 20, Palette::Rune.Base());
    b.Outline();
    return WithShadow(b, 15.0f, 37.5f, 11.0f, 2.5f);
}

PixelCanvas Tumbleweed(int turn) {
    PixelCanvas b(26, 24);
    // Fourteen twigs at steps of 26 degrees reach from 0 to 338, nearly a full circle. The far end
    // of a twig is turned by a further 1.3 radians, so the twigs miss the centre and tangle
    // instead of meeting there. A turn adds 30 degrees to them all, which makes the frames roll.
    for (int i = 0; i < 14; ++i) {
        const float a = static_cast<float>(i * 26 + turn * 30) * 3.14159f / 180.0f;
        const float r = 9.0f - static_cast<float>(i % 3);
        b.Line(13 + static_cast<int>(std::cos(a) * r), 12 + static_cast<int>(std::sin(a) * r),
               13 - static_cast<int>(std::cos(a + 1.3f) * r), 12 - static_cast<int>(std::sin(a + 1.3f) * r),
               i % 2 ? Palette::Dirt.Light() : Palette::Dirt.Base());
    }
    b.Outline();
    return WithShadow(b, 13.0f, 22.0f, 8.0f, 1.5f);
}

// The beach statue: a stone head half in the sand; it sinks as it vanishes.
PixelCanvas BeachStatue(int sunk) {
    PixelCanvas b(34, 48);
    // Each frame sinks the head 12 rows further. It is drawn and outlined whole on a canvas of its
    // own, so that shifting it never disturbs the sand.
    const int drop = sunk * 12;
    PixelCanvas head(34, 48);
    head.FillPolygon(
        {{7.0f, 44.0f}, {8.0f, 10.0f}, {13.0f, 4.0f}, {22.0f, 4.0f}, {27.0f, 10.0f}, {27.0f, 44.0f}},
        Palette::WarmStone.Base());
    head.FillRect(8, 14, 19, 4, Palette::WarmStone.Dark()); // the brow
    head.FillRect(11, 18, 4, 3, Palette::WarmStone.Deep()); // eyes
    head.FillRect(20, 18, 4, 3, Palette::WarmStone.Deep());
    head.FillPolygon({{16.0f, 20.0f}, {19.0f, 20.0f}, {20.0f, 30.0f}, {15.0f, 30.0f}},
                     Palette::WarmStone.Light());
    head.FillRect(12, 34, 11, 2, Palette::WarmStone.Deep()); // mouth
    head.FillRect(8, 6, 3, 38, Palette::WarmStone.Light());
    head.Outline();
    // Rows that would land at 42 or lower are dropped, as if under the sand. With sunk at 1 the
    // head is kept down to row 29, so the mouth at row 34 is gone; with sunk at 2 it is kept down
    // to row 17, which leaves the brow and hides the eyes. The mound painted afterwards covers the
    // straight cut.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 34; ++x)
            if (y + drop < 42 && head.IsSet(x, y)) b.Set(x, y + drop, head.Get(x, y));
    // The sand heaped round its foot.
    b.FillEllipse(17.0f, 42.0f, 15.0f, 4.0f, Palette::Sand.Base());
    b.FillEllipse(14.0f, 41.0f, 9.0f, 2.0f, Palette::Sand.Light());
    b.Outline();
    return b;
}

PixelCanvas Boat() {
    PixelCanvas b(56, 40);
    b.FillPolygon({{2.0f, 26.0f}, {54.0f, 26.0f}, {46.0f, 36.0f}, {10.0f, 36.0f}}, Palette::Wood.Base());
    b.FillRect(4, 26, 48, 2, Palette::Wood.Light());
    b.FillRect(10, 33, 36, 3, Palette::Wood.Dark());
    b.FillRect(27, 4, 2, 22, Palette::DarkWood.Base());
    // The sails stop at columns 26 and 29, leaving the mast on columns 27 and 28 in view between
    // them.
    b.FillPolygon({{29.0f, 5.0f}, {48.0f, 22.0f}, {29.0f, 22.0f}}, Palette::ClothCream.Light());
    b.FillPolygon({{26.0f, 8.0f}, {12.0f, 22.0f}, {26.0f, 22.0f}}, Palette::ClothRed.Base());
    b.Outline();
    return b;
}

// The tower seen from its foot: stone courses, windows and a great wooden door.
PixelCanvas Tower() {
    PixelCanvas b(120, 220);
    for (int y = 20; y < 216; ++y) {
        // The walls are 80 pixels wide down to row 200, then spread one pixel on each side for
        // every two rows: at row 215 half is 47.
        const int half = 40 + (y > 200 ? (y - 200) / 2 : 0);
        for (int x = 60 - half; x < 60 + half; ++x) {
            // Courses are 8 rows high and stones 14 columns wide. Odd courses are shifted by half
            // a stone, so the upright joints do not line up from one course to the next: they fall
            // on columns 21, 35 and 49 in course 3 and on 28, 42 and 56 in course 4.
            const int course = y / 8, shifted = x + (course % 2) * 7;
            const float u = static_cast<float>(x - (60 - half)) / static_cast<float>(2 * half);
            int step = u < 0.2f ? 3 : (u > 0.8f ? 1 : 2);
            // Joints override the side shading with the darkest step. The speckle that follows
            // takes one step off a few pixels and is held at 0, since a joint is there already and
            // a lower index would leave the ramp.
            if (y % 8 == 0 || shifted % 14 == 0) step = 0;
            if (Hash8(x, y, 65) < 10) step = std::max(0, step - 1);
            b.Set(x, y, Palette::Stone[step]);
        }
    }
    // The roof: a cone of blue slates.
    b.FillPolygon({{12.0f, 24.0f}, {60.0f, 0.0f}, {108.0f, 24.0f}}, Palette::RoofBlue.Base());
    // The left part of the roof is painted again in a lighter colour, to agree with the walls lit
    // from that side. The roof reaches down to row 24 and so covers the top of the walls, which
    // start at row 20.
    b.FillPolygon({{12.0f, 24.0f}, {60.0f, 0.0f}, {54.0f, 24.0f}}, Palette::RoofBlue.Light());
    for (int i = 0; i < 4; ++i) {
        // Four windows, at rows 50, 90, 130 and 170. An ellipse makes the arch and the rectangle
        // below it the straight sides; the door is built the same way at a larger size.
        const int y = 50 + i * 40;
        b.FillEllipse(60.0f, static_cast<float>(y), 6.0f, 8.0f, Palette::Night.Light());
        b.FillRect(54, y, 13, 9, Palette::Night.Light());
        b.FillEllipse(60.0f, static_cast<float>(y) + 2.0f, 3.0f, 4.0f, Palette::Glow.Base());
    }
    b.FillEllipse(60.0f, 196.0f, 14.0f, 12.0f, Palette::DarkWood.Base());
    b.FillRect(46, 196, 29, 20, Palette::DarkWood.Base());
    for (int x = 49; x < 73; x += 6)
        b.Line(x, 188, x, 215, Palette::DarkWood.Deep());
    b.FillEllipse(67.0f, 204.0f, 1.5f, 1.5f, Palette::Gold.Light());
    b.Outline();
    return WithShadow(b, 60.0f, 215.0f, 50.0f, 5.0f);
}

// A negative flame gives the torch unlit. Frames 0, 1 and 2 lean the fire left, upright and right,
// and a higher number would lean it further right.
PixelCanvas Torch(int flame) {
    PixelCanvas b(16, 40);
    b.FillRect(6, 16, 4, 22, Palette::DarkWood.Base());
    b.FillRect(6, 16, 1, 22, Palette::DarkWood.Light());
    b.FillRect(4, 12, 8, 5, Palette::Metal.Base());
    b.FillRect(4, 12, 8, 1, Palette::Metal.Light());
    if (flame >= 0) {
        const float sway = static_cast<float>(flame - 1);
        // The flame is painted from the outside in, and the inner layers sway less: 0.6 pixels for
        // the red, 0.4 for the glow and none for the core, so the fire stays rooted in its bowl.
        b.FillEllipse(8.0f + sway * 0.6f, 7.0f, 4.0f, 6.0f, Palette::ClothRed.Light());
        b.FillEllipse(8.0f + sway * 0.4f, 8.0f, 2.6f, 4.0f, Palette::Glow.Base());
        b.FillEllipse(8.0f, 9.5f, 1.3f, 2.0f, Palette::Glow.Shine());
    }
    b.Outline();
    return WithShadow(b, 8.0f, 38.0f, 5.0f, 1.5f);
}

PixelCanvas Lever(bool pulled) {
    PixelCanvas b(24, 30);
    b.ShadeRect(4, 20, 16, 8, Palette::Stone);
    // The two tips lie 7 columns either side of the pivot at column 12, so the positions mirror
    // each other over a base that does not change.
    const float tip = pulled ? 19.0f : 5.0f;
    b.ThickLine(12.0f, 22.0f, tip, 6.0f, 2.0f, Palette::Metal.Base());
    b.FillEllipse(tip, 5.0f, 2.5f, 2.5f, Palette::ClothRed.Base());
    b.Outline();
    return WithShadow(b, 12.0f, 28.0f, 9.0f, 2.0f);
}

// The song statue: a singing stone bird on a plinth; "Explote" shatters it.
PixelCanvas SongStatue(bool broken) {
    PixelCanvas b(40, 56);
    // Both states share this plinth and the same canvas size, and they are added with the same
    // origin, so swapping one sprite for the other leaves the plinth in place.
    b.ShadeRect(8, 40, 24, 13, Palette::MossStone);
    if (!broken) {
        b.ShadeEllipse(20.0f, 28.0f, 10.0f, 12.0f, Palette::MossStone);
        b.ShadeEllipse(20.0f, 13.0f, 7.0f, 7.0f, Palette::MossStone);
        b.FillPolygon({{26.0f, 12.0f}, {33.0f, 14.0f}, {26.0f, 16.0f}}, Palette::Gold.Base());
        b.FillEllipse(22.0f, 11.0f, 1.5f, 1.5f, Palette::Rune.Light());
        for (int i = 0; i < 3; ++i)
            b.Line(12 + i * 5, 26, 14 + i * 5, 34, Palette::MossStone.Dark());
    } else {
        // The rubble lies across the plinth's top edge at row 40, where the bird's body stood.
        b.ShadeEllipse(12.0f, 38.0f, 5.0f, 3.0f, Palette::MossStone);
        b.ShadeEllipse(27.0f, 37.0f, 6.0f, 3.5f, Palette::MossStone);
        b.ShadeEllipse(20.0f, 36.0f, 3.0f, 2.0f, Palette::MossStone, 1);
    }
    b.Outline();
    return WithShadow(b, 20.0f, 53.0f, 14.0f, 3.0f);
}

PixelCanvas Altar(bool lit) {
    PixelCanvas b(36, 32);
    b.ShadeRect(4, 14, 28, 14, Palette::WarmStone);
    b.ShadeRect(2, 10, 32, 5, Palette::WarmStone);
    // Only the shallow dish on top tells the two altars apart: glowing when lit, deep stone colour
    // when not.
    b.FillEllipse(18.0f, 9.0f, 7.0f, 2.5f, lit ? Palette::Glow.Light() : Palette::WarmStone.Deep());
    for (int x = 8; x < 28; x += 5)
        b.Set(x, 20, Palette::Rune.Base());
    b.Outline();
    return WithShadow(b, 18.0f, 28.5f, 15.0f, 2.5f);
}

// The thirsty plant: drooping and brown until watered, then in bloom.
PixelCanvas ThirstyPlant(bool bloom) {
    PixelCanvas b(30, 34);
    b.ShadeRect(9, 24, 12, 8, Palette::Brick);
    const Ramp& leaf = bloom ? Palette::Leaves : Palette::Autumn;
    for (int i = 0; i < 5; ++i) {
        // Five leaves fan out from the pot at -150 to -30 degrees. Drooping lowers just their
        // tips, by 6 rows: the outer ones move from row 18.5 to 24.5, about level with the rim,
        // and the middle one from 13 to 19.
        const float a = (-150.0f + static_cast<float>(i) * 30.0f) * 3.14159f / 180.0f;
        const float droop = bloom ? 0.0f : 6.0f;
        b.ThickLine(15.0f, 24.0f, 15.0f + std::cos(a) * 11.0f, 24.0f + std::sin(a) * 11.0f + droop, 2.0f,
                    leaf[1 + i % 3]);
    }
    if (bloom) {
        b.FillEllipse(15.0f, 9.0f, 4.0f, 4.0f, Palette::Berry.Light());
        b.FillEllipse(15.0f, 9.0f, 1.5f, 1.5f, Palette::ClothYellow.Shine());
    }
    b.Outline();
    return WithShadow(b, 15.0f, 32.0f, 8.0f, 2.0f);
}

PixelCanvas Bridge(bool whole) {
    PixelCanvas b(60, 80);
    // Planks are 5 rows high at a spacing of 6, which leaves a one-row gap between them. The
    // broken bridge skips numbers 4 to 8, so the hole runs from row 26 to row 54.
    for (int i = 0; i < 13; ++i) {
        const int y = 2 + i * 6;
        if (!whole && i >= 4 && i <= 8) continue;
        b.ShadeRect(6, y, 48, 5, Palette::Planks);
        b.Set(8, y + 2, Palette::Metal.Light());
        b.Set(51, y + 2, Palette::Metal.Light());
    }
    b.FillRect(4, 0, 2, 80, Palette::DarkWood.Base());
    b.FillRect(54, 0, 2, 80, Palette::DarkWood.Base());
    if (!whole) {
        // The side beams are drawn whole and then cut out over the hole. The left loses rows 26 to
        // 53 and the right only 30 to 49, so the break looks uneven. This must come before the
        // outline, which then follows the broken ends.
        b.FillRect(4, 26, 2, 28, Ink::Clear());
        b.FillRect(54, 30, 2, 20, Ink::Clear());
    }
    b.Outline();
    return b;
}

// A footbridge seen from above, crossing east to west: boards across the way between two rails.
PixelCanvas FootBridge() {
    PixelCanvas b(62, 34);
    for (int i = 0; i < 10; ++i)
        b.ShadeRect(1 + i * 6, 5, 5, 24, Palette::Planks);
    // The rails fill the rows just above and below the boards. One pixel stays free round the
    // bridge for the outline.
    b.ShadeRect(1, 2, 60, 3, Palette::DarkWood);
    b.ShadeRect(1, 29, 60, 3, Palette::DarkWood);
    b.Outline();
    return b;
}

PixelCanvas StoneDoor(bool open) {
    PixelCanvas b(62, 58);
    b.ShadeRect(1, 5, 12, 50, Palette::MossStone);
    b.ShadeRect(49, 5, 12, 50, Palette::MossStone);
    b.ShadeRect(1, 1, 60, 8, Palette::MossStone);
    b.FillEllipse(30.0f, 4.0f, 4.0f, 3.0f, Palette::Rune.Light());
    // When open, nothing is painted between the posts, so whatever lies behind the sprite shows
    // through the doorway. Posts and lintel are the same in both states.
    if (!open) {
        b.ShadeRect(13, 9, 36, 46, Palette::Stone);
        b.Line(31, 9, 31, 54, Palette::Stone.Deep());
        for (int y = 17; y < 51; y += 9)
            b.Line(15, y, 47, y, Palette::Stone.Dark());
    }
    b.Outline();
    return b;
}

PixelCanvas CaveMouth() {
    PixelCanvas b(80, 60);
    b.FillEllipse(40.0f, 36.0f, 38.0f, 28.0f, Palette::Cliff.Base());
    b.FillEllipse(34.0f, 30.0f, 30.0f, 22.0f, Palette::Cliff.Light());
    // The ellipse forms the arch of the opening, and the rectangle carries its sides straight down
    // to the bottom of the canvas.
    b.FillEllipse(40.0f, 46.0f, 18.0f, 16.0f, Palette::CaveStone.Deep());
    b.FillRect(22, 46, 36, 14, Palette::CaveStone.Deep());
    b.Outline();
    return b;
}

PixelCanvas Stairs() {
    PixelCanvas b(40, 64);
    // Six steps of 10 rows, 7 of tread and 3 of dark riser, fill rows 2 to 61 without a gap.
    for (int i = 0; i < 6; ++i) {
        const int y = 2 + i * 10;
        b.ShadeRect(2, y, 36, 10, Palette::Cobble);
        b.FillRect(2, y + 7, 36, 3, Palette::Cobble.Dark());
    }
    b.Outline();
    return b;
}

PixelCanvas MazeDoor() {
    PixelCanvas b(28, 34);
    b.ShadeRect(1, 2, 26, 32, Palette::Leaves);
    b.FillEllipse(14.0f, 18.0f, 7.0f, 9.0f, Palette::Pine.Deep());
    b.FillRect(7, 18, 15, 16, Palette::Pine.Deep());
    b.Outline();
    return b;
}

PixelCanvas Ledge() {
    PixelCanvas b(80, 14);
    for (int x = 0; x < 80; ++x) {
        // Dividing x by 4 gives four neighbouring columns the same depth of 8, 9 or 10 rows, so
        // the lower edge breaks into small blocks and not into single-pixel noise.
        const int drop = 8 + (Hash8(x / 4, 0, 66) % 3);
        for (int y = 0; y < drop; ++y)
            b.Set(x, y,
                  y < 2 ? Palette::Grass.Light() : (y < 4 ? Palette::Dirt.Base() : Palette::Dirt.Dark()));
    }
    // The strip fills its canvas from side to side, leaving the outline no room. Copying it into
    // one a pixel larger all round makes that room, and it is why the origin given in AddZoneArt
    // counts the extra pixel.
    PixelCanvas framed(82, 16);
    framed.Blit(b, 1, 1);
    framed.Outline();
    return framed;
}

// Soft clouds of mist, for fog and shimmer layers laid over a scene.
PixelCanvas Mist(std::uint32_t seed) {
    PixelCanvas b(160, 90);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x) {
            const float dx = (static_cast<float>(x) - 80.0f) / 80.0f,
                        dy = (static_cast<float>(y) - 45.0f) / 45.0f;
            // fall is 1 in the centre and drops to 0 on the ellipse that touches the canvas edges;
            // the min keeps the corners from going negative. Noise is taken per block of 8 by 6
            // pixels, so the mist has patches, and the alpha peaks between 120 and 200.
            const float fall = 1.0f - std::min(1.0f, dx * dx + dy * dy);
            const float n = static_cast<float>(Hash8(x / 8, y / 6, seed)) / 255.0f;
            const int a = static_cast<int>(fall * (120.0f + n * 80.0f));
            // Besides being translucent, the mist is thinned by dithering: at an alpha of 100 a
            // pixel is set only where Bayer4 gives 8 or less. Alphas up to 8 are left out
            // altogether. No outline follows, because it would put a hard rim on the cloud.
            if (a > 8 && Bayer4(x, y) * 16 < a + 40)
                b.Set(x, y, Ink{235, 238, 245, static_cast<std::uint8_t>(std::min(255, a))});
        }
    return b;
}

// The five instruments as the hero holds them.
PixelCanvas Instrument(int kind) {
    PixelCanvas b(24, 24);
    // The numbers follow the order of the instruments array in AddZoneArt, so the two must be
    // changed together. Any number outside 0 to 3 draws the saxophone.
    switch (kind) {
    case 0: // ukulele
        b.ShadeEllipse(8.0f, 16.0f, 6.0f, 5.0f, Palette::Wood);
        b.FillEllipse(8.0f, 16.0f, 1.5f, 1.5f, Palette::DarkWood.Deep());
        b.ThickLine(11.0f, 13.0f, 21.0f, 3.0f, 2.0f, Palette::DarkWood.Base());
        break;
    case 1: // bongos
        b.ShadeRect(2, 10, 9, 10, Palette::Wood);
        b.ShadeRect(12, 8, 10, 12, Palette::Wood);
        b.FillRect(2, 9, 9, 2, Palette::ClothCream.Light());
        b.FillRect(12, 7, 10, 2, Palette::ClothCream.Light());
        break;
    case 2: // melodica
        b.ShadeRect(2, 9, 20, 7, Palette::ClothRed);
        for (int x = 4; x < 21; x += 2)
            b.Line(x, 10, x, 14, x % 4 == 0 ? Palette::FurWhite.Shine() : Palette::Night.Base());
        break;
    case 3: // flute
        b.ThickLine(3.0f, 20.0f, 21.0f, 4.0f, 2.0f, Palette::Metal.Light());
        // The holes go up 3 rows for every 3 columns, from (8, 15) to (17, 6), close to the slope
        // of the tube.
        for (int i = 0; i < 4; ++i)
            b.Set(8 + i * 3, 15 - i * 3, Palette::Metal.Deep());
        break;
    default: // saxophone
        b.ThickLine(14.0f, 2.0f, 12.0f, 16.0f, 2.5f, Palette::Gold.Base());
        b.ShadeEllipse(9.0f, 18.0f, 4.0f, 3.0f, Palette::Gold);
        b.FillEllipse(5.0f, 14.0f, 3.0f, 3.5f, Palette::Gold.Light());
        break;
    }
    b.Outline();
    return b;
}

// A cloud of the travel window, over a zone still locked.
PixelCanvas Cloud() {
    PixelCanvas b(92, 40);
    const float puffs[][3] = {{20.0f, 24.0f, 14.0f},
                              {40.0f, 17.0f, 16.0f},
                              {60.0f, 20.0f, 15.0f},
                              {75.0f, 26.0f, 11.0f},
                              {46.0f, 28.0f, 14.0f}};
    for (const auto& p : puffs)
        b.ShadeEllipse(p[0], p[1], p[2], p[2] * 0.8f, Palette::FurWhite, 1);
    // A blue edge replaces the default outline colour.
    b.Outline(Palette::ClothBlue.Dark());
    return b;
}

// A plain block that fills its whole canvas, without an outline: on a canvas this small there is
// no room for one.
PixelCanvas Speck(Ink ink, int w, int h) {
    PixelCanvas b(w, h);
    b.FillRect(0, 0, w, h, ink);
    return b;
}

// A relaxation view's picture: a wide calm scene under an open sky.
PixelCanvas View(int kind) {
    PixelCanvas b(320, 180);
    const Ramp& sky = kind == 0 ? Palette::ClothBlue : (kind == 1 ? Palette::Glass : Palette::Water);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            // The sky steps through the ramp in bands of 30 rows, held at 4 from row 90 on. The
            // dither mixes in more of the next band towards the bottom of each: on row 45 the band
            // is 2, and pixels where Bayer4 is under 7 already take 3.
            const int band = std::min(4, 1 + y / 30 + (Bayer4(x, y) < (y % 30) / 2 ? 1 : 0));
            b.Set(x, y, sky[band]);
        }
    if (kind == 0) {
        // The beach: sea, sand and a far island.
        b.FillRect(0, 100, 320, 40, Palette::Water.Base());
        // x % 21 takes the values 0, 7 and 14 in turn, so the wave dashes fall on rows 104, 106
        // and 108.
        for (int x = 0; x < 320; x += 7)
            b.Line(x, 104 + (x % 21) / 3, x + 4, 104 + (x % 21) / 3, Palette::Water.Light());
        b.FillEllipse(250.0f, 100.0f, 40.0f, 10.0f, Palette::Pine.Base());
        b.FillRect(0, 140, 320, 40, Palette::Sand.Base());
        b.FillEllipse(160.0f, 142.0f, 200.0f, 6.0f, Palette::Sand.Light());
    } else if (kind == 1) {
        // The mountains: peaks with snow caps over a green valley.
        for (int i = 0; i < 5; ++i) {
            // The remainder varies the heights without any noise: the five peaks start at rows 40,
            // 77, 74, 71 and 68.
            const float cx = 20.0f + static_cast<float>(i) * 75.0f,
                        top = 40.0f + static_cast<float>((i * 37) % 40);
            b.FillPolygon({{cx - 70.0f, 150.0f}, {cx, top}, {cx + 70.0f, 150.0f}}, Palette::Stone[1 + i % 2]);
            b.FillPolygon({{cx - 16.0f, top + 22.0f}, {cx, top}, {cx + 16.0f, top + 22.0f}},
                          Palette::Snow.Light());
        }
        // The mountains run down to row 150, so the valley, painted over them from row 140, hides
        // their straight feet.
        b.FillRect(0, 140, 320, 40, Palette::Grass.Base());
        for (int i = 0; i < 14; ++i)
            b.FillPolygon({{static_cast<float>(i * 24), 150.0f},
                           {static_cast<float>(i * 24 + 8), 126.0f},
                           {static_cast<float>(i * 24 + 16), 150.0f}},
                          Palette::Pine.Dark());
    } else {
        // The tower's top: a stone balcony over clouds.
        for (int i = 0; i < 9; ++i)
            b.FillEllipse(static_cast<float>(i * 40), 130.0f + static_cast<float>((i * 13) % 20), 34.0f,
                          14.0f, Palette::FurWhite.Light());
        // The balcony is painted after the clouds so that it covers the lower ones, and its posts
        // stand on row 150, where the floor begins.
        b.ShadeRect(0, 150, 320, 30, Palette::Stone);
        for (int x = 10; x < 320; x += 30)
            b.ShadeRect(x, 130, 10, 20, Palette::Stone);
    }
    return b;
}

// The travel window's picture of a balloon stop, by the window's destination index: the tower, the
// square, the forest, the beach, the desert, the mountains, the swamp and the jungle.
PixelCanvas TravelView(int index) {
    // The beach and the mountains reuse the relaxation pictures, so a change to those shows up in
    // the travel window too. Because of these early returns the switch below has no cases 3 and 5.
    if (index == 3) return View(0);
    if (index == 5) return View(1);
    PixelCanvas b(320, 180);
    const Ramp& sky = index == 6 ? Palette::Night : (index == 4 ? Palette::Glass : Palette::ClothBlue);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            b.Set(x, y, sky[std::min(4, 2 + y / 45 + (Bayer4(x, y) < (y % 45) / 3 ? 1 : 0))]);
    // The tree is placed by its foot and scaled by its size: the trunk is half the size high, and
    // the crown's centre sits 0.8 of the size above the foot. A smaller, lighter ellipse up and to
    // the left gives the crown its lit side.
    auto tree = [&](float x, float foot, float size, const Ramp& leaves) {
        b.FillRect(static_cast<int>(x) - 2, static_cast<int>(foot - size * 0.5f), 4,
                   static_cast<int>(size * 0.5f), Palette::Bark.Base());
        b.FillEllipse(x, foot - size * 0.8f, size * 0.45f, size * 0.5f, leaves.Dark());
        b.FillEllipse(x - size * 0.1f, foot - size * 0.9f, size * 0.3f, size * 0.32f, leaves.Base());
    };
    switch (index) {
    case 0: // the tower on its terrace over the hills
        // The hill's centre lies below the picture, at row 190, so only its cap from row 120 down
        // is seen.
        b.FillEllipse(160.0f, 190.0f, 260.0f, 70.0f, Palette::Grass.Base());
        b.ShadeRect(140, 30, 40, 110, Palette::Stone);
        b.FillPolygon({{134.0f, 32.0f}, {160.0f, 4.0f}, {186.0f, 32.0f}}, Palette::RoofBlue.Base());
        for (int y = 45; y < 130; y += 22)
            b.FillRect(156, y, 8, 10, Palette::Glow.Light());
        b.ShadeRect(100, 140, 120, 10, Palette::Cobble);
        break;
    case 1: // the square: houses round the cobbles
        b.FillRect(0, 110, 320, 70, Palette::Grass.Base());
        b.ShadeRect(70, 140, 180, 40, Palette::Cobble);
        // The houses stand at columns 20, 98, 176 and 254. A roof overhangs its wall by 6 columns
        // on each side and comes two rows down over it, so no sky shows between them.
        for (int i = 0; i < 4; ++i) {
            const int x = 20 + i * 78;
            b.ShadeRect(x, 80, 50, 40, Palette::Plaster);
            b.FillPolygon({{static_cast<float>(x - 6), 82.0f},
                           {static_cast<float>(x + 25), 56.0f},
                           {static_cast<float>(x + 56), 82.0f}},
                          i % 2 ? Palette::RoofBlue.Base() : Palette::RoofRed.Base());
            b.FillRect(x + 20, 100, 10, 20, Palette::Wood.Dark());
        }
        break;
    case 2: // the forest: rows of trees
        b.FillRect(0, 120, 320, 60, Palette::Grass.Dark());
        // The rows go from back to front, with feet at 120, 144 and 168, so nearer trees cover
        // those behind. They start 0, 17 and 34 columns in, which keeps the trunks from lining up.
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 9; ++i)
                tree(static_cast<float>(i * 38 + row * 17 % 38), 120.0f + static_cast<float>(row) * 24.0f,
                     44.0f + static_cast<float>((i * 7 + row * 5) % 12),
                     row == 1 ? Palette::Pine : Palette::Leaves);
        break;
    case 4: // the desert: dunes and cacti under a white sun
        b.FillEllipse(250.0f, 40.0f, 18.0f, 18.0f, Palette::Glow.Shine());
        b.FillEllipse(80.0f, 170.0f, 180.0f, 60.0f, Palette::Sand.Base());
        b.FillEllipse(260.0f, 180.0f, 160.0f, 60.0f, Palette::Sand.Light());
        for (int i = 0; i < 4; ++i) {
            const int x = 40 + i * 75, foot = 150 + (i % 2) * 12;
            b.FillRect(x, foot - 34, 8, 34, Palette::Cactus.Base());
            // The elbow joins the trunk's left side, and the upright part then rises from its
            // outer end.
            b.FillRect(x - 8, foot - 24, 8, 5, Palette::Cactus.Base());
            b.FillRect(x - 8, foot - 32, 5, 10, Palette::Cactus.Base());
        }
        break;
    case 6: // the swamp: dark water, reeds and a moon
        b.FillEllipse(60.0f, 36.0f, 14.0f, 14.0f, Palette::Snow.Light());
        b.FillRect(0, 110, 320, 70, Palette::Mud.Dark());
        // Multiplying and taking the remainder scatters the patches over rows 140 to 162. The
        // reeds below use the same trick for both of their ends: the first runs from (8, 144) up
        // to (10, 96).
        for (int i = 0; i < 6; ++i)
            b.FillEllipse(static_cast<float>(30 + i * 52), 140.0f + static_cast<float>((i * 11) % 25), 26.0f,
                          7.0f, Palette::Teal.Dark());
        for (int x = 8; x < 320; x += 13)
            b.Line(x, 118 + (x * 7) % 30, x + 2, 96 + (x * 5) % 20, Palette::Cactus.Base());
        break;
    default: // the jungle: palms over dense leaves
        b.FillRect(0, 100, 320, 80, Palette::Palm.Dark());
        for (int i = 0; i < 12; ++i)
            b.FillEllipse(static_cast<float>(i * 28), 110.0f + static_cast<float>((i * 13) % 20), 26.0f,
                          22.0f, Palette::Palm[1 + i % 3]);
        // The palms come after the foliage and so stand in front of it. Their five leaves lie 12
        // columns apart and drop 5 rows for each place away from the trunk, at rows 70, 65, 60, 65
        // and 70.
        for (int i = 0; i < 4; ++i) {
            const float x = 40.0f + static_cast<float>(i) * 80.0f;
            b.FillRect(static_cast<int>(x) - 2, 60, 5, 90, Palette::Bark.Base());
            for (int leaf = -2; leaf <= 2; ++leaf)
                b.FillEllipse(x + static_cast<float>(leaf) * 12.0f,
                              60.0f + std::fabs(static_cast<float>(leaf)) * 5.0f, 12.0f, 5.0f,
                              Palette::Palm.Light());
        }
        break;
    }
    return b;
}

} // namespace

// Origins are in canvas pixels. Pieces that stand on the ground have theirs near the foot, while
// bridges, instruments, specks and pictures use the middle. They are written out by hand, so
// resizing a canvas or moving a foot row means changing the origin here as well; states of one
// object share an origin so that they can be swapped without a jump.
void AddZoneArt(SpriteSheet& sheet) {
    sheet.Add("Cactus.Tall", CactusTall(), {15.0f, 43.0f});
    sheet.Add("Cactus.Round", CactusRound(), {14.0f, 23.0f});
    sheet.Add("Tree.Palm", Palm(), {30.0f, 80.0f});
    sheet.Add("Plant.Fern", Fern(67), {17.0f, 26.0f});
    sheet.Add("Plant.BigLeaf", BigLeaf(), {18.0f, 30.0f});
    sheet.Add("Tree.Pine.Snow", SnowPine(), {24.0f, 84.0f});
    sheet.Add("Stalagmite", Stalagmite(), {15.0f, 37.0f});
    for (int i = 0; i < 4; ++i)
        sheet.Add("Tumbleweed." + std::to_string(i), Tumbleweed(i), {13.0f, 21.0f});
    for (int i = 0; i < BeachStatueFrames; ++i)
        sheet.Add("BeachStatue." + std::to_string(i), BeachStatue(i), {17.0f, 43.0f});
    sheet.Add("Boat", Boat(), {28.0f, 36.0f});
    sheet.Add("Tower", Tower(), {60.0f, 215.0f});
    // The unlit torch is the same drawing with the flame left out, asked for with -1.
    sheet.Add("Torch.Off", Torch(-1), {8.0f, 38.0f});
    for (int i = 0; i < TorchFlameFrames; ++i)
        sheet.Add("Torch.On." + std::to_string(i), Torch(i), {8.0f, 38.0f});
    sheet.Add("Lever.Up", Lever(false), {12.0f, 28.0f});
    sheet.Add("Lever.Down", Lever(true), {12.0f, 28.0f});
    sheet.Add("SongStatue", SongStatue(false), {20.0f, 53.0f});
    sheet.Add("SongStatue.Broken", SongStatue(true), {20.0f, 53.0f});
    sheet.Add("Altar", Altar(false), {18.0f, 28.0f});
    sheet.Add("Altar.Lit", Altar(true), {18.0f, 28.0f});
    sheet.Add("Plant.Thirsty", ThirstyPlant(false), {15.0f, 32.0f});
    sheet.Add("Plant.Bloom", ThirstyPlant(true), {15.0f, 32.0f});
    sheet.Add("Bridge.Broken", Bridge(false), {30.0f, 40.0f});
    sheet.Add("Bridge.Whole", Bridge(true), {30.0f, 40.0f});
    sheet.Add("FootBridge", FootBridge(), {31.0f, 17.0f});
    sheet.Add("StoneDoor.Shut", StoneDoor(false), {31.0f, 55.0f});
    sheet.Add("StoneDoor.Open", StoneDoor(true), {31.0f, 55.0f});
    sheet.Add("CaveMouth", CaveMouth(), {40.0f, 58.0f});
    sheet.Add("Stairs", Stairs(), {20.0f, 60.0f});
    sheet.Add("MazeDoor", MazeDoor(), {14.0f, 33.0f});
    // Column 41 is the middle of the 80-pixel strip plus the added border, and row 3 is the first
    // row of dirt under the two of grass.
    sheet.Add("Ledge", Ledge(), {41.0f, 3.0f});
    sheet.Add("Fx.Mist", Mist(68), {80.0f, 45.0f});
    sheet.Add("Fx.Raindrop", Speck(Palette::Glass.Light(), 1, 4), {0.5f, 2.0f});
    sheet.Add("Fx.Snowflake", Speck(Palette::Snow.Shine(), 2, 2), {1.0f, 1.0f});
    sheet.Add("Fx.Footprint", Speck(Palette::Sand.Dark(), 3, 2), {1.5f, 1.0f});
    const char* instruments[] = {"Ukulele", "Bongos", "Melodica", "Flute", "Sax"};
    for (int i = 0; i < 5; ++i)
        sheet.Add(std::string("Instrument.") + instruments[i], Instrument(i), {12.0f, 12.0f});
    sheet.Add("Fx.Cloud", Cloud(), {46.0f, 20.0f});
    sheet.Add("View.Beach", View(0), {160.0f, 90.0f});
    sheet.Add("View.Mountains", View(1), {160.0f, 90.0f});
    sheet.Add("View.Tower", View(2), {160.0f, 90.0f});
    // The number in the name is the index TravelView switches on, so the order of destinations
    // there fixes these names.
    for (int i = 0; i < TravelViews; ++i)
        sheet.Add("View.Travel." + std::to_string(i), TravelView(i), {160.0f, 90.0f});
}

} // namespace content::art
