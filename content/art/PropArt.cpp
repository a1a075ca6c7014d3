/*
 * Draws outdoor and household props of the game pixel by pixel from palette ramps and hands them
 * to the sprite sheet with a name and a pivot. A typical prop lays a ground shadow on one canvas,
 * builds its body on a second canvas of the same size, outlines the body and blits it over the
 * shadow. Later shapes cover earlier ones, so the order of calls inside a function decides what
 * lies in front. AddPropArt is the way in; grain, marks and book sizes come from a seeded hash
 * instead of a random generator, so no state carries over between drawings.
 */
#include "content/art/PropArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace content::art {

namespace {

// A plank seen from the front: light top row, dark bottom row, grain flecks.
void Plank(PixelCanvas& c, int x, int y, int w, int h, const Ramp& wood, std::uint32_t seed) {
    c.ShadeRect(x, y, w, h, wood);
    // The flecks lie in a single row, h / 2 down, and leave out both end pixels. The plank's own x
    // and y go into the hash with the seed, so stacked planks get different grain.
    for (int i = 1; i < w - 1; ++i)
        if (Hash8(x + i, y, seed) < 40) c.Set(x + i, y + h / 2, wood.Dark());
}

// Both top and bottom are inclusive, unlike the heights given to Plank: 14 to 31 makes 18 rows.
// With w = 4 the columns run light, base, base, dark; at w = 1 the light edge wins.
void Post(PixelCanvas& c, int x, int top, int bottom, int w, const Ramp& wood) {
    for (int y = top; y <= bottom; ++y)
        for (int i = 0; i < w; ++i)
            c.Set(x + i, y, i == 0 ? wood.Light() : (i == w - 1 ? wood.Dark() : wood.Base()));
}

PixelCanvas Sign() {
    PixelCanvas c(30, 34);
    c.GroundShadow(15.0f, 31.5f, 7.0f, 2.0f);
    // The body gets its own canvas so that Outline traces the wood and not the shadow. Both
    // canvases have the same size, so the blit at 0, 0 keeps all coordinates valid.
    PixelCanvas s(30, 34);
    Post(s, 13, 14, 31, 4, Palette::Wood);
    Plank(s, 3, 4, 24, 6, Palette::Wood, 1);
    Plank(s, 3, 10, 24, 6, Palette::Wood, 2);
    // Words as marks, and two nails.
    for (int i = 0; i < 3; ++i) {
        // The three lines sit at rows 7, 10 and 13; the second starts at x 8 instead of 6 and the
        // third stops before 18 instead of 23. The hash test below drops some pixels, which breaks
        // each line into words.
        const int y = 7 + i * 3, x0 = 6 + (i == 1 ? 2 : 0), x1 = 23 - (i == 2 ? 5 : 0);
        for (int x = x0; x < x1; ++x)
            if (Hash8(x, y, 5) > 70) s.Set(x, y, Palette::DarkWood.Deep());
    }
    s.Set(5, 6, Palette::Metal.Light());
    s.Set(24, 6, Palette::Metal.Light());
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// The save stone: a standing stone with a carved rune that glows when the game is kept here.
PixelCanvas SaveStone(int glow) {
    PixelCanvas c(34, 44);
    c.GroundShadow(17.0f, 40.5f, 11.0f, 3.0f);
    PixelCanvas s(34, 44);
    s.FillPolygon(
        {{8.0f, 41.0f}, {9.5f, 12.0f}, {13.0f, 5.0f}, {21.0f, 5.0f}, {24.5f, 12.0f}, {26.0f, 41.0f}},
        Palette::MossStone.Base());
    // Shading in place works because the loop recolours set pixels and never adds or clears one,
    // so the neighbour tests keep seeing the bare silhouette. It has to run before the base stones
    // and the outline, which would change where the edges are.
    for (int y = 4; y < 42; ++y)
        for (int x = 6; x < 28; ++x) {
            if (!s.IsSet(x, y)) continue;
            // Looking two pixels away makes each edge band two pixels wide. Where bands meet, the
            // left light wins over the right dark, and both win over the shine along the top.
            const bool leftEdge = !s.IsSet(x - 2, y), rightEdge = !s.IsSet(x + 2, y);
            if (leftEdge)
                s.Set(x, y, Palette::MossStone.Light());
            else if (rightEdge)
                s.Set(x, y, Palette::MossStone.Dark());
            else if (!s.IsSet(x, y - 2))
                s.Set(x, y, Palette::MossStone.Shine());
            // Weathering specks come last and may land on the edge bands too.
            if (Hash8(x, y, 17) < 14) s.Set(x, y, Palette::MossStone.Dark());
        }
    // A base of two stones.
    s.ShadeEllipse(11.0f, 40.0f, 5.0f, 2.5f, Palette::Stone);
    s.ShadeEllipse(23.0f, 40.5f, 5.0f, 2.5f, Palette::Stone);
    // The rune: a ring with a line down, in the stone's face.
    const Ramp& rune = glow < 0 ? Palette::Night : Palette::Rune;
    // A negative glow is the unlit stone and takes a dark step of the night ramp. Lit frames use
    // step 3, except frame 1, which is one step brighter and gives the pulse.
    const int lit = glow < 0 ? 1 : 3 + (glow == 1 ? 1 : 0);
    const Ink ink = rune[lit];
    // The offsets are taken from the ring's centre at 17, 20. The last entry repeats the first, so
    // 16 steps set 15 different pixels.
    for (int a = 0; a < 16; ++a) {
        static constexpr int ring[16][2] = {{0, -4},  {2, -4},  {3, -3}, {4, -1}, {4, 1},  {3, 3},
                                            {2, 4},   {0, 4},   {-1, 4}, {-3, 3}, {-4, 1}, {-4, -1},
                                            {-3, -3}, {-1, -4}, {1, -4}, {0, -4}};
        s.Set(17 + ring[a][0], 20 + ring[a][1], ink);
    }
    // The stem starts at row 25, just below the ring's lowest pixel at 20 + 4.
    for (int y = 25; y < 34; ++y)
        s.Set(17, y, ink);
    s.Set(16, 20, ink);
    s.Set(17, 20, rune.Shine());
    s.Set(15, 31, ink);
    s.Set(19, 31, ink);
    s.Outline();
    c.Blit(s, 0, 0);
    // The halo goes on the finished canvas after the blit, so its loose specks get no outline of
    // their own.
    if (glow >= 0) {
        // A halo around the rune, breathing with the frame.
        const float radius = 7.0f + static_cast<float>(glow);
        // Stone pixels are tinted while the outline keeps its ink; empty pixels more than 5 from
        // the centre get sparse specks. Adding glow to x + y moves that diagonal pattern by one
        // pixel per frame.
        for (int y = 8; y < 38; ++y)
            for (int x = 4; x < 30; ++x) {
                // The factor 0.7 stretches the halo upright: a radius of 7 reaches 7 pixels
                // sideways but 10 up and down.
                const float dx = static_cast<float>(x) - 17.0f, dy = (static_cast<float>(y) - 23.0f) * 0.7f;
                const float d = std::sqrt(dx * dx + dy * dy);
                // The tint's alpha falls from 70 at the centre to 28 at distance 7. It would drop
                // below zero past about 11.6, and a negative float must not be cast to an unsigned
                // byte, so this cut-off also limits how far the radius may grow.
                if (d > radius) continue;
                if (c.IsSet(x, y) && c.Get(x, y) != OutlineInk)
                    c.Paint(x, y, Palette::Rune.Light().WithAlpha(static_cast<std::uint8_t>(70 - d * 6)));
                else if (!c.IsSet(x, y) && ((x + y + glow) % 5 == 0) && d > 5.0f)
                    c.Set(x, y, Palette::Rune.Shine().WithAlpha(150));
            }
    }
    return c;
}

PixelCanvas Bench() {
    PixelCanvas c(48, 30);
    c.GroundShadow(24.0f, 26.5f, 21.0f, 3.0f);
    PixelCanvas b(48, 30);
    // Legs, then the back rest and the seat seen a little from above.
    Post(b, 6, 17, 27, 3, Palette::DarkWood);
    Post(b, 39, 17, 27, 3, Palette::DarkWood);
    Post(b, 6, 4, 12, 3, Palette::DarkWood);
    Post(b, 39, 4, 12, 3, Palette::DarkWood);
    // The planks go on after the posts and hide their joints: the legs start at row 17, behind the
    // seat that covers rows 14 to 20.
    Plank(b, 3, 3, 42, 4, Palette::Wood, 3);
    Plank(b, 3, 8, 42, 4, Palette::Wood, 4);
    Plank(b, 3, 14, 42, 4, Palette::Wood, 5);
    Plank(b, 3, 18, 42, 3, Palette::Wood, 6);
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

PixelCanvas Bed() {
    PixelCanvas c(34, 50);
    c.GroundShadow(17.0f, 46.5f, 15.0f, 3.0f);
    PixelCanvas b(34, 50);
    Plank(b, 2, 2, 30, 8, Palette::DarkWood, 7); // headboard
    // The frame starts at row 8 and so covers the headboard's lowest two rows; sheet, pillow and
    // blanket are then stacked on it in that order.
    b.ShadeRect(3, 8, 28, 38, Palette::Wood);    // frame
    b.ShadeRect(5, 10, 24, 8, Palette::ClothCream);
    b.ShadeEllipse(17.0f, 13.5f, 9.0f, 3.5f, Palette::FurWhite); // pillow
    b.ShadeRect(4, 19, 26, 26, Palette::ClothBlue);              // blanket
    // Dots on every other row shift by two: 21 / 4 is 5, odd, so that row starts at x 8, while 25
    // / 4 is 6 and starts at 6.
    for (int y = 21; y < 44; y += 4)
        for (int x = 6; x < 29; x += 4)
            b.Set(x + ((y / 4) & 1) * 2, y, Palette::ClothBlue.Shine());
    // The blanket's top row is recoloured as the turned-down edge of the sheet.
    for (int x = 4; x < 30; ++x)
        b.Set(x, 19, Palette::ClothCream.Light());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

PixelCanvas Lamp(bool on) {
    PixelCanvas c(24, 56);
    c.GroundShadow(12.0f, 53.5f, 6.0f, 2.0f);
    PixelCanvas l(24, 56);
    Post(l, 11, 14, 52, 3, Palette::Metal);
    l.ShadeRect(8, 50, 9, 3, Palette::Metal);
    l.FillRect(9, 48, 7, 2, Palette::Metal.Dark());
    // The lantern: a cap, four panes and a foot.
    l.FillPolygon({{6.0f, 4.0f}, {12.5f, 0.5f}, {19.0f, 4.0f}}, Palette::Metal.Dark());
    l.ShadeRect(6, 4, 13, 2, Palette::Metal);
    const Ramp& pane = on ? Palette::Glow : Palette::Glass;
    l.ShadeRect(7, 6, 11, 9, pane);
    // Darkening comes before the bars are drawn, so an unlit lamp has dim panes but bars of the
    // same colour as a lit one.
    if (!on) l.Darken(7, 6, 11, 9, 90);
    l.FillRect(12, 6, 1, 9, Palette::Metal.Dark());
    l.FillRect(7, 10, 11, 1, Palette::Metal.Dark());
    l.ShadeRect(6, 15, 13, 2, Palette::Metal);
    if (on) l.FillRect(10, 8, 2, 2, Palette::Glow.Shine());
    l.Outline();
    c.Blit(l, 0, 0);
    if (on)
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                // The glow fills empty pixels within 11 of the lantern's middle, so it never tints
                // the lamp itself. Alpha runs from 110 down to about 11 at the rim and stays
                // positive.
                const float dx = static_cast<float>(x) - 12.5f, dy = static_cast<float>(y) - 10.0f;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < 11.0f && !c.IsSet(x, y))
                    c.Set(x, y, Palette::Glow.Light().WithAlpha(static_cast<std::uint8_t>(110 - d * 9)));
            }
    return c;
}

// The bell in its frame; `swing` -1 still, else a step of the swing.
PixelCanvas Bell(int swing) {
    PixelCanvas c(44, 56);
    c.GroundShadow(22.0f, 52.5f, 16.0f, 3.0f);
    PixelCanvas frame(44, 56);
    Post(frame, 5, 8, 52, 4, Palette::DarkWood);
    Post(frame, 35, 8, 52, 4, Palette::DarkWood);
    frame.FillPolygon({{1.0f, 8.0f}, {22.0f, 0.5f}, {43.0f, 8.0f}}, Palette::RoofRed.Base());
    frame.ShadeRect(1, 8, 42, 4, Palette::RoofRed);
    frame.Outline();
    c.Blit(frame, 0, 0);
    // The bell is kept apart from the frame so that it can turn alone and have its own outline
    // where it crosses the posts and beam.
    PixelCanvas bell(44, 56);
    bell.FillRect(21, 12, 2, 4, Palette::Metal.Dark());
    bell.FillPolygon(
        {{16.0f, 30.0f}, {17.5f, 18.0f}, {20.0f, 15.0f}, {24.0f, 15.0f}, {26.5f, 18.0f}, {28.0f, 30.0f}},
        Palette::Gold.Base());
    bell.FillRect(14, 30, 16, 3, Palette::Gold.Dark());
    for (int y = 16; y < 31; ++y) {
        bell.Paint(18, y, Palette::Gold.Light());
        bell.Paint(19, y, Palette::Gold.Shine());
        bell.Paint(26, y, Palette::Gold.Dark());
    }
    bell.FillRect(21, 33, 2, 2, Palette::Metal.Dark()); // the clapper
    // One full swing passes the middle twice, so frames 1 and 3 match the still bell. The list is
    // sized by BellSwingFrames: a larger count would add zero angles, a smaller one would not
    // compile.
    static constexpr int angles[BellSwingFrames] = {-16, 0, 16, 0};
    const int angle = swing < 0 ? 0 : angles[swing % BellSwingFrames];
    // The turn is about a point in the hanger at 22, 13, and the outline follows it so that the
    // line is drawn fresh round the tilted shape.
    PixelCanvas turned = angle == 0 ? bell : bell.Rotated(angle, 22.0f, 13.0f);
    turned.Outline();
    c.Blit(turned, 0, 0);
    return c;
}

PixelCanvas Balloon() {
    PixelCanvas c(56, 80);
    PixelCanvas b(56, 80);
    // Ropes first, the basket below them, the envelope over everything.
    b.Line(14, 40, 21, 64, Palette::Wood.Dark());
    b.Line(42, 40, 35, 64, Palette::Wood.Dark());
    b.ShadeRect(19, 63, 18, 13, Palette::Wood);
    for (int x = 21; x < 36; x += 3)
        b.FillRect(x, 65, 1, 10, Palette::Wood.Dark());
    PixelCanvas envelope(56, 80);
    envelope.ShadeEllipse(28.0f, 26.0f, 24.0f, 24.0f, Palette::ClothRed);
    envelope.FillPolygon({{10.0f, 38.0f}, {28.0f, 58.0f}, {46.0f, 38.0f}}, Palette::ClothRed.Dark());
    // Yellow gores down the middle and on the sides.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 56; ++x) {
            if (!envelope.IsSet(x, y)) continue;
            const float dx = static_cast<float>(x) - 28.0f;
            // Half the envelope's width as the gores see it: 24 down to row 26, then 0.7 less per
            // row, so 10 at row 46. This makes the stripes draw together towards the basket.
            const float spread = y < 26 ? 24.0f : 24.0f - static_cast<float>(y - 26) * 0.7f;
            // The lower limit of 1 matters at row 59, where the spread would be 0.9, and keeps the
            // divisor from ever nearing zero.
            const float u = dx / std::max(spread, 1.0f);
            // Here u is the place across the envelope from -1 to 1. At row 46, x 36 gives 8 / 10 =
            // 0.8, inside the right-hand gore.
            if ((u > -0.2f && u < 0.2f) || (u > 0.62f && u < 0.82f) || (u < -0.62f && u > -0.82f)) {
                const Ink under = envelope.Get(x, y);
                // The red shade already there is turned into its step, and the same step of yellow
                // replaces it, so the round shading carries on across the stripes. Unmatched
                // colours fall to step 0, which is why the outline must wait until after this
                // loop.
                const int step = under == Palette::ClothRed.Shine()   ? 4
                                 : under == Palette::ClothRed.Light() ? 3
                                 : under == Palette::ClothRed.Base()  ? 2
                                 : under == Palette::ClothRed.Dark()  ? 1
                                                                      : 0;
                envelope.Set(x, y, Palette::ClothYellow[step]);
            }
        }
    b.Outline();
    envelope.Outline();
    c.Blit(b, 0, 0);
    c.Blit(envelope, 0, 0);
    return c;
}

PixelCanvas BalloonPost() {
    PixelCanvas c(28, 44);
    c.GroundShadow(14.0f, 41.5f, 6.0f, 2.0f);
    PixelCanvas p(28, 44);
    Post(p, 12, 4, 41, 3, Palette::Wood);
    // A little striped pennant that tells where the balloon is called from.
    p.FillPolygon({{15.0f, 5.0f}, {26.0f, 9.0f}, {15.0f, 13.0f}}, Palette::ClothRed.Base());
    p.FillPolygon({{15.0f, 7.5f}, {21.0f, 9.0f}, {15.0f, 10.5f}}, Palette::ClothYellow.Light());
    // The knob is drawn last and caps the top of the post.
    p.ShadeEllipse(13.5f, 3.0f, 2.5f, 2.5f, Palette::Gold);
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

PixelCanvas Stall() {
    PixelCanvas c(68, 58);
    c.GroundShadow(34.0f, 54.5f, 30.0f, 3.5f);
    PixelCanvas s(68, 58);
    Post(s, 6, 14, 54, 3, Palette::DarkWood);
    Post(s, 59, 14, 54, 3, Palette::DarkWood);
    // The counter hides the middle of the posts, leaving their feet showing in rows 53 and 54.
    s.ShadeRect(4, 36, 60, 17, Palette::Wood);
    for (int x = 8; x < 62; x += 6)
        s.FillRect(x, 38, 1, 14, Palette::Wood.Dark());
    // Goods on the counter: apples, pumpkins, pears.
    for (int i = 0; i < 9; ++i) {
        // Nine fruits stand 6 apart, from x 10 to x 58, cycling through three colours.
        const float x = 10.0f + static_cast<float>(i) * 6.0f;
        const Ramp& fruit =
            i % 3 == 0 ? Palette::ClothRed : (i % 3 == 1 ? Palette::Autumn : Palette::ClothGreen);
        s.ShadeEllipse(x, 33.0f, 3.0f, 3.0f, fruit);
    }
    // The striped awning.
    for (int y = 4; y < 16; ++y)
        for (int x = 1 + (15 - y) / 3; x < 67 - (15 - y) / 3; ++x) {
            // Stripes are counted from the fixed column 1, not from the row's slanting start, so
            // they stay upright: columns 1 to 6 are red, 7 to 12 cream. The row itself widens from
            // 4 to 63 at the top to 1 to 66 at the bottom.
            const bool red = ((x - 1) / 6) % 2 == 0;
            const Ramp& cloth = red ? Palette::ClothRed : Palette::ClothCream;
            s.Set(x, y, y < 6 ? cloth.Light() : (y > 13 ? cloth.Dark() : cloth.Base()));
        }
    // The fringe hangs one pixel below the first half of each stripe, in that stripe's dark shade.
    for (int x = 1; x < 67; ++x)
        if (((x - 1) % 6) < 3)
            s.Set(x, 16, ((x - 1) / 6) % 2 == 0 ? Palette::ClothRed.Dark() : Palette::ClothCream.Dark());
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// A wooden arch where a path leaves the scene.
PixelCanvas GateArch() {
    PixelCanvas c(72, 64);
    // Two small shadows, one under each post, leave the path between them clear.
    c.GroundShadow(10.0f, 60.5f, 5.0f, 2.0f);
    c.GroundShadow(62.0f, 60.5f, 5.0f, 2.0f);
    PixelCanvas g(72, 64);
    Post(g, 7, 10, 60, 6, Palette::Wood);
    Post(g, 59, 10, 60, 6, Palette::Wood);
    Plank(g, 2, 9, 68, 5, Palette::DarkWood, 9);
    g.FillPolygon({{0.0f, 9.0f}, {8.0f, 2.0f}, {64.0f, 2.0f}, {72.0f, 9.0f}}, Palette::RoofRed.Base());
    for (int x = 2; x < 70; x += 5)
        g.Line(x, 9, x + 2, 3, Palette::RoofRed.Dark());
    g.FillRect(8, 2, 56, 1, Palette::RoofRed.Light());
    // Leaves climbing one post.
    for (int y = 24; y < 58; ++y)
        if (Hash8(y, 0, 4) < 150) g.Set(6 + (Hash8(y, 1, 4) % 3), y, Palette::Leaves[2 + (y & 1)]);
    g.Outline();
    c.Blit(g, 0, 0);
    return c;
}

PixelCanvas Doormat() {
    PixelCanvas c(28, 14);
    c.ShadeRect(1, 1, 26, 12, Palette::ClothRed);
    for (int x = 3; x < 25; x += 3)
        c.FillRect(x, 3, 1, 8, Palette::ClothYellow.Base());
    c.Outline();
    return c;
}

PixelCanvas Rug() {
    PixelCanvas c(64, 44);
    // Each ellipse covers the middle of the one before, so they must go from largest to smallest;
    // the cream survives as a ring about 3 pixels wide.
    c.ShadeEllipse(32.0f, 22.0f, 31.0f, 21.0f, Palette::ClothPurple);
    c.FillEllipse(32.0f, 22.0f, 24.0f, 15.0f, Palette::ClothCream.Base());
    c.FillEllipse(32.0f, 22.0f, 21.0f, 12.5f, Palette::ClothGreen.Base());
    c.FillEllipse(32.0f, 22.0f, 9.0f, 5.0f, Palette::ClothYellow.Base());
    c.Outline();
    return c;
}

PixelCanvas Table() {
    PixelCanvas c(44, 36);
    c.GroundShadow(22.0f, 32.5f, 19.0f, 3.0f);
    PixelCanvas t(44, 36);
    Post(t, 5, 16, 32, 3, Palette::DarkWood);
    Post(t, 36, 16, 32, 3, Palette::DarkWood);
    // The top covers rows 4 to 17 and so hides the upper ends of the legs, which start at row 16.
    t.ShadeRect(2, 4, 40, 14, Palette::Wood);
    for (int y = 8; y < 17; y += 4)
        t.FillRect(3, y, 38, 1, Palette::Wood.Dark());
    // A jug and a bowl of fruit on it.
    t.ShadeEllipse(13.0f, 6.0f, 4.0f, 4.5f, Palette::ClothBlue);
    t.ShadeEllipse(30.0f, 8.0f, 6.0f, 3.0f, Palette::Plaster);
    t.ShadeEllipse(28.0f, 5.5f, 2.0f, 2.0f, Palette::ClothRed);
    t.ShadeEllipse(32.0f, 5.5f, 2.0f, 2.0f, Palette::Autumn);
    t.Outline();
    c.Blit(t, 0, 0);
    return c;
}

PixelCanvas Shelf() {
    PixelCanvas c(44, 44);
    PixelCanvas s(44, 44);
    s.ShadeRect(2, 2, 40, 40, Palette::DarkWood);
    for (int row = 0; row < 3; ++row) {
        // Rows repeat every 13 pixels: 11 of dark recess and 2 of board.
        const int y = 4 + row * 13;
        s.FillRect(4, y, 36, 11, Palette::DarkWood.Deep());
        for (int i = 0; i < 9; ++i) {
            // Books are 7 to 10 high and stand on the board, so at least one dark row remains
            // above them in the 11-pixel recess.
            const int h = 7 + Hash8(i, row, 3) % 4;
            const Ramp* colours[] = {&Palette::ClothRed, &Palette::ClothBlue, &Palette::ClothGreen,
                                     &Palette::ClothYellow, &Palette::ClothPurple};
            s.ShadeRect(5 + i * 4, y + 11 - h, 3, h, *colours[Hash8(i, row, 8) % 5]);
        }
        s.FillRect(3, y + 11, 38, 2, Palette::Wood.Light());
    }
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

} // namespace

// The last argument is the pivot within the canvas. Upright props such as the sign and lamp have
// it at the foot, flat ones such as the rug at the centre. Variants of one prop share canvas size
// and pivot, so changing from Lamp.Off to Lamp.On or between bell frames does not shift the
// picture.
void AddPropArt(SpriteSheet& sheet) {
    sheet.Add("Sign", Sign(), {15.0f, 31.0f});
    sheet.Add("SaveStone.Unlit", SaveStone(-1), {17.0f, 40.0f});
    for (int i = 0; i < SaveStoneGlowFrames; ++i)
        sheet.Add("SaveStone.Lit." + std::to_string(i), SaveStone(i), {17.0f, 40.0f});
    sheet.Add("Bench", Bench(), {24.0f, 22.0f});
    sheet.Add("Bed", Bed(), {17.0f, 26.0f});
    sheet.Add("Lamp.Off", Lamp(false), {12.0f, 53.0f});
    sheet.Add("Lamp.On", Lamp(true), {12.0f, 53.0f});
    sheet.Add("Bell.Still", Bell(-1), {22.0f, 52.0f});
    for (int i = 0; i < BellSwingFrames; ++i)
        sheet.Add("Bell.Swing." + std::to_string(i), Bell(i), {22.0f, 52.0f});
    sheet.Add("Balloon", Balloon(), {28.0f, 76.0f});
    sheet.Add("BalloonPost", BalloonPost(), {14.0f, 41.0f});
    sheet.Add("Stall", Stall(), {34.0f, 54.0f});
    sheet.Add("Gate.Arch", GateArch(), {36.0f, 61.0f});
    sheet.Add("Doormat", Doormat(), {14.0f, 7.0f});
    sheet.Add("Rug", Rug(), {32.0f, 22.0f});
    sheet.Add("Table", Table(), {22.0f, 30.0f});
    sheet.Add("Shelf", Shelf(), {22.0f, 42.0f});
}

} // namespace content::art
