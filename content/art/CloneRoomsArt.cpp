#include "content/art/CloneRoomsArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

constexpr int Tile = 20; // one world unit

Ramp RedStone() {
    return Ramp::Of(0x3a1418, 0x6a2228, 0x9a3438, 0xc45a50, 0xe88a70);
}
Ramp GreenStone() {
    return Ramp::Of(0x123424, 0x1e5638, 0x2e7e4c, 0x52a866, 0x8ad08a);
}

// A patch of the crow's floor, `w` by `h` tiles, each tile bevelled and speckled; the finished floor
// is a quiet grey with a gold inlay.
PixelCanvas CrowFloorPatch(int w, int h, int kind) {
    PixelCanvas c(w * Tile, h * Tile);
    const Ramp ramp = kind == 0 ? RedStone() : kind == 1 ? GreenStone() : Palette::Cobble;
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx) {
            const int x = tx * Tile;
            const int y = ty * Tile;
            const bool light = (tx + ty) % 2 == 0;
            c.FillRect(x, y, Tile, Tile, light ? ramp.Base() : ramp.Dark());
            c.FillRect(x, y, Tile, 1, ramp.Light());
            c.FillRect(x, y, 1, Tile, ramp.Light());
            c.FillRect(x, y + Tile - 1, Tile, 1, ramp.Deep());
            c.FillRect(x + Tile - 1, y, 1, Tile, ramp.Deep());
            for (int py = 2; py < Tile - 2; ++py)
                for (int px = 2; px < Tile - 2; ++px)
                    if (Hash8(x + px, y + py, 12 + kind) < 14) c.Set(x + px, y + py, ramp.Light());
            if (kind == 2 && (tx + ty) % 3 == 0) c.FillRect(x + 8, y + 8, 4, 4, Palette::Gold.Light());
        }
    // A dark rim where the patch meets the hall's stones.
    c.FillRect(0, 0, w * Tile, 1, OutlineInk);
    c.FillRect(0, h * Tile - 1, w * Tile, 1, OutlineInk);
    c.FillRect(0, 0, 1, h * Tile, OutlineInk);
    c.FillRect(w * Tile - 1, 0, 1, h * Tile, OutlineInk);
    return c;
}

// A pair of eyes painted on the floor, open (a bright iris) or shut (a lid line).
PixelCanvas PaintedEyes(bool open, int kind) {
    PixelCanvas c(44, 18);
    const Ramp ramp = kind == 0 ? RedStone() : GreenStone();
    for (float cx : {11.0f, 33.0f}) {
        c.FillEllipse(cx, 9.0f, 9.5f, 6.5f, ramp.Deep());
        if (open) {
            c.FillEllipse(cx, 9.0f, 8.0f, 5.0f, Palette::Paper.Shine());
            c.FillEllipse(cx, 9.0f, 4.0f, 4.0f, Palette::Gold.Base());
            c.FillEllipse(cx, 9.0f, 2.0f, 2.5f, Palette::Night.Deep());
            c.Set(static_cast<int>(cx) + 1, 7, Palette::Paper.Shine());
        } else {
            c.FillEllipse(cx, 9.0f, 8.0f, 5.0f, ramp.Light());
            c.ThickLine(cx - 7.0f, 9.0f, cx + 7.0f, 9.0f, 1.5f, Palette::Night.Deep());
            for (float lash = -4.0f; lash <= 4.0f; lash += 4.0f)
                c.Line(static_cast<int>(cx + lash), 10, static_cast<int>(cx + lash), 13,
                       Palette::Night.Deep());
        }
    }
    return c;
}

// A crystal post of one colour, a barrier standing on its floor.
PixelCanvas Barrier(int kind) {
    PixelCanvas c(20, 30);
    c.GroundShadow(10.0f, 27.0f, 9.0f, 2.5f);
    PixelCanvas b(20, 30);
    const Ramp ramp = kind == 0 ? RedStone() : kind == 1 ? GreenStone() : Palette::Stone;
    b.ShadeRect(2, 20, 16, 8, Palette::Stone);
    b.FillPolygon({{4.0f, 21.0f}, {6.0f, 4.0f}, {10.0f, 0.0f}, {14.0f, 4.0f}, {16.0f, 21.0f}}, ramp.Base());
    b.FillPolygon({{10.0f, 1.0f}, {14.0f, 4.0f}, {16.0f, 21.0f}, {10.0f, 21.0f}}, ramp.Dark());
    b.ThickLine(7.0f, 6.0f, 6.0f, 18.0f, 1.0f, ramp.Shine());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// A round colour plate set in the floor: stepping on it changes the crow's floor.
PixelCanvas ColourPlate(int kind) {
    PixelCanvas c(24, 16);
    const Ramp ramp = kind == 0 ? RedStone() : GreenStone();
    c.ShadeEllipse(12.0f, 8.0f, 11.0f, 7.0f, Palette::Stone);
    c.ShadeEllipse(12.0f, 7.5f, 8.0f, 5.0f, ramp, 1);
    c.FillEllipse(12.0f, 7.0f, 3.0f, 2.0f, ramp.Shine());
    c.Outline();
    return c;
}

// A stone bird on a plinth: the crow, wings folded, beak down.
PixelCanvas CrowStatue() {
    PixelCanvas c(32, 44);
    c.GroundShadow(16.0f, 41.0f, 14.0f, 3.0f);
    PixelCanvas s(32, 44);
    s.ShadeRect(4, 30, 24, 12, Palette::Stone);
    s.ShadeEllipse(16.0f, 21.0f, 10.0f, 11.0f, Palette::CaveStone);
    s.ShadeEllipse(17.0f, 9.0f, 7.0f, 6.5f, Palette::CaveStone, 1);
    s.FillPolygon({{22.0f, 8.0f}, {30.0f, 12.0f}, {22.0f, 12.0f}}, Palette::Gold.Dark());
    s.FillEllipse(19.0f, 7.0f, 1.8f, 1.8f, Palette::Rune.Light());
    s.FillPolygon({{7.0f, 16.0f}, {12.0f, 30.0f}, {4.0f, 30.0f}}, Palette::CaveStone.Dark()); // the tail
    for (int y = 16; y < 30; y += 3)
        s.Line(10, y, 22, y + 1, Palette::CaveStone.Dark());
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// A sitting cat of pale stone, its two empty eye sockets waiting for the beams.
PixelCanvas CatStatue() {
    PixelCanvas c(40, 52);
    c.GroundShadow(20.0f, 49.0f, 17.0f, 3.0f);
    PixelCanvas s(40, 52);
    s.ShadeRect(5, 38, 30, 12, Palette::Stone);
    s.ShadeEllipse(20.0f, 28.0f, 12.0f, 12.0f, Palette::WarmStone);
    s.ShadeEllipse(20.0f, 13.0f, 11.0f, 9.0f, Palette::WarmStone, 1);
    s.FillPolygon({{10.0f, 8.0f}, {11.0f, 0.0f}, {17.0f, 5.0f}}, Palette::WarmStone.Base());
    s.FillPolygon({{30.0f, 8.0f}, {29.0f, 0.0f}, {23.0f, 5.0f}}, Palette::WarmStone.Base());
    s.FillEllipse(15.0f, 12.0f, 3.0f, 2.5f, Palette::Night.Deep());
    s.FillEllipse(25.0f, 12.0f, 3.0f, 2.5f, Palette::Night.Deep());
    s.FillPolygon({{18.0f, 16.0f}, {22.0f, 16.0f}, {20.0f, 18.0f}}, Palette::PigSnout.Base());
    s.ThickLine(30.0f, 40.0f, 36.0f, 26.0f, 2.5f, Palette::WarmStone.Dark()); // the tail
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// A lantern on a post where the fireflies gather: the light Zad's own light grows by.
PixelCanvas FireflyLantern() {
    PixelCanvas c(18, 36);
    c.GroundShadow(9.0f, 34.0f, 6.0f, 2.0f);
    PixelCanvas l(18, 36);
    l.ShadeRect(8, 14, 3, 20, Palette::DarkWood);
    l.ShadeRect(3, 2, 12, 13, Palette::Metal);
    l.FillRect(5, 4, 8, 9, Palette::Glow.Light());
    for (int i = 0; i < 5; ++i)
        l.Set(5 + (Hash8(i, 3, 7) % 8), 4 + (Hash8(i, 5, 9) % 9), Palette::Glow.Shine());
    l.Outline();
    c.Blit(l, 0, 0);
    return c;
}

// One of Zad's fairies: a bright mote with wings.
PixelCanvas Fairy() {
    PixelCanvas c(12, 10);
    c.FillEllipse(3.0f, 3.5f, 2.5f, 2.0f, Palette::Glass.Light().WithAlpha(180));
    c.FillEllipse(9.0f, 3.5f, 2.5f, 2.0f, Palette::Glass.Light().WithAlpha(180));
    c.FillEllipse(6.0f, 5.5f, 2.5f, 2.5f, Palette::Glow.Shine());
    c.Set(6, 5, Palette::Paper.Shine());
    return c;
}

// The wooden pen the pig is shut in, seen from the front.
PixelCanvas PigPen() {
    PixelCanvas c(40, 34);
    c.GroundShadow(20.0f, 31.0f, 18.0f, 3.0f);
    PixelCanvas p(40, 34);
    for (int x = 2; x < 40; x += 6)
        p.ShadeRect(x, 4, 3, 28, Palette::Wood);
    p.ShadeRect(0, 8, 40, 3, Palette::DarkWood);
    p.ShadeRect(0, 24, 40, 3, Palette::DarkWood);
    p.FillRect(16, 12, 8, 6, Palette::Metal.Base()); // the padlock
    p.FillRect(18, 14, 4, 2, Palette::Metal.Deep());
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

// A speech picture: a round bubble holding a heart (thanks) or three runes (the combination).
PixelCanvas SpeechPicture(bool runes) {
    PixelCanvas c(30, 26);
    c.FillEllipse(15.0f, 11.0f, 14.0f, 10.0f, Palette::Paper.Shine());
    c.FillPolygon({{8.0f, 18.0f}, {13.0f, 20.0f}, {6.0f, 25.0f}}, Palette::Paper.Shine());
    if (runes) {
        for (int i = 0; i < 3; ++i) {
            const int x = 6 + i * 7;
            c.FillRect(x, 7, 5, 8, Palette::Rune.Dark());
            c.Set(x + 2, 9, Palette::Rune.Shine());
            c.Line(x + 1, 12, x + 3, 12, Palette::Rune.Shine());
        }
    } else {
        c.FillEllipse(11.5f, 9.0f, 3.5f, 3.0f, Palette::ClothRed.Base());
        c.FillEllipse(18.5f, 9.0f, 3.5f, 3.0f, Palette::ClothRed.Base());
        c.FillPolygon({{8.0f, 10.0f}, {22.0f, 10.0f}, {15.0f, 17.0f}}, Palette::ClothRed.Base());
        c.Set(11, 8, Palette::ClothRed.Shine());
    }
    c.Outline();
    return c;
}

} // namespace

void AddCloneRoomsArt(SpriteSheet& sheet) {
    sheet.Add("Crow.Floor.Red", CrowFloorPatch(8, 5, 0), {80.0f, 50.0f});
    sheet.Add("Crow.Floor.Green", CrowFloorPatch(8, 5, 1), {80.0f, 50.0f});
    sheet.Add("Crow.Floor.Done", CrowFloorPatch(8, 5, 2), {80.0f, 50.0f});
    sheet.Add("Crow.Eyes.Red.Open", PaintedEyes(true, 0), {22.0f, 9.0f});
    sheet.Add("Crow.Eyes.Red.Closed", PaintedEyes(false, 0), {22.0f, 9.0f});
    sheet.Add("Crow.Eyes.Green.Open", PaintedEyes(true, 1), {22.0f, 9.0f});
    sheet.Add("Crow.Eyes.Green.Closed", PaintedEyes(false, 1), {22.0f, 9.0f});
    sheet.Add("Crow.Barrier.Red", Barrier(0), {10.0f, 27.0f});
    sheet.Add("Crow.Barrier.Green", Barrier(1), {10.0f, 27.0f});
    sheet.Add("Crow.Barrier.Stone", Barrier(2), {10.0f, 27.0f});
    sheet.Add("Crow.Plate.Red", ColourPlate(0), {12.0f, 8.0f});
    sheet.Add("Crow.Plate.Green", ColourPlate(1), {12.0f, 8.0f});
    sheet.Add("Crow.Statue", CrowStatue(), {16.0f, 41.0f});
    sheet.Add("Cat.Statue", CatStatue(), {20.0f, 49.0f});
    sheet.Add("Owl.Lantern", FireflyLantern(), {9.0f, 34.0f});
    sheet.Add("Fx.Fairy", Fairy(), {6.0f, 5.0f});
    sheet.Add("Pig.Pen", PigPen(), {20.0f, 31.0f});
    sheet.Add("Speech.Thanks", SpeechPicture(false), {15.0f, 25.0f});
    sheet.Add("Speech.Runes", SpeechPicture(true), {15.0f, 25.0f});
}

} // namespace content::art
