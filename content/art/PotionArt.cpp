#include "content/art/PotionArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

constexpr Ink PotionGreen = Ink::Hex(0x5ad86a);
constexpr Ink PotionDeep = Ink::Hex(0x1f7a3a);
constexpr Ink PotionShine = Ink::Hex(0xc8ffb4);

// A board's wall: dark bricks with a warm glow low down, as if from a furnace out of sight.
PixelCanvas Backdrop() {
    constexpr int W = 340, H = 190;
    PixelCanvas c(W, H);
    for (int y = 0; y < H; ++y) {
        const Ink base = Palette::CaveStone.Base().Towards(Ink::Hex(0x4a2a22), y * 200 / H);
        c.FillRect(0, y, W, 1, base);
    }
    for (int row = 0; row * 8 < H; ++row) {
        const int offset = (row % 2) * 8;
        c.FillRect(0, row * 8, W, 1, Palette::CaveStone.Deep());
        for (int x = -offset; x < W; x += 16)
            c.FillRect(x, row * 8, 1, 8, Palette::CaveStone.Deep());
        for (int x = 0; x < W; ++x)
            if (Hash8(x / 3, row, 71) < 30)
                c.Set(x, row * 8 + 2 + Hash8(x, row, 5) % 4, Palette::CaveStone.Light());
    }
    c.FillRect(0, 0, W, 3, Palette::Stone.Dark());
    c.FillRect(0, H - 3, W, 3, Palette::Stone.Dark());
    return c;
}

// A copper pipe piece, standing: a tube with a flanged rim at either end.
PixelCanvas Pipe(bool fixedPiece) {
    constexpr int W = 14, H = 26; // a pixel of outline round a piece 12 by 24
    PixelCanvas c(W, H);
    const Ramp& metal = fixedPiece ? Palette::Metal : Palette::Gold;
    c.ShadeRect(3, 1, W - 6, H - 2, metal);
    c.FillRect(5, 1, 4, H - 2, Palette::CaveStone.Deep()); // the bore
    c.FillRect(6, 1, 1, H - 2, Palette::Water.Deep());
    c.ShadeRect(1, 1, W - 2, 3, metal);
    c.ShadeRect(1, H - 4, W - 2, 3, metal);
    c.Outline();
    return c;
}

// The spout the water comes from: a funnel under a round tank.
PixelCanvas Spout() {
    constexpr int W = 24, H = 26;
    PixelCanvas c(W, H);
    c.ShadeEllipse(12.0f, 7.5f, 10.0f, 6.5f, Palette::Metal, 1);
    c.FillEllipse(12.0f, 6.0f, 6.0f, 3.0f, Palette::Water.Light());
    c.FillPolygon({{5, 12}, {19, 12}, {16, 18}, {8, 18}}, Palette::Metal.Base());
    c.ShadeRect(8, 17, 8, 8, Palette::Metal);
    c.FillRect(10, 17, 4, 8, Palette::CaveStone.Deep());
    c.Outline();
    return c;
}

PixelCanvas Drop() {
    PixelCanvas c(5, 5);
    c.FillEllipse(2.0f, 2.5f, 2.2f, 2.2f, Palette::Water.Light());
    c.Set(1, 1, Palette::Water.Shine());
    return c;
}

// The flask: a round belly and a neck. The back is the dark glass behind the potion; the front
// only the rim, the outline and a glint, so that the potion shows through.
void FlaskShape(PixelCanvas& c, Ink ink) {
    c.FillEllipse(10.0f, 19.0f, 9.0f, 8.5f, ink);
    c.FillRect(7, 1, 6, 12, ink);
}

PixelCanvas FlaskBack() {
    PixelCanvas c(20, 28);
    FlaskShape(c, Palette::Glass.Deep().WithAlpha(220));
    return c;
}

PixelCanvas FlaskFront() {
    PixelCanvas c(20, 28);
    FlaskShape(c, Palette::Glass.Light().WithAlpha(50));
    c.Outline(Palette::Glass.Shine());
    c.FillRect(6, 0, 8, 2, Palette::Metal.Light());
    c.FillRect(4, 15, 1, 5, Palette::Glass.Shine());
    c.FillRect(5, 13, 1, 2, Palette::Glass.Shine());
    return c;
}

// The potion: the flask's belly full of green, flat on top, with its bright surface.
PixelCanvas Liquid() {
    PixelCanvas c(18, 16);
    c.FillEllipse(9.0f, 7.5f, 8.4f, 8.0f, PotionGreen);
    c.FillRect(0, 0, 18, 3, Ink::Clear());
    for (int x = 0; x < 18; ++x)
        if (c.Get(x, 3).a > 0) c.Set(x, 3, PotionShine);
    for (int y = 11; y < 16; ++y)
        for (int x = 0; x < 18; ++x)
            if (c.Get(x, y).a > 0) c.Set(x, y, PotionDeep);
    for (int i = 0; i < 5; ++i)
        c.Set(5 + (i * 3) % 9, 6 + (i * 5) % 5, PotionShine);
    return c;
}

// The shelf the flask stands on; it hides the potion while the flask is empty.
PixelCanvas Shelf() {
    PixelCanvas c(36, 23);
    c.ShadeRect(1, 1, 34, 5, Palette::Planks);
    c.ShadeRect(3, 6, 30, 16, Palette::DarkWood);
    c.FillRect(5, 9, 26, 1, Palette::DarkWood.Deep());
    c.Outline();
    return c;
}

// The red valve wheel that lets the water go.
PixelCanvas Valve() {
    PixelCanvas c(20, 20);
    c.ShadeEllipse(10.0f, 10.0f, 9.0f, 9.0f, Palette::ClothRed, 1);
    c.FillEllipse(10.0f, 10.0f, 6.0f, 6.0f, Palette::CaveStone.Deep());
    c.ThickLine(4.0f, 10.0f, 16.0f, 10.0f, 2.0f, Palette::ClothRed.Light());
    c.ThickLine(10.0f, 4.0f, 10.0f, 16.0f, 2.0f, Palette::ClothRed.Light());
    c.ShadeEllipse(10.0f, 10.0f, 2.5f, 2.5f, Palette::Metal);
    c.Outline();
    return c;
}

// The pedestal's emblem: a round flask of green potion.
PixelCanvas Emblem() {
    PixelCanvas c(24, 28);
    c.FillEllipse(12.0f, 18.0f, 10.0f, 9.0f, Palette::Glass.Base());
    c.FillEllipse(12.0f, 20.0f, 8.0f, 6.0f, PotionGreen);
    c.FillRect(9, 2, 6, 9, Palette::Glass.Base());
    c.FillRect(8, 0, 8, 3, Palette::Wood.Base());
    c.FillRect(6, 16, 2, 3, Palette::Glass.Shine());
    c.Outline();
    return c;
}

// The recipe book on its stand: the boards drawn the right way, for a look.
PixelCanvas RecipeStand() {
    PixelCanvas c(22, 30);
    c.ShadeRect(9, 12, 4, 17, Palette::DarkWood);
    c.ShadeRect(4, 27, 14, 3, Palette::DarkWood);
    c.FillPolygon({{1, 3}, {21, 3}, {19, 14}, {3, 14}}, Palette::Paper.Light());
    c.FillRect(10, 3, 2, 11, Palette::Paper.Dark());
    for (int line = 0; line < 4; ++line) {
        c.FillRect(4, 5 + line * 2, 5, 1, Palette::Paper.Deep());
        c.FillRect(13, 5 + line * 2, 5, 1, Palette::Paper.Deep());
    }
    c.Outline();
    return c;
}

// A gutter of spilt potion across the floor, and the planks laid over it.
PixelCanvas Gutter() {
    constexpr int W = 80, H = 40;
    PixelCanvas c(W, H);
    c.FillRect(0, 0, W, 3, Palette::Stone.Dark());
    c.FillRect(0, H - 3, W, 3, Palette::Stone.Dark());
    c.FillRect(0, 3, W, H - 6, PotionDeep);
    for (int x = 0; x < W; ++x)
        if (Hash8(x, 3, 17) < 60) c.Set(x, 4 + Hash8(x, 9, 3) % (H - 8), PotionGreen);
    return c;
}

// Planks laid side by side across the gutter, the whole width of the alcove.
PixelCanvas Walkway() {
    constexpr int W = 82, H = 42; // a pixel of outline round planks 80 by 40
    PixelCanvas c(W, H);
    for (int plank = 0; plank < 10; ++plank)
        c.ShadeRect(1 + plank * 8, 1, 8, H - 2, Palette::Planks);
    c.FillRect(1, 5, W - 2, 2, Palette::DarkWood.Dark());
    c.FillRect(1, H - 7, W - 2, 2, Palette::DarkWood.Dark());
    c.Outline();
    return c;
}

} // namespace

void AddPotionArt(SpriteSheet& sheet) {
    sheet.Add("Fx.Potion.Backdrop", Backdrop(), {170.0f, 95.0f});
    sheet.Add("Potion.Pipe", Pipe(false), {7.0f, 13.0f});
    sheet.Add("Potion.Outlet", Pipe(true), {7.0f, 13.0f});
    sheet.Add("Potion.Spout", Spout(), {12.0f, 13.0f});
    sheet.Add("Fx.Potion.Drop", Drop(), {2.5f, 2.5f});
    sheet.Add("Fx.Potion.Flask.Back", FlaskBack(), {10.0f, 14.0f});
    sheet.Add("Fx.Potion.Flask.Front", FlaskFront(), {10.0f, 14.0f});
    sheet.Add("Fx.Potion.Liquid", Liquid(), {9.0f, 8.0f});
    sheet.Add("Potion.Shelf", Shelf(), {18.0f, 1.0f});
    sheet.Add("Potion.Valve", Valve(), {10.0f, 10.0f});
    sheet.Add("Potion.Emblem", Emblem(), {12.0f, 14.0f});
    sheet.Add("Potion.RecipeStand", RecipeStand(), {11.0f, 30.0f});
    sheet.Add("Fx.Potion.Gutter", Gutter(), {40.0f, 20.0f});
    sheet.Add("Potion.Walkway", Walkway(), {41.0f, 21.0f});
}

} // namespace content::art
