/*
 * Paints plants and rocks pixel by pixel and hands each picture to the sprite sheet with a name
 * and a pivot. A tree, stump, rock or bush starts as a ground shadow on the final canvas; its
 * parts are painted on canvases of their own, outlined there and blitted on top, so the outline
 * follows the part and not the shadow. The irregular details come from Hash8, fed with positions
 * or indices and a fixed seed, so painting twice with the same arguments gives the same picture.
 * The states of one object rely on that to match each other.
 */
#include "content/art/NatureArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace content::art {

namespace {

// One clump of leaves: the centre and radii of an ellipse in canvas pixels. Clumps are painted in
// list order, so a later one covers an earlier one.
struct Blob {
    float x, y, rx, ry;
};

// Foliage: shaded clumps laid back to front, then leaf texture: dark nicks and light flecks.
PixelCanvas Foliage(int w, int h, const std::vector<Blob>& blobs, const Ramp& ramp, std::uint32_t seed) {
    PixelCanvas crown(w, h);
    for (const Blob& b : blobs)
        crown.ShadeEllipse(b.x, b.y, b.rx, b.ry, ramp);
    // Each clump's lower rim darkens the clump behind it, which reads as depth.
    for (const Blob& b : blobs)
        for (int x = static_cast<int>(b.x - b.rx) + 1; x < static_cast<int>(b.x + b.rx); ++x) {
            // The column's distance from the centre, as a fraction of the radius, gives the
            // ellipse's lower edge, and y is the row just under it. For the oak's first clump {32,
            // 34, 27, 18}, column 32 gives an edge just short of 52, so row 52 is darkened, inside
            // the last clump, which reaches down to 53.
            const float dx = (static_cast<float>(x) + 0.5f - b.x) / b.rx;
            const float edge = b.y + b.ry * std::sqrt(std::max(0.0f, 1.0f - dx * dx));
            const int y = static_cast<int>(edge) + 1;
            // Rows outside the crown are skipped, so the rim never widens the silhouette. This
            // pass waits until all clumps are laid, or later clumps would cover the rims.
            if (crown.IsSet(x, y)) crown.Paint(x, y, ramp.Deep());
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!crown.IsSet(x, y)) continue;
            const int n = Hash8(x, y, seed);
            const Ink here = crown.Get(x, y);
            // Highlights are spared the dark nicks, and light flecks land only on the two middle
            // tones, so the deep rims and shaded parts don't sparkle.
            if (n < 18 && here != ramp.Shine())
                crown.Set(x, y, ramp.Dark());
            else if (n > 244 && (here == ramp.Light() || here == ramp.Base()))
                crown.Set(x, y, ramp.Shine());
        }
    return crown;
}

// Paints rows top to bottom inclusive, 2 * half pixels wide from cx - half. The oak's trunk (cx
// 32, halfWidth 4) covers columns 28 to 35, and on its last row, 79, a flare of 3 widens that to
// 25 to 38.
PixelCanvas Trunk(int w, int h, int cx, int top, int bottom, int halfWidth) {
    PixelCanvas trunk(w, h);
    for (int y = top; y <= bottom; ++y) {
        // Roots flare out over the last rows.
        const int flare = y > bottom - 3 ? (y - (bottom - 3)) : 0;
        const int half = halfWidth + flare;
        for (int x = cx - half; x < cx + half; ++x) {
            // The first column is lit and the last two are dark. Between them the grain is dark
            // where x and y / 3 leave the same remainder by 8: column 30 on rows 42 to 44, column
            // 31 on rows 45 to 47, a slanting streak.
            const int i = x - (cx - half);
            Ink ink = Palette::Bark.Base();
            if (i == 0)
                ink = Palette::Bark.Light();
            else if (i >= 2 * half - 2)
                ink = Palette::Bark.Dark();
            else if (((x * 7 + y / 3) & 7) == 0)
                ink = Palette::Bark.Dark();
            trunk.Set(x, y, ink);
        }
    }
    return trunk;
}

constexpr int OakW = 64, OakH = 84;
// The foot, one row below the trunk's last row, 79. The standing, worked and falling oaks share it
// as their pivot, so swapping them keeps the foot in place.
constexpr Point OakBase{32.0f, 80.0f};

PixelCanvas Oak(const Ramp& leaves, bool worked, std::uint32_t seed) {
    PixelCanvas tree(OakW, OakH);
    tree.GroundShadow(32.0f, 79.5f, 18.0f, 4.5f);
    // The trunk starts at row 42, well inside the crown, whose lowest clump reaches 53; the crown
    // is blitted later and hides the trunk's top.
    PixelCanvas trunk = Trunk(OakW, OakH, 32, 42, 79, 4);
    if (worked) {
        // The axe's notch: pale wood in the bark.
        trunk.FillPolygon({{34.0f, 66.0f}, {37.0f, 68.0f}, {34.0f, 71.0f}}, Palette::Wood.Shine());
        trunk.Set(34, 68, Palette::Wood.Light());
    }
    trunk.Outline();
    tree.Blit(trunk, 0, 0);
    std::vector<Blob> blobs = {{32.0f, 34.0f, 27.0f, 18.0f}, {17.0f, 40.0f, 13.0f, 11.0f},
                               {47.0f, 40.0f, 13.0f, 11.0f}, {22.0f, 22.0f, 14.0f, 12.0f},
                               {42.0f, 22.0f, 14.0f, 12.0f}, {32.0f, 14.0f, 13.0f, 11.0f},
                               {32.0f, 44.0f, 16.0f, 9.0f}};
    if (worked) {
        // Fewer clumps: the chopping shook leaves off.
        blobs.erase(blobs.begin() + 5);
        // The higher index goes first: erasing 2 before 5 would shift the list and take the low
        // middle clump instead of the top one. Five clumps remain.
        blobs.erase(blobs.begin() + 2);
    }
    PixelCanvas crown = Foliage(OakW, OakH, blobs, leaves, seed);
    crown.Outline();
    tree.Blit(crown, 0, 0);
    return tree;
}

constexpr int PineW = 48, PineH = 88;

PixelCanvas Pine(std::uint32_t seed) {
    PixelCanvas tree(PineW, PineH);
    tree.GroundShadow(24.0f, 83.5f, 13.0f, 3.5f);
    PixelCanvas trunk = Trunk(PineW, PineH, 24, 66, 83, 3);
    trunk.Outline();
    tree.Blit(trunk, 0, 0);
    PixelCanvas crown(PineW, PineH);
    // Tiers from the bottom up, each a jagged cone lit from the left.
    const float tiers[4][3] = {
        {70.0f, 21.0f, 26.0f}, {54.0f, 17.0f, 22.0f}, {38.0f, 13.0f, 19.0f}, {22.0f, 9.0f, 16.0f}};
    // Each row holds a tier's bottom row, half width and height. The tiers overlap (the lowest
    // spans rows 44 to 70, the next 32 to 54), so painting upwards lets each skirt cover the tip
    // below it.
    for (const auto& t : tiers) {
        const float bottom = t[0], half = t[1], height = t[2];
        for (int y = static_cast<int>(bottom - height); y <= static_cast<int>(bottom); ++y) {
            // k runs from 0 at the tip to 1 at the skirt, and a jag widens some rows by a pixel on
            // each side. Row 57 of the lowest tier has k = 0.5, so w is 10.5 without a jag.
            const float k = (static_cast<float>(y) - (bottom - height)) / height;
            const int jag = (Hash8(y, static_cast<int>(bottom), seed) & 3) == 0 ? 1 : 0;
            const float w = half * k + static_cast<float>(jag);
            for (int x = static_cast<int>(24.0f - w); x < static_cast<int>(24.0f + w); ++x) {
                const float u = (static_cast<float>(x) - 24.0f) / (w + 0.01f);
                // Picks the ramp step by the position across the row. With w = 10.5, column 18
                // gives u of about -0.57 and step 3, column 24 step 2, column 30 step 1 and column
                // 32 step 0.
                int step = u < -0.45f ? 3 : (u < 0.05f ? 2 : (u < 0.6f ? 1 : 0));
                // A tier's last two rows drop one step, held at 0 so the ramp index stays valid.
                // The fleck below comes after and overrides this.
                if (y >= static_cast<int>(bottom) - 1) step = std::max(0, step - 1);
                if (Hash8(x, y, seed + 1) > 240) step = 4;
                crown.Set(x, y, Palette::Pine[step]);
            }
        }
    }
    crown.Outline();
    tree.Blit(crown, 0, 0);
    return tree;
}

constexpr int RoundW = 46, RoundH = 62;

PixelCanvas RoundTree(const Ramp& leaves, std::uint32_t seed, bool fruit) {
    PixelCanvas tree(RoundW, RoundH);
    tree.GroundShadow(23.0f, 58.5f, 12.0f, 3.5f);
    PixelCanvas trunk = Trunk(RoundW, RoundH, 23, 34, 58, 3);
    trunk.Outline();
    tree.Blit(trunk, 0, 0);
    PixelCanvas crown = Foliage(RoundW, RoundH,
                                {{23.0f, 24.0f, 20.0f, 17.0f},
                                 {14.0f, 30.0f, 9.0f, 8.0f},
                                 {32.0f, 30.0f, 9.0f, 8.0f},
                                 {23.0f, 14.0f, 11.0f, 8.0f}},
                                leaves, seed);
    if (fruit)
        for (int i = 0; i < 7; ++i) {
            const int x = 10 + Hash8(i, 1, seed) % 26, y = 12 + Hash8(i, 2, seed) % 24;
            // Two opposite corners of the 2 by 2 fruit must lie on leaves; a spot that fails is
            // dropped and not retried, so a tree may bear fewer than seven.
            if (!crown.IsSet(x, y) || !crown.IsSet(x + 1, y + 1)) continue;
            crown.FillRect(x, y, 2, 2, Palette::ClothRed.Base());
            crown.Set(x, y, Palette::ClothRed.Shine());
        }
    crown.Outline();
    tree.Blit(crown, 0, 0);
    return tree;
}

PixelCanvas Stump() {
    PixelCanvas c(32, 24);
    c.GroundShadow(16.0f, 19.5f, 11.0f, 3.0f);
    PixelCanvas s(32, 24);
    for (int y = 9; y <= 19; ++y)
        for (int x = 9; x < 23; ++x) {
            const int flare = y > 16 ? (y - 16) : 0;
            if (x < 9 - flare + 0 || x >= 23 + flare) continue;
            s.Set(x, y,
                  x < 12 ? Palette::Bark.Light() : (x > 19 ? Palette::Bark.Dark() : Palette::Bark.Base()));
        }
    // The roots step outwards one pixel a row: columns 8, 7 and 6 on the left and 23, 24 and 25 on
    // the right, on rows 17 to 19.
    for (int flare = 1; flare <= 3; ++flare) {
        s.Set(9 - flare, 16 + flare, Palette::Bark.Base());
        s.Set(22 + flare, 16 + flare, Palette::Bark.Dark());
    }
    // The cut face with its rings.
    s.FillEllipse(16.0f, 9.5f, 7.0f, 3.5f, Palette::Wood.Light());
    s.FillEllipse(16.0f, 9.5f, 4.5f, 2.2f, Palette::Wood.Base());
    s.FillEllipse(16.0f, 9.5f, 2.0f, 1.0f, Palette::Wood.Light());
    s.Set(16, 9, Palette::Wood.Dark());
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// Falling to the right about the trunk's foot; the shadow stays on the ground.
PixelCanvas Falling(const PixelCanvas& standing, Point base, int degrees) {
    // The extra columns and rows make room for the turned crown, which reaches far right of the
    // foot and, near 85 degrees, well below it. The tree stays at the top left, so base is still
    // valid as the pivot.
    PixelCanvas wide(standing.Width() + 80, standing.Height() + 28);
    PixelCanvas lifted(standing.Width(), standing.Height());
    for (int y = 0; y < standing.Height(); ++y)
        for (int x = 0; x < standing.Width(); ++x) {
            // Only opaque pixels are lifted, which leaves the translucent ground shadow behind; a
            // translucent part of the tree would be lost as well.
            const Ink ink = standing.Get(x, y);
            if (ink.a == 255) lifted.Set(x, y, ink);
        }
    wide.Blit(lifted, 0, 0);
    PixelCanvas out = wide.Rotated(degrees, base.x + 0.5f, base.y - 0.5f);
    // Turning frays the outline at a slant; a fresh one closes it.
    out.Outline();
    PixelCanvas framed(wide.Width(), wide.Height());
    framed.GroundShadow(base.x, base.y - 0.5f, 14.0f, 4.0f);
    framed.Blit(out, 0, 0);
    return framed;
}

// State 0 is whole, 1 is cracked, and anything from 2 up is rubble. The first two share their
// shapes and fixed seeds, so only the cracks tell them apart.
PixelCanvas Rock(int state) {
    PixelCanvas c(34, 28);
    c.GroundShadow(17.0f, 23.5f, 14.0f, 3.5f);
    PixelCanvas r(34, 28);
    if (state < 2) {
        r.ShadeEllipse(17.0f, 15.0f, 14.0f, 9.5f, Palette::Stone);
        r.ShadeEllipse(12.0f, 12.0f, 7.0f, 5.5f, Palette::Stone, 1);
        r.ShadeEllipse(23.0f, 17.0f, 7.5f, 5.5f, Palette::Stone, -1);
        // Moss on the shaded side and a few specks.
        for (int x = 8; x < 26; ++x)
            if (Hash8(x, 3, 7) < 120) r.Paint(x, 21 + (x & 1), Palette::MossStone.Base());
        for (int i = 0; i < 8; ++i)
            r.Paint(6 + Hash8(i, 0, 9) % 22, 8 + Hash8(i, 1, 9) % 12, Palette::Stone.Dark());
        if (state == 1) {
            r.Line(15, 6, 18, 12, Palette::Stone.Deep());
            r.Line(18, 12, 16, 17, Palette::Stone.Deep());
            r.Line(18, 12, 23, 14, Palette::Stone.Deep());
            r.Line(10, 15, 13, 19, Palette::Stone.Deep());
        }
    } else {
        r.ShadeEllipse(10.0f, 19.0f, 6.0f, 4.0f, Palette::Stone);
        r.ShadeEllipse(22.0f, 20.0f, 5.0f, 3.5f, Palette::Stone);
        r.ShadeEllipse(17.0f, 15.0f, 4.0f, 3.0f, Palette::Stone, 1);
    }
    r.Outline();
    c.Blit(r, 0, 0);
    return c;
}

PixelCanvas Bush(std::uint32_t seed) {
    PixelCanvas c(34, 28);
    c.GroundShadow(17.0f, 23.5f, 14.0f, 3.5f);
    PixelCanvas b = Foliage(34, 28,
                            {{17.0f, 15.0f, 14.0f, 9.0f},
                             {9.0f, 16.0f, 7.0f, 6.0f},
                             {25.0f, 16.0f, 7.0f, 6.0f},
                             {13.0f, 9.0f, 7.0f, 5.5f},
                             {21.0f, 9.0f, 7.0f, 5.5f}},
                            Palette::Bush, seed);
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

PixelCanvas Berries() {
    PixelCanvas c(10, 9);
    c.ShadeEllipse(3.0f, 5.0f, 2.2f, 2.2f, Palette::Berry);
    c.ShadeEllipse(7.0f, 5.0f, 2.2f, 2.2f, Palette::Berry);
    c.ShadeEllipse(5.0f, 2.5f, 2.2f, 2.2f, Palette::Berry);
    c.Outline();
    return c;
}

PixelCanvas Flowers(Ink petal, std::uint32_t seed) {
    PixelCanvas c(14, 10);
    for (int i = 0; i < 3; ++i) {
        // x falls in 2 to 10 and y in 2 to 6, so the petals and the stem, which ends at y + 3,
        // stay within the 14 by 10 canvas.
        const int x = 2 + Hash8(i, 0, seed) % 9, y = 2 + Hash8(i, 1, seed) % 5;
        // The stem goes first, because the lower petal then covers its top pixel.
        c.Line(x, y + 1, x, y + 3, Palette::Grass.Dark());
        c.Set(x - 1, y, petal);
        c.Set(x + 1, y, petal);
        c.Set(x, y - 1, petal);
        c.Set(x, y + 1, petal);
        c.Set(x, y, Palette::ClothYellow.Light());
    }
    return c;
}

PixelCanvas Tuft() {
    PixelCanvas c(12, 10);
    const int xs[] = {2, 4, 5, 7, 9};
    const int hs[] = {4, 6, 7, 5, 4};
    // Blades grow up from row 8, with the top two pixels bright and the tip bent outwards, except
    // on the middle blade. The first one fills column 2 on rows 8 to 6 and ends at column 1, row
    // 5.
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < hs[i]; ++k)
            c.Set(xs[i] + (k > hs[i] - 2 ? (i < 2 ? -1 : (i > 2 ? 1 : 0)) : 0), 8 - k,
                  k > hs[i] - 3 ? Palette::Grass.Shine() : Palette::Grass.Light());
    c.Outline(Palette::Grass.Deep());
    return c;
}

} // namespace

void AddNatureArt(SpriteSheet& sheet) {
    const PixelCanvas oak = Oak(Palette::Leaves, false, 11);
    sheet.Add("Tree.Oak", oak, OakBase);
    sheet.Add("Tree.Oak.Worked", Oak(Palette::Leaves, true, 11), OakBase);
    // Raise TreeFallFrames and the angles without a value become 0, an upright tree; lower it and
    // the list no longer compiles.
    const int angles[TreeFallFrames] = {25, 55, 85};
    for (int i = 0; i < TreeFallFrames; ++i)
        sheet.Add("Tree.Oak.Fall." + std::to_string(i),
                  Falling(Oak(Palette::Leaves, true, 11), OakBase, angles[i]), OakBase);
    sheet.Add("Tree.Oak.Dark", Oak(Palette::Pine, false, 23), OakBase);
    sheet.Add("Tree.Stump", Stump(), {16.0f, 18.0f});
    sheet.Add("Tree.Pine", Pine(5), {24.0f, 84.0f});
    sheet.Add("Tree.Round", RoundTree(Palette::Leaves, 3, false), {23.0f, 59.0f});
    sheet.Add("Tree.Fruit", RoundTree(Palette::Bush, 8, true), {23.0f, 59.0f});
    sheet.Add("Tree.Autumn", RoundTree(Palette::Autumn, 4, false), {23.0f, 59.0f});
    sheet.Add("Rock.Full", Rock(0), {17.0f, 22.0f});
    sheet.Add("Rock.Cracked", Rock(1), {17.0f, 22.0f});
    sheet.Add("Rock.Rubble", Rock(2), {17.0f, 22.0f});
    sheet.Add("Bush.Plain", Bush(2), {17.0f, 15.0f});
    // The same seed as the plain bush, so picking the berries leaves the leaves unchanged.
    PixelCanvas laden = Bush(2);
    const PixelCanvas berries = Berries();
    laden.Blit(berries, 6, 12);
    laden.Blit(berries, 18, 10);
    laden.Blit(berries, 12, 16);
    sheet.Add("Bush.Berries", laden, {17.0f, 15.0f});
    sheet.Add("Berry", berries, {5.0f, 4.5f});
    sheet.Add("Flowers.White", Flowers(Palette::FurWhite.Shine(), 1), {7.0f, 8.0f});
    sheet.Add("Flowers.Pink", Flowers(Palette::Berry.Shine(), 2), {7.0f, 8.0f});
    sheet.Add("Flowers.Blue", Flowers(Palette::ClothBlue.Shine(), 3), {7.0f, 8.0f});
    sheet.Add("Grass.Tuft", Tuft(), {6.0f, 9.0f});
}

} // namespace content::art
