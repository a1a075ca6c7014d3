/*
 * Paints the pieces of four board puzzles (Hanoi, memory, gears and the dog's maze) in code and
 * registers them on a sprite sheet. Each painter returns a finished canvas and keeps no state, and
 * later shapes cover earlier ones, so the order of the calls inside a painter matters, with the
 * outline drawn once the shapes are there. AddBoardHall2Art runs the painters and gives each
 * result its name and its pivot in canvas pixels.
 */
#include "content/art/BoardHall2Art.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>
#include <string>

namespace content::art {

namespace {

// A board's sheet: a dark wooden frame round a felt of the board's colour, lightly mottled.
PixelCanvas Sheet(int w, int h, const Ramp& felt, int seed) {
    PixelCanvas c(w, h);
    c.ShadeRect(1, 1, w - 2, h - 2, Palette::DarkWood);
    // Starting at 6 while the frame starts at 1 leaves five pixels of wood showing on every side:
    // on a board 200 wide the felt covers x 6 to 193.
    c.FillRect(6, 6, w - 12, h - 12, felt.Dark());
    for (int y = 6; y < h - 6; ++y)
        for (int x = 6; x < w - 6; ++x) {
            // Halving the coordinates gives each two by two block one value, so the mottling comes
            // in small patches, not single pixels. The seed gives each board its own pattern.
            const int n = Hash8(x / 2, y / 2, seed);
            if (n < 28)
                c.Set(x, y, felt.Base());
            else if (n > 240)
                c.Set(x, y, felt.Deep());
        }
    // Pixels count from 0, so the mirror of 10 is w - 11, or 189 on a board 200 wide. The 11.0f
    // keeps the sum a float, as braces refuse to narrow a variable int.
    for (const Point pin :
         {Point{10, 10}, Point{w - 11.0f, 10}, Point{10, h - 11.0f}, Point{w - 11.0f, h - 11.0f}})
        c.ShadeEllipse(pin.x, pin.y, 2.5f, 2.5f, Palette::Gold);
    c.Outline();
    return c;
}

// A Hanoi pillar: a turned wooden post on a round foot.
PixelCanvas Pillar() {
    PixelCanvas c(24, 64);
    c.ShadeEllipse(12.0f, 59.0f, 11.0f, 4.0f, Palette::Wood);
    c.ShadeRect(9, 4, 6, 56, Palette::Wood);
    c.ShadeEllipse(12.0f, 5.0f, 4.0f, 3.0f, Palette::Wood, 1);
    c.Outline();
    return c;
}

// A disk of the given width, seen from the side, with a lit top edge.
PixelCanvas Disk(int w, const Ramp& colour) {
    PixelCanvas c(w, 12);
    c.FillRect(1, 1, w - 2, 10, colour.Base());
    c.FillRect(1, 1, w - 2, 3, colour.Light());
    c.FillRect(1, 8, w - 2, 3, colour.Dark());
    // Painted, not cut out. It is six pixels wide like the pillar's post, and centred for even
    // widths: a disk of 60 has it at x 27 to 32.
    c.FillRect(w / 2 - 3, 1, 6, 10, colour.Deep()); // the hole for the post
    c.Outline();
    return c;
}

// The hall's copy of a disk: a stone slab edged in the disk's colour.
PixelCanvas Slab(int w, const Ramp& colour) {
    PixelCanvas c(w, 16);
    c.GroundShadow(w * 0.5f, 13.0f, w * 0.5f - 1.0f, 3.0f);
    // The stone gets a canvas of its own so that its outline is worked out without the shadow; it
    // is then laid over the shadow, which shows below it.
    PixelCanvas s(w, 16);
    s.ShadeRect(1, 1, w - 2, 11, Palette::Stone);
    s.FillRect(3, 3, w - 6, 2, colour.Light());
    s.FillRect(1, 10, w - 2, 2, colour.Dark());
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// A memory token's back: a blue tile with a gold paw.
PixelCanvas TokenBack() {
    PixelCanvas c(30, 30);
    c.ShadeRect(1, 1, 28, 28, Palette::ClothBlue);
    c.FillRect(4, 4, 22, 22, Palette::ClothBlue.Dark());
    c.ShadeEllipse(15.0f, 18.0f, 5.0f, 4.0f, Palette::Gold);
    for (const Point toe : {Point{9.5f, 11.0f}, Point{13.0f, 8.5f}, Point{17.0f, 8.5f}, Point{20.5f, 11.0f}})
        c.ShadeEllipse(toe.x, toe.y, 2.0f, 2.0f, Palette::Gold);
    c.Outline();
    return c;
}

// A memory token's face: a cream tile with one picture.
PixelCanvas TokenFace(int picture) {
    PixelCanvas c(30, 30);
    c.ShadeRect(1, 1, 28, 28, Palette::ClothCream);
    switch (picture) {
    case 0: // an apple
        c.ShadeEllipse(15.0f, 17.0f, 8.0f, 7.5f, Palette::ClothRed);
        c.ThickLine(15.0f, 10.0f, 17.0f, 5.0f, 2.0f, Palette::Bark.Dark());
        c.ShadeEllipse(20.0f, 7.0f, 3.0f, 1.8f, Palette::Leaves);
        break;
    case 1: // a fish
        c.ShadeEllipse(13.0f, 15.0f, 8.0f, 5.0f, Palette::Water);
        c.FillPolygon({{20, 15}, {27, 9}, {27, 21}}, Palette::Water.Dark());
        c.Set(9, 13, Palette::Night.Deep());
        break;
    case 2: // a star
        c.FillPolygon(
            {{15, 3}, {18, 12}, {27, 12}, {20, 17}, {23, 26}, {15, 20}, {7, 26}, {10, 17}, {3, 12}, {12, 12}},
            Palette::Gold.Light());
        break;
    case 3: // a leaf
        c.FillPolygon({{6, 24}, {8, 10}, {16, 4}, {24, 6}, {22, 16}, {12, 24}}, Palette::Leaves.Base());
        c.ThickLine(7.0f, 23.0f, 21.0f, 8.0f, 1.2f, Palette::Leaves.Dark());
        break;
    case 4: // a moon
        c.ShadeEllipse(15.0f, 15.0f, 9.0f, 9.0f, Palette::Snow);
        // Bites the crescent out of the disc by covering its upper right with the tile's own
        // cream, so it must come second and match the tile's colour.
        c.FillEllipse(19.0f, 12.0f, 7.0f, 7.0f, Palette::ClothCream.Base());
        break;
    // Picture 5 lands here, and so would any number without a case. A new picture needs its own
    // case above and a higher count in AddBoardHall2Art.
    default: // a flower
        for (int petal = 0; petal < 5; ++petal) {
            const float a = 6.2832f * static_cast<float>(petal) / 5.0f;
            // Neighbouring petals have centres about 7 pixels apart and a radius of 4, so they
            // overlap into a closed ring; the gold middle goes on last.
            c.ShadeEllipse(15.0f + 6.0f * std::cos(a), 15.0f + 6.0f * std::sin(a), 4.0f, 4.0f,
                           Palette::Berry);
        }
        c.ShadeEllipse(15.0f, 15.0f, 3.5f, 3.5f, Palette::Gold);
        break;
    }
    c.Outline();
    return c;
}

// A gear of `teeth` teeth round a hub, in brass; a notch on top shows where 0 degrees is.
PixelCanvas Gear(int radius, int teeth, const Ramp& metal) {
    // Two spare pixels on each side put the middle at radius + 2, which the pivots below repeat:
    // radius 12 gives a canvas of 28 and a pivot of 14.
    const int size = 2 * radius + 4;
    PixelCanvas c(size, size);
    const float mid = static_cast<float>(size) * 0.5f;
    const float inner = static_cast<float>(radius) - 3.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - mid, dy = static_cast<float>(y) + 0.5f - mid;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = std::atan2(dy, dx);
            // The cosine is positive for half of each of its `teeth` turns round the circle, so
            // teeth and gaps are equally wide: 8 teeth give 22.5 degrees of each. A tooth always
            // points right, but at the top 8 and 12 teeth have a tooth where 10 have a gap.
            const bool tooth = std::cos(a * static_cast<float>(teeth)) > 0.0f;
            if (r <= inner || (tooth && r <= static_cast<float>(radius)))
                c.Set(x, y, r < inner * 0.35f ? metal.Dark() : (dy < 0.0f ? metal.Light() : metal.Base()));
        }
    c.FillEllipse(mid, mid, 2.0f, 2.0f, metal.Deep());
    // Runs from just inside the rim halfway to the hub; for radius 12 that is y 6 to 9.
    c.FillRect(static_cast<int>(mid) - 1, static_cast<int>(mid - inner) + 1, 3,
               static_cast<int>(inner * 0.5f), Palette::ClothRed.Base());
    c.Outline();
    return c;
}

// A round turn button with a curved arrow, clockwise or back.
PixelCanvas TurnButton(bool forward) {
    PixelCanvas c(26, 26);
    c.ShadeEllipse(13.0f, 13.0f, 11.5f, 11.5f, forward ? Palette::ClothGreen : Palette::ClothPurple);
    // With y growing downwards, rising angles run clockwise: from the left, over the top and
    // right, to the bottom. The dots are about 1.3 pixels apart with a radius of 1.3, so they
    // merge into one line. Both buttons share this arc; the heads below mirror each other about x
    // 13.
    for (int step = 0; step <= 20; ++step) {
        const float a = 3.6f + 4.2f * static_cast<float>(step) / 20.0f;
        c.FillEllipse(13.0f + 6.0f * std::cos(a), 13.0f + 6.0f * std::sin(a), 1.3f, 1.3f,
                      Palette::Snow.Shine());
    }
    if (forward)
        c.FillPolygon({{17, 4}, {22, 9}, {15, 10}}, Palette::Snow.Shine());
    else
        c.FillPolygon({{9, 4}, {4, 9}, {11, 10}}, Palette::Snow.Shine());
    c.Outline();
    return c;
}

// The dog board's corridor floor and its hedge walls, one tile each, laid like flagstones.
PixelCanvas Floor() {
    PixelCanvas c(20, 20);
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 19; ++x)
            c.Set(x, y, Hash8(x / 2, y / 2, 5) < 40 ? Palette::Sand.Light() : Palette::Sand.Base());
    c.Outline();
    return c;
}

// Painted like the floor, with another seed so that the two patterns differ, and in three shades.
PixelCanvas Hedge() {
    PixelCanvas c(20, 20);
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 19; ++x) {
            const int n = Hash8(x / 2, y / 2, 9);
            c.Set(x, y,
                  n < 60 ? Palette::Bush.Light() : (n > 200 ? Palette::Bush.Dark() : Palette::Bush.Base()));
        }
    c.Outline();
    return c;
}

PixelCanvas Ball() {
    PixelCanvas c(14, 14);
    c.ShadeEllipse(7.0f, 7.0f, 6.0f, 6.0f, Palette::ClothRed);
    c.ThickLine(2.0f, 7.0f, 12.0f, 7.0f, 1.0f, Palette::ClothCream.Light());
    c.Outline();
    return c;
}

// The arrows the player chooses with: one pointing on, one to the left of the dog.
PixelCanvas Arrow(bool up) {
    PixelCanvas c(22, 22);
    c.ShadeEllipse(11.0f, 11.0f, 10.0f, 10.0f, Palette::Gold);
    // The tip lies at (11, 3) for `up` and at (19, 11) otherwise, so false draws an arrow pointing
    // right.
    if (up)
        c.FillPolygon({{11, 3}, {18, 11}, {14, 11}, {14, 18}, {8, 18}, {8, 11}, {4, 11}},
                      Palette::Snow.Shine());
    else
        c.FillPolygon({{19, 11}, {11, 4}, {11, 8}, {4, 8}, {4, 14}, {11, 14}, {11, 18}},
                      Palette::Snow.Shine());
    c.Outline();
    return c;
}

// The pole stands at x 3 and 4, left of the pivot at x 8, which is the middle of the canvas.
PixelCanvas Flag() {
    PixelCanvas c(16, 22);
    c.ShadeRect(3, 2, 2, 19, Palette::Metal);
    c.FillPolygon({{5, 2}, {15, 6}, {5, 10}}, Palette::ClothRed.Base());
    c.Outline();
    return c;
}

} // namespace

// Pivots are mostly the canvas centre and are written out by hand, so resizing a piece means
// changing its pivot too. The pillar and the flag are held near their foot instead.
void AddBoardHall2Art(SpriteSheet& sheet) {
    sheet.Add("Hanoi.Board", Sheet(200, 130, Palette::ClothGreen, 31), {100.0f, 65.0f});
    sheet.Add("Hanoi.Pillar", Pillar(), {12.0f, 60.0f});
    sheet.Add("Hanoi.Disk.Big", Disk(60, Palette::ClothRed), {30.0f, 6.0f});
    sheet.Add("Hanoi.Disk.Medium", Disk(44, Palette::ClothYellow), {22.0f, 6.0f});
    sheet.Add("Hanoi.Disk.Small", Disk(28, Palette::ClothBlue), {14.0f, 6.0f});
    sheet.Add("Hanoi.Slab.Big", Slab(60, Palette::ClothRed), {30.0f, 8.0f});
    sheet.Add("Hanoi.Slab.Medium", Slab(44, Palette::ClothYellow), {22.0f, 8.0f});
    sheet.Add("Hanoi.Slab.Small", Slab(28, Palette::ClothBlue), {14.0f, 8.0f});
    sheet.Add("Memory.Board", Sheet(200, 130, Palette::ClothPurple, 37), {100.0f, 65.0f});
    sheet.Add("Memory.Back", TokenBack(), {15.0f, 15.0f});
    for (int picture = 0; picture < 6; ++picture)
        sheet.Add("Memory.Face." + std::to_string(picture), TokenFace(picture), {15.0f, 15.0f});
    sheet.Add("Gears.Board", Sheet(200, 130, Palette::ClothBlue, 41), {100.0f, 65.0f});
    sheet.Add("Gears.Small", Gear(12, 8, Palette::Gold), {14.0f, 14.0f});
    sheet.Add("Gears.Medium", Gear(17, 10, Palette::Gold), {19.0f, 19.0f});
    sheet.Add("Gears.Large", Gear(22, 12, Palette::Metal), {24.0f, 24.0f});
    sheet.Add("Gears.Forward", TurnButton(true), {13.0f, 13.0f});
    sheet.Add("Gears.Backward", TurnButton(false), {13.0f, 13.0f});
    sheet.Add("Dog.Floor", Floor(), {10.0f, 10.0f});
    sheet.Add("Dog.Hedge", Hedge(), {10.0f, 10.0f});
    sheet.Add("Dog.Ball", Ball(), {7.0f, 7.0f});
    sheet.Add("Dog.Arrow.Up", Arrow(true), {11.0f, 11.0f});
    sheet.Add("Dog.Arrow.On", Arrow(false), {11.0f, 11.0f});
    sheet.Add("Dog.Finish", Flag(), {8.0f, 20.0f});
}

} // namespace content::art
