#include "content/art/CowChickenArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

constexpr int CellPixels = 12;

// A pen's sheet: a barn-red frame round a trodden-earth ground.
PixelCanvas PenSheet(int w, int h) {
    PixelCanvas c(w, h);
    c.ShadeRect(1, 1, w - 2, h - 2, Palette::RoofRed);
    c.FillRect(4, 4, w - 8, h - 8, Palette::Dirt.Dark());
    for (int y = 4; y < h - 4; ++y)
        for (int x = 4; x < w - 4; ++x)
            if (Hash8(x, y, 71) < 30) c.Set(x, y, Palette::Dirt.Base());
    for (int x = 8; x < w - 8; x += 10)
        c.FillRect(x, 2, 2, 1, Palette::RoofRed.Shine());
    c.Outline();
    return c;
}

// One cell of straw, its stalks lying every which way.
PixelCanvas Straw() {
    PixelCanvas c(CellPixels, CellPixels);
    for (int y = 1; y < CellPixels - 1; ++y)
        for (int x = 1; x < CellPixels - 1; ++x) {
            const int n = Hash8(x, y, 13);
            c.Set(x, y,
                  n < 50 ? Palette::Sand.Light() : (n > 215 ? Palette::Sand.Dark() : Palette::Sand.Base()));
        }
    c.Line(2, 3, 6, 2, Palette::Gold.Light());
    c.Line(5, 9, 9, 7, Palette::Gold.Light());
    c.Outline();
    return c;
}

// One cell of fence: two grey-brown rails between posts.
PixelCanvas Fence() {
    PixelCanvas c(CellPixels, CellPixels);
    c.FillRect(1, 1, CellPixels - 2, CellPixels - 2, Palette::Grass.Dark());
    c.ShadeRect(1, 2, CellPixels - 2, 3, Palette::Planks);
    c.ShadeRect(1, 7, CellPixels - 2, 3, Palette::Planks);
    c.ShadeRect(4, 1, 4, CellPixels - 2, Palette::Wood);
    c.Outline();
    return c;
}

// The nest an animal is herded to: a ring of hay round a warm hollow.
PixelCanvas Nest() {
    PixelCanvas c(CellPixels, CellPixels);
    c.FillEllipse(6.0f, 6.0f, 4.9f, 4.9f, Palette::Gold.Dark());
    c.FillEllipse(6.0f, 6.0f, 4.0f, 4.0f, Palette::Gold.Base());
    c.FillEllipse(6.0f, 6.5f, 2.8f, 2.6f, Palette::Autumn.Dark());
    c.Set(3, 3, Palette::Gold.Shine());
    c.Set(8, 2, Palette::Gold.Shine());
    c.Outline();
    return c;
}

// A white hen from above-front: red comb, yellow beak, folded wing.
PixelCanvas Chicken() {
    PixelCanvas c(CellPixels, CellPixels);
    c.ShadeEllipse(6.0f, 7.0f, 4.2f, 3.6f, Palette::Snow);
    c.ShadeEllipse(6.0f, 4.0f, 2.6f, 2.4f, Palette::Snow, 1);
    c.FillRect(5, 1, 2, 1, Palette::ClothRed.Light());
    c.Set(6, 0, Palette::ClothRed.Light());
    c.Set(6, 5, Palette::ClothYellow.Light());
    c.Set(5, 4, Palette::Night.Deep());
    c.Set(7, 4, Palette::Night.Deep());
    c.Line(3, 8, 5, 9, Palette::Snow.Dark());
    c.Set(4, 11, Palette::ClothYellow.Base());
    c.Set(8, 11, Palette::ClothYellow.Base());
    c.Outline();
    return c;
}

// A black-and-white cow of two cells, lying across them, its head to the right.
PixelCanvas Cow() {
    PixelCanvas c(2 * CellPixels, CellPixels);
    c.ShadeRect(1, 3, 17, 8, Palette::Snow);
    c.FillEllipse(6.0f, 5.0f, 2.5f, 1.8f, Palette::Night.Deep());
    c.FillEllipse(12.0f, 8.0f, 2.8f, 1.6f, Palette::Night.Deep());
    c.FillRect(1, 10, 2, 1, Palette::Night.Deep()); // the tail's tuft
    c.ShadeRect(17, 2, 6, 7, Palette::Snow);
    c.FillRect(19, 6, 4, 3, Palette::Berry.Light()); // the muzzle
    c.Set(20, 7, Palette::Berry.Dark());
    c.Set(22, 7, Palette::Berry.Dark());
    c.Set(19, 4, Palette::Night.Deep());
    c.Set(22, 4, Palette::Night.Deep());
    c.Set(17, 1, Palette::Snow.Dark()); // the horns
    c.Set(22, 1, Palette::Snow.Dark());
    c.Outline();
    return c;
}

// The rosette a solved pedestal wears.
PixelCanvas Rosette() {
    PixelCanvas c(14, 18);
    c.FillPolygon({{4, 10}, {7, 10}, {5, 17}, {2, 15}}, Palette::ClothBlue.Base());
    c.FillPolygon({{7, 10}, {10, 10}, {12, 15}, {9, 17}}, Palette::ClothBlue.Light());
    c.ShadeEllipse(7.0f, 6.0f, 5.5f, 5.5f, Palette::Gold);
    c.ShadeEllipse(7.0f, 6.0f, 3.0f, 3.0f, Palette::ClothRed);
    c.Outline();
    return c;
}

} // namespace

void AddCowChickenArt(SpriteSheet& sheet) {
    constexpr float Mid = 0.5f * CellPixels;
    sheet.Add("CowChicken.Board", PenSheet(112, 100), {56.0f, 50.0f});
    sheet.Add("CowChicken.Straw", Straw(), {Mid, Mid});
    sheet.Add("CowChicken.Fence", Fence(), {Mid, Mid});
    sheet.Add("CowChicken.Nest", Nest(), {Mid, Mid});
    sheet.Add("CowChicken.Chicken", Chicken(), {Mid, Mid});
    sheet.Add("CowChicken.Cow", Cow(), {2.0f * Mid, Mid});
    sheet.Add("CowChicken.Rosette", Rosette(), {7.0f, 18.0f});
}

} // namespace content::art
