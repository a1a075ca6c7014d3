/*
 * Paints the item icons shape by shape in code and registers them in a sprite sheet under string
 * names. Each drawing starts from the blank square canvas of Icon, is painted from back to front
 * and ends in Done, which outlines it. Later shapes cover earlier ones, so the order of calls
 * inside a drawing decides what stays visible. Coordinates are canvas pixels with y growing
 * downward. The drawings share no state: AddItemArt builds them one after another and hands them
 * to the sheet with one common pivot.
 */
#include "content/art/ItemArt.h"
#include "content/art/ToolArt.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>
#include <vector>

namespace content::art {

namespace {

// Every icon has this one size, which is what lets AddItemArt use a single pivot for them all. The
// coordinates in the drawings are written for 24 pixels and do not scale with IconSize.
PixelCanvas Icon() {
    return PixelCanvas(IconSize, IconSize);
}

// The outline comes last so that it follows the finished silhouette; a shape painted after this
// call would not be taken into account. The canvas is taken by value and returned, so callers can
// write it as their last step.
PixelCanvas Done(PixelCanvas c) {
    c.Outline();
    return c;
}

PixelCanvas Wood() {
    PixelCanvas c = Icon();
    for (int i = 0; i < 2; ++i) {
        // The second log lies directly under the first, shifted two pixels right: the tops are 7
        // and 13 for a height of 6, the left edges 3 and 5.
        const int y = 7 + i * 6, x = 3 + i * 2;
        c.ShadeRect(x, y, 15, 6, Palette::Bark);
        // The cut end is centred on the log's right edge, at half its height, so it rounds off the
        // rectangle: (18, 10) for the first log.
        c.ShadeEllipse(static_cast<float>(x + 15), static_cast<float>(y) + 3.0f, 3.0f, 3.0f, Palette::Wood,
                       1);
        c.Set(x + 15, y + 3, Palette::Wood.Dark());
    }
    return Done(c);
}

PixelCanvas Stone() {
    PixelCanvas c = Icon();
    c.ShadeEllipse(12.0f, 13.0f, 9.0f, 7.0f, Palette::Stone);
    c.ShadeEllipse(9.0f, 10.0f, 4.5f, 3.5f, Palette::Stone, 1);
    c.Set(14, 15, Palette::Stone.Deep());
    c.Set(15, 14, Palette::Stone.Deep());
    return Done(c);
}

// Reuses the drawing of the tool as it is held, so a change to that drawing also changes the icon.
// It is turned about the grip and moved up one pixel, and only then outlined, together with the
// canvas it was copied to.
PixelCanvas Tool(HeldTool tool) {
    PixelCanvas c = Icon();
    const PixelCanvas drawn = DrawHeldTool(tool).Rotated(40, ToolGrip, ToolGrip);
    c.Blit(drawn, 0, -1);
    return Done(c);
}

PixelCanvas Berries() {
    PixelCanvas c = Icon();
    // The leaf goes first, so that the berries cover the parts of it they overlap.
    c.FillPolygon({{12.0f, 3.0f}, {18.0f, 4.0f}, {13.0f, 8.0f}}, Palette::Leaves.Light());
    const float spots[4][2] = {{8.0f, 12.0f}, {15.0f, 11.0f}, {11.0f, 17.0f}, {17.0f, 17.0f}};
    for (const auto& s : spots)
        c.ShadeEllipse(s[0], s[1], 3.6f, 3.6f, Palette::Berry);
    return Done(c);
}

PixelCanvas MagnifyingGlass() {
    PixelCanvas c = Icon();
    c.ThickLine(14.0f, 14.0f, 21.0f, 21.0f, 3.0f, Palette::Wood.Base());
    // A full gold disc with a smaller glass disc over it makes the rim: radii 8 and 6 leave a ring
    // two pixels wide. The handle is already there, so the disc hides its upper end.
    c.FillEllipse(10.0f, 10.0f, 8.0f, 8.0f, Palette::Gold.Base());
    c.ShadeEllipse(10.0f, 10.0f, 6.0f, 6.0f, Palette::Glass, 1);
    c.Set(7, 7, Palette::Glass.Shine());
    c.Set(8, 7, Palette::Glass.Shine());
    return Done(c);
}

PixelCanvas TowerTicket() {
    PixelCanvas c = Icon();
    c.ShadeRect(2, 5, 20, 14, Palette::Paper);
    // Dots on every second row, from 7 to 17, make the tear line between the stub and the rest of
    // the ticket.
    for (int y = 7; y < 18; y += 2)
        c.Set(7, y, Palette::Paper.Dark());
    // A little tower on it.
    c.FillRect(13, 9, 4, 8, Palette::Stone.Base());
    c.FillPolygon({{12.0f, 9.0f}, {15.0f, 5.5f}, {18.0f, 9.0f}}, Palette::RoofBlue.Base());
    c.Set(14, 12, Palette::Glow.Base());
    return Done(c);
}

PixelCanvas GoldenGlass() {
    PixelCanvas c = Icon();
    c.ThickLine(14.0f, 14.0f, 21.0f, 21.0f, 3.2f, Palette::Gold.Dark());
    c.Line(15, 14, 21, 20, Palette::Gold.Light());
    // Same centre and lens radius as in MagnifyingGlass, but the rim is half a pixel wider and the
    // lens glows instead of being glass.
    c.ShadeEllipse(10.0f, 10.0f, 8.5f, 8.5f, Palette::Gold, 1);
    c.ShadeEllipse(10.0f, 10.0f, 6.0f, 6.0f, Palette::Glow, 1);
    c.Set(7, 7, Palette::Glow.Shine());
    c.Set(8, 6, Palette::Glow.Shine());
    // A sparkle, so it is not taken for the plain glass.
    c.Set(20, 3, Palette::Glow.Shine());
    c.Set(19, 3, Palette::Glow.Light());
    c.Set(21, 3, Palette::Glow.Light());
    c.Set(20, 2, Palette::Glow.Light());
    c.Set(20, 4, Palette::Glow.Light());
    return Done(c);
}

PixelCanvas Mirror() {
    PixelCanvas c = Icon();
    // The handle starts at y 14, inside the gold disc that reaches down to 17, so that disc and
    // handle join without a gap.
    c.ThickLine(12.0f, 14.0f, 12.0f, 22.0f, 3.0f, Palette::ClothPurple.Base());
    c.FillEllipse(12.0f, 9.0f, 7.5f, 8.0f, Palette::Gold.Base());
    c.ShadeEllipse(12.0f, 9.0f, 5.5f, 6.0f, Palette::Glass, 1);
    c.Set(10, 6, Palette::Glass.Shine());
    c.Set(10, 7, Palette::Glass.Shine());
    return Done(c);
}

// The key to Zad's house: a brass ring, its shaft and two teeth.
PixelCanvas HouseKey() {
    PixelCanvas c = Icon();
    c.ThickLine(10.0f, 12.0f, 21.0f, 12.0f, 2.6f, Palette::Gold.Base());
    c.FillRect(16, 13, 2, 4, Palette::Gold.Base());
    c.FillRect(19, 13, 2, 3, Palette::Gold.Base());
    c.FillEllipse(7.0f, 12.0f, 5.0f, 5.0f, Palette::Gold.Base());
    // Clears a block of four by four pixels except its corners, which rounds the hole. The two
    // bracketed tests count as 0 or 1 each: at (5, 10) they add up to 2 and the gold stays, at (6,
    // 10) they give 1 and the pixel is emptied. It has to follow the filled ring, which would
    // otherwise paint the hole over.
    for (int y = 10; y <= 13; ++y) // the ring's hole
        for (int x = 5; x <= 8; ++x)
            if ((x == 5 || x == 8) + (y == 10 || y == 13) < 2) c.Set(x, y, Ink{});
    c.Line(4, 9, 6, 8, Palette::Gold.Shine());
    c.Line(11, 11, 20, 11, Palette::Gold.Light());
    return Done(c);
}

// Swaps one ramp for another wherever its inks were drawn, to make a variant of a drawing.
PixelCanvas Recoloured(PixelCanvas c, const Ramp& from, const Ramp& to) {
    // Inks are compared for exact equality, and any other ink is left as it is. The inner loop
    // goes on after a match, so an ink just written is still compared with the later steps of the
    // old ramp; the two ramps must not overlap there. Since the canvas is a copy, the caller's
    // drawing is unchanged.
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            for (int i = 0; i < 5; ++i)
                if (c.Get(x, y) == from[i]) c.Set(x, y, to[i]);
    return c;
}

PixelCanvas StrongPickaxe() {
    PixelCanvas c = Icon();
    // The inks are swapped on the tool as drawn, before it is turned. Turn and offset are those of
    // Tool, so this icon lines up with the ordinary pickaxe.
    const PixelCanvas drawn = Recoloured(DrawHeldTool(HeldTool::Pickaxe), Palette::Metal, Palette::Rune)
                                  .Rotated(40, ToolGrip, ToolGrip);
    c.Blit(drawn, 0, -1);
    return Done(c);
}

PixelCanvas Stool() {
    PixelCanvas c = Icon();
    c.ThickLine(7.0f, 11.0f, 5.0f, 21.0f, 2.0f, Palette::Wood.Dark());
    c.ThickLine(17.0f, 11.0f, 19.0f, 21.0f, 2.0f, Palette::Wood.Dark());
    c.ThickLine(12.0f, 12.0f, 12.0f, 20.0f, 2.0f, Palette::Wood.Base());
    c.FillRect(7, 16, 11, 1, Palette::Wood.Deep());
    // The seat is painted after the legs and the rung, hiding the tops of the legs, which start at
    // y 11 and 12 while the seat reaches down to 12.5.
    c.ShadeEllipse(12.0f, 9.0f, 8.5f, 3.5f, Palette::Wood, 1);
    c.Line(6, 8, 10, 7, Palette::Wood.Shine());
    return Done(c);
}

PixelCanvas Ukulele() {
    PixelCanvas c = Icon();
    // Neck to the upper right, body to the lower left.
    c.ThickLine(11.0f, 13.0f, 19.5f, 4.5f, 2.2f, Palette::DarkWood.Base());
    c.FillPolygon({{18.0f, 2.0f}, {22.0f, 1.5f}, {22.5f, 5.0f}, {20.0f, 6.0f}}, Palette::DarkWood.Dark());
    // Two overlapping discs, the lower one larger, give the body its waist. They cover the foot of
    // the neck, and the sound hole then sits where they meet.
    c.ShadeEllipse(9.5f, 12.5f, 4.0f, 4.0f, Palette::Wood);
    c.ShadeEllipse(6.5f, 17.0f, 5.0f, 5.0f, Palette::Wood);
    c.FillEllipse(8.0f, 15.0f, 1.6f, 1.6f, Palette::DarkWood.Deep());
    c.Line(5, 19, 7, 19, Palette::DarkWood.Dark());
    // The strings come last because they run over the body, the hole, the neck and the head; the
    // lowered alpha keeps them faint.
    c.Line(8, 14, 19, 3, Palette::Paper.Light().WithAlpha(160));
    return Done(c);
}

PixelCanvas Bongos() {
    PixelCanvas c = Icon();
    // Two drums joined at the middle, the left one bigger; each narrows to its foot.
    const float drums[2][3] = {{7.0f, 7.0f, 5.5f}, {17.0f, 9.0f, 4.5f}};
    // Each row holds the centre x, the y of the top and the radius. The first drum spans x 1.5 to
    // 12.5 and the second 12.5 to 21.5, so they touch; a change to one centre or radius has to be
    // matched in the other.
    for (const auto& d : drums) {
        const float x = d[0], top = d[1], r = d[2];
        c.FillPolygon({{x - r, top}, {x + r, top}, {x + r - 1.5f, top + 12.0f}, {x - r + 1.5f, top + 12.0f}},
                      Palette::Wood.Base());
        // The casts cut off fractions, so edges at half pixels move to the left: 7 - 5.5 = 1.5
        // becomes column 1.
        c.Line(static_cast<int>(x - r), static_cast<int>(top), static_cast<int>(x - r + 1.5f),
               static_cast<int>(top + 11.0f), Palette::Wood.Light());
        c.Line(static_cast<int>(x + r - 1.0f), static_cast<int>(top), static_cast<int>(x + r - 2.0f),
               static_cast<int>(top + 11.0f), Palette::Wood.Dark());
        c.FillRect(static_cast<int>(x - r + 1.0f), static_cast<int>(top + 5.0f),
                   static_cast<int>(2.0f * r - 1.0f), 1, Palette::Gold.Base());
        // The skin is painted after the body and the side lines, to cover the straight top edge
        // with an oval.
        c.ShadeEllipse(x, top, r, 2.0f, Palette::ClothCream, 1);
    }
    c.FillRect(11, 12, 3, 2, Palette::Metal.Base());
    return Done(c);
}

PixelCanvas Melodica() {
    PixelCanvas c = Icon();
    c.ShadeRect(2, 9, 20, 8, Palette::ClothGreen);
    for (int x = 4; x < 20; x += 2) {
        c.FillRect(x, 11, 1, 4, Palette::ClothCream.Shine());
        // Dark keys fall between the light ones in groups, with gaps as on a keyboard. For x = 4
        // to 18, x / 2 runs from 2 to 9, and 3, 6 and 9 are skipped, which leaves dark keys at
        // columns 5, 9, 11, 15 and 17.
        if ((x / 2) % 3 != 0) c.Set(x + 1, 11, Palette::Night.Base());
    }
    c.ThickLine(2.0f, 12.0f, 0.5f, 4.0f, 1.5f, Palette::Glass.Light());
    c.ShadeEllipse(1.5f, 3.5f, 1.5f, 1.5f, Palette::Stone, 1);
    return Done(c);
}

PixelCanvas Flute() {
    PixelCanvas c = Icon();
    c.ThickLine(3.0f, 20.0f, 21.0f, 3.0f, 3.0f, Palette::Metal.Light());
    c.Line(3, 19, 20, 3, Palette::Metal.Shine());
    c.Line(4, 21, 22, 4, Palette::Metal.Dark());
    // The finger holes climb along the slanted tube, two pixels right and two up each time, from
    // (9, 14) to (17, 6).
    for (int i = 0; i < 5; ++i)
        c.Set(9 + i * 2, 14 - i * 2, Palette::Metal.Deep());
    c.Set(18, 6, Palette::Metal.Deep());
    return Done(c);
}

PixelCanvas Saxophone() {
    PixelCanvas c = Icon();
    // Three strokes that share their end points form the bent tube, and it thickens from 3 to 4
    // pixels towards the bell. Moving one end point means moving its partner in the next stroke.
    c.ThickLine(14.0f, 2.0f, 14.0f, 15.0f, 3.0f, Palette::Gold.Base());
    c.ThickLine(14.0f, 15.0f, 9.0f, 19.0f, 3.5f, Palette::Gold.Base());
    c.ThickLine(9.0f, 19.0f, 6.0f, 14.0f, 4.0f, Palette::Gold.Base());
    c.ShadeEllipse(6.0f, 13.0f, 3.5f, 2.0f, Palette::Gold, 1);
    c.FillEllipse(6.0f, 13.0f, 2.0f, 1.0f, Palette::Gold.Deep());
    c.ThickLine(14.0f, 2.0f, 18.0f, 1.0f, 1.5f, Palette::Night.Light());
    for (int y = 5; y < 14; y += 3)
        c.Set(13, y, Palette::Gold.Shine());
    c.Line(15, 4, 15, 13, Palette::Gold.Dark());
    return Done(c);
}

PixelCanvas Camera() {
    PixelCanvas c = Icon();
    c.ShadeRect(2, 7, 20, 13, Palette::Night);
    c.FillRect(4, 5, 5, 3, Palette::Night.Light());
    c.FillRect(17, 8, 3, 2, Palette::ClothRed.Light());
    // The metal disc is two pixels larger in radius than the glass, which leaves a ring around the
    // lens.
    c.ShadeEllipse(12.0f, 13.5f, 5.0f, 5.0f, Palette::Metal);
    c.ShadeEllipse(12.0f, 13.5f, 3.0f, 3.0f, Palette::Glass);
    c.Set(11, 12, Palette::Glass.Shine());
    return Done(c);
}

// One drawing serves all the rods; only the ramp of the pole and the ink of the reel vary, while
// grip, line and hook stay the same.
PixelCanvas FishingRod(const Ramp& pole, Ink reel) {
    PixelCanvas c = Icon();
    c.ThickLine(3.0f, 21.0f, 20.0f, 2.5f, 1.8f, pole.Base());
    c.Line(4, 21, 20, 3, pole.Light());
    // The grip lies over the lower end of the pole and must therefore follow it.
    c.ThickLine(2.5f, 21.5f, 6.0f, 17.5f, 2.8f, Palette::Night.Light());
    c.FillEllipse(7.5f, 18.5f, 1.8f, 1.8f, reel);
    // The line hangs from the tip to the hook.
    c.Line(20, 3, 21, 13, Palette::Paper.Shine().WithAlpha(200));
    c.Line(21, 13, 21, 15, Palette::Metal.Light());
    c.Set(20, 16, Palette::Metal.Light());
    c.Set(19, 15, Palette::Metal.Light());
    return Done(c);
}

PixelCanvas Coins() {
    PixelCanvas c = Icon();
    // The stack is built from the bottom up, at y 19, 16.5, 14, 11.5 and 9, so that each coin
    // covers part of the one below. The dark oval one pixel lower shows as the coin's edge.
    for (int i = 0; i < 5; ++i) {
        const float y = 19.0f - static_cast<float>(i) * 2.5f;
        c.FillEllipse(9.0f, y + 1.0f, 6.0f, 2.5f, Palette::Gold.Dark());
        c.ShadeEllipse(9.0f, y, 6.0f, 2.5f, Palette::Gold, 1);
    }
    // The upright coin reaches left to x 12 and the stack right to 15, so it has to be painted
    // later to stand in front.
    c.ShadeEllipse(17.0f, 15.0f, 5.0f, 5.5f, Palette::Gold);
    c.FillEllipse(17.0f, 15.0f, 3.0f, 3.5f, Palette::Gold.Dark());
    c.ShadeEllipse(17.0f, 15.0f, 2.5f, 3.0f, Palette::Gold, 1);
    return Done(c);
}

PixelCanvas Letter() {
    PixelCanvas c = Icon();
    c.ShadeRect(2, 6, 20, 13, Palette::Paper);
    c.Line(3, 7, 12, 13, Palette::Paper.Dark());
    c.Line(20, 7, 12, 13, Palette::Paper.Dark());
    // The seal sits on (12, 13), where both fold lines end, and hides their meeting point.
    c.ShadeEllipse(12.0f, 13.0f, 2.6f, 2.6f, Palette::ClothRed);
    return Done(c);
}

PixelCanvas ForestBridge() {
    PixelCanvas c = Icon();
    // Planks along an arch, with a post and a rope rail at each end.
    for (int x = 2; x < 22; x += 2) {
        // The added 1 takes the middle of the two-pixel plank, so that both halves of the arch
        // match. The square makes the ends sink: at x = 2, t is -0.9 and y is 11 + 4 = 15; at x =
        // 10, t is -0.1 and y stays 11.
        const float t = (static_cast<float>(x) + 1.0f - 12.0f) / 10.0f;
        const int y = 11 + static_cast<int>(5.0f * t * t);
        c.ShadeRect(x, y, 2, 4, Palette::Planks);
    }
    c.FillRect(2, 9, 2, 12, Palette::Bark.Dark());
    c.FillRect(20, 9, 2, 12, Palette::Bark.Dark());
    for (int x = 3; x < 21; ++x) {
        // The rope sags the other way round from a hanging one, following the arch: it is highest
        // at x = 12, on row 6, and at x = 3, where t is -1, it comes down to row 9, the top of the
        // post.
        const float t = (static_cast<float>(x) - 12.0f) / 9.0f;
        c.Set(x, 6 + static_cast<int>(3.0f * t * t), Palette::Sand.Light());
    }
    c.Set(2, 8, Palette::Bark.Light());
    c.Set(21, 8, Palette::Bark.Light());
    return Done(c);
}

PixelCanvas AncientCoin() {
    PixelCanvas c = Icon();
    // Worn bronze with a square hole, as the oldest coins were cast.
    const Ramp bronze = Ramp::Of(0x3a2614, 0x6a4420, 0x9a6a30, 0xc4944a, 0xe8c27a);
    c.ShadeEllipse(12.0f, 12.0f, 9.0f, 9.0f, bronze);
    // The darker disc between the two bronze ones shows as a thin groove, from radius 6.2 to 7,
    // that sets the rim apart.
    c.FillEllipse(12.0f, 12.0f, 7.0f, 7.0f, bronze.Dark());
    c.ShadeEllipse(12.0f, 12.0f, 6.2f, 6.2f, bronze, 1);
    // This hole is painted in a dark ink and not emptied, unlike the one in HouseKey.
    c.FillRect(10, 10, 4, 4, Palette::Night.Deep());
    c.Set(12, 6, bronze.Deep());
    c.Set(12, 17, bronze.Deep());
    c.Set(6, 12, bronze.Deep());
    c.Set(17, 12, bronze.Deep());
    c.FillRect(15, 15, 2, 1, Palette::Teal.Base()); // a spot of verdigris
    return Done(c);
}

PixelCanvas Crown() {
    PixelCanvas c = Icon();
    c.FillPolygon({{3.0f, 8.0f},
                   {8.0f, 13.0f},
                   {12.0f, 5.0f},
                   {16.0f, 13.0f},
                   {21.0f, 8.0f},
                   {20.0f, 19.0f},
                   {4.0f, 19.0f}},
                  Palette::Gold.Base());
    c.ShadeRect(4, 16, 16, 4, Palette::Gold);
    c.ShadeEllipse(12.0f, 17.5f, 1.8f, 1.5f, Palette::ClothRed, 1);
    c.ShadeEllipse(7.0f, 17.5f, 1.4f, 1.4f, Palette::ClothBlue, 1);
    c.ShadeEllipse(17.0f, 17.5f, 1.4f, 1.4f, Palette::ClothGreen, 1);
    // A bead for each tip of the outline above: the middle tip is at y 5, the outer ones at 8. The
    // float comparison is exact because both sides are the same literal.
    for (const float x : {3.0f, 12.0f, 21.0f})
        c.FillEllipse(x, x == 12.0f ? 5.0f : 8.0f, 1.3f, 1.3f, Palette::Gold.Shine());
    return Done(c);
}
PixelCanvas SilverGear() {
    PixelCanvas c = Icon();
    for (int k = 0; k < 8; ++k) {
        // Eight teeth, 45 degrees apart. They reach 8.2 + 1.8 = 10 pixels from the centre, so they
        // stay between 2 and 22. The disc painted next covers their inner parts and leaves only
        // the bumps.
        const float a = static_cast<float>(k) * 3.14159265f / 4.0f;
        const float x = 12.0f + 8.2f * std::cos(a);
        const float y = 12.0f + 8.2f * std::sin(a);
        c.FillEllipse(x, y, 1.8f, 1.8f, Palette::Metal.Base());
    }
    c.ShadeEllipse(12.0f, 12.0f, 7.5f, 7.5f, Palette::Metal);
    c.ShadeEllipse(12.0f, 12.0f, 4.0f, 4.0f, Palette::Metal, 1);
    c.FillEllipse(12.0f, 12.0f, 1.8f, 1.8f, Palette::Night.Deep());
    c.Set(9, 8, Palette::Metal.Shine());
    return Done(c);
}

PixelCanvas SeaStar() {
    PixelCanvas c = Icon();
    std::vector<Point> points;
    for (int k = 0; k < 10; ++k) {
        // Ten corners, 36 degrees apart, lie in turn on an outer and an inner circle, which gives
        // five arms. The start at minus a quarter turn puts the first one straight up: k = 0 gives
        // (12, 2), as y grows downward.
        const float a = -3.14159265f / 2.0f + static_cast<float>(k) * 3.14159265f / 5.0f;
        const float r = k % 2 == 0 ? 10.5f : 4.4f;
        points.push_back({12.0f + r * std::cos(a), 12.5f + r * std::sin(a)});
    }
    c.FillPolygon(points, Palette::Autumn.Base());
    c.ShadeEllipse(12.0f, 12.5f, 3.6f, 3.6f, Palette::Autumn, 1);
    for (const Point& p : {Point{12.0f, 6.0f}, Point{7.0f, 11.0f}, Point{17.0f, 11.0f}})
        c.FillEllipse(p.x, p.y, 0.7f, 0.7f, Palette::Autumn.Shine());
    return Done(c);
}

PixelCanvas GildedQuill() {
    PixelCanvas c = Icon();
    c.FillPolygon({{19.0f, 2.0f}, {22.0f, 4.0f}, {14.0f, 15.0f}, {8.0f, 17.0f}, {11.0f, 11.0f}},
                  Palette::Paper.Light());
    // The same feather without its corner at (22, 4), so a lighter strip remains along that side.
    c.FillPolygon({{19.0f, 2.0f}, {14.0f, 15.0f}, {8.0f, 17.0f}, {11.0f, 11.0f}}, Palette::Paper.Base());
    c.Line(20, 3, 8, 17, Palette::Paper.Dark());
    c.Line(8, 17, 4, 22, Palette::Gold.Base());
    c.Line(7, 17, 3, 21, Palette::Gold.Shine());
    return Done(c);
}

PixelCanvas GlassPrism() {
    PixelCanvas c = Icon();
    c.FillPolygon({{12.0f, 2.5f}, {21.5f, 20.0f}, {2.5f, 20.0f}}, Palette::Glass.Base());
    // Only the left half is painted again, so the edge at x = 12 divides a lit face from a darker
    // one.
    c.FillPolygon({{12.0f, 2.5f}, {12.0f, 20.0f}, {2.5f, 20.0f}}, Palette::Glass.Light());
    c.Line(12, 4, 12, 19, Palette::Glass.Shine());
    // The light it splits, out of its foot.
    c.FillRect(14, 20, 2, 2, Palette::ClothRed.Light());
    c.FillRect(16, 20, 2, 2, Palette::ClothYellow.Light());
    c.FillRect(18, 20, 2, 2, Palette::ClothBlue.Light());
    return Done(c);
}

PixelCanvas Apple() {
    PixelCanvas c = Icon();
    // Two ovals set six pixels apart overlap in the middle and leave a dip at the top, where the
    // stem starts.
    c.ShadeEllipse(9.0f, 14.0f, 6.0f, 6.5f, Palette::ClothRed);
    c.ShadeEllipse(15.0f, 14.0f, 6.0f, 6.5f, Palette::ClothRed);
    c.FillEllipse(10.0f, 11.0f, 1.5f, 2.0f, Palette::ClothRed.Shine());
    c.ThickLine(12.0f, 8.0f, 13.0f, 3.0f, 1.5f, Palette::Wood.Dark());
    c.FillPolygon({{13.0f, 5.0f}, {19.0f, 3.0f}, {16.0f, 7.0f}}, Palette::Leaves.Light());
    return Done(c);
}

// A wicker basket for what the hero throws away.
PixelCanvas TrashBin() {
    PixelCanvas c = Icon();
    c.ShadeRect(4, 8, 16, 14, Palette::Planks);
    for (int y = 10; y < 22; y += 3)
        c.FillRect(4, y, 16, 1, Palette::Planks.Dark());
    for (int x = 7; x < 20; x += 4)
        c.FillRect(x, 8, 1, 14, Palette::Planks.Dark());
    // The rim overhangs the basket by one pixel on each side and is painted last, over the upper
    // ends of the weave.
    c.ShadeRect(3, 6, 18, 3, Palette::Wood);
    return Done(c);
}

PixelCanvas Rose() {
    PixelCanvas c = Icon();
    c.ThickLine(12.0f, 12.0f, 12.0f, 22.0f, 1.5f, Palette::Leaves.Base());
    c.FillPolygon({{12.0f, 17.0f}, {17.0f, 15.0f}, {14.0f, 19.0f}}, Palette::Leaves.Light());
    c.ShadeEllipse(12.0f, 9.0f, 6.0f, 5.5f, Palette::Berry);
    c.ShadeEllipse(12.0f, 8.5f, 3.0f, 2.5f, Palette::ClothRed, 1);
    return Done(c);
}

PixelCanvas StrawHat() {
    PixelCanvas c = Icon();
    c.ShadeEllipse(12.0f, 15.0f, 10.5f, 4.0f, Palette::ClothYellow);
    // The crown is painted over the brim, and the red band then covers the lower part of the
    // crown.
    c.ShadeEllipse(12.0f, 10.0f, 5.5f, 5.0f, Palette::ClothYellow, 1);
    c.FillRect(7, 12, 11, 2, Palette::ClothRed.Base());
    return Done(c);
}
} // namespace

void AddItemArt(SpriteSheet& sheet) {
    // The middle of the canvas, (12, 12), is the pivot of every icon here. Names are plain
    // strings, so code that looks a sprite up has to spell them exactly as below.
    const Point centre{IconSize / 2.0f, IconSize / 2.0f};
    sheet.Add("Item.Wood", Wood(), centre);
    sheet.Add("Item.Stone", Stone(), centre);
    sheet.Add("Item.Axe", Tool(HeldTool::Axe), centre);
    sheet.Add("Item.Pickaxe", Tool(HeldTool::Pickaxe), centre);
    sheet.Add("Item.Shovel", Tool(HeldTool::Shovel), centre);
    sheet.Add("Item.WateringCan", Tool(HeldTool::WateringCan), centre);
    sheet.Add("Item.Berries", Berries(), centre);
    sheet.Add("Item.Rose", Rose(), centre);
    sheet.Add("Item.StrawHat", StrawHat(), centre);
    sheet.Add("Item.MagnifyingGlass", MagnifyingGlass(), centre);
    sheet.Add("Item.TowerTicket", TowerTicket(), centre);
    sheet.Add("Item.GoldenGlass", GoldenGlass(), centre);
    sheet.Add("Item.Mirror", Mirror(), centre);
    sheet.Add("Item.HouseKey", HouseKey(), centre);
    sheet.Add("Item.StrongPickaxe", StrongPickaxe(), centre);
    sheet.Add("Item.Stool", Stool(), centre);
    sheet.Add("Item.Ukulele", Ukulele(), centre);
    sheet.Add("Item.Bongos", Bongos(), centre);
    sheet.Add("Item.Melodica", Melodica(), centre);
    sheet.Add("Item.Flute", Flute(), centre);
    sheet.Add("Item.Saxophone", Saxophone(), centre);
    sheet.Add("Item.Camera", Camera(), centre);
    sheet.Add("Item.FishingRod.Basic", FishingRod(Palette::Sand, Palette::Wood.Base()), centre);
    sheet.Add("Item.FishingRod", FishingRod(Palette::Wood, Palette::Metal.Base()), centre);
    sheet.Add("Item.FishingRod.Pro", FishingRod(Palette::ClothBlue, Palette::Gold.Base()), centre);
    sheet.Add("Item.Coins", Coins(), centre);
    sheet.Add("Item.Apple", Apple(), centre);
    // Same size and pivot as the items, but filed under "Prop.", so a lookup by the "Item." prefix
    // does not find it.
    sheet.Add("Prop.TrashBin", TrashBin(), centre);
    sheet.Add("Item.Letter", Letter(), centre);
    sheet.Add("Item.ForestBridge", ForestBridge(), centre);
    sheet.Add("Item.AncientCoin", AncientCoin(), centre);
    sheet.Add("Item.Crown", Crown(), centre);
    sheet.Add("Item.SilverGear", SilverGear(), centre);
    sheet.Add("Item.SeaStar", SeaStar(), centre);
    sheet.Add("Item.GildedQuill", GildedQuill(), centre);
    sheet.Add("Item.GlassPrism", GlassPrism(), centre);
}

} // namespace content::art
