#include "content/art/TowerArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

constexpr int CageWidth = 36;
constexpr int CageHeight = 44;

// A bell-shaped bird cage of gilt bars: a dome with a ring on top, a base hoop, and the bars between.
PixelCanvas Cage() {
    PixelCanvas c(CageWidth, CageHeight);
    const Ink bar = Palette::Gold.Base(), lit = Palette::Gold.Light(), dark = Palette::Gold.Dark();
    // The ring it hangs by.
    c.FillEllipse(18.0f, 3.0f, 3.0f, 2.5f, dark);
    // The dome: bars curving in towards the top.
    for (int i = 0; i < 7; ++i) {
        const float x = 4.0f + static_cast<float>(i) * 4.67f;
        c.ThickLine(x, 38.0f, x, 14.0f, 1.2f, i == 1 || i == 2 ? lit : bar);
        c.ThickLine(x, 14.0f, 18.0f + (x - 18.0f) * 0.25f, 6.0f, 1.2f, i < 3 ? lit : bar);
    }
    // Hoops: one under the dome, the base, and a band in the middle.
    c.ShadeRect(3, 13, 30, 2, Palette::Gold);
    c.ShadeRect(2, 37, 32, 4, Palette::Gold);
    c.FillRect(3, 26, 30, 1, dark);
    for (int x = 3; x < 33; x += 3)
        c.Set(x, 39, Palette::Gold.Shine());
    c.Outline();
    return c;
}

// The door: a small barred panel in the cage's front, hinged at its top.
PixelCanvas CageDoor() {
    PixelCanvas d(14, 18);
    d.FillRect(0, 0, 14, 18, Palette::Night.Deep()); // the cage's dark inside, seen between the bars
    d.ShadeRect(0, 0, 14, 2, Palette::Gold);
    d.ShadeRect(0, 16, 14, 2, Palette::Gold);
    for (int x = 1; x < 14; x += 4)
        d.FillRect(x, 2, 2, 14, x == 1 ? Palette::Gold.Light() : Palette::Gold.Base());
    d.Set(12, 9, Palette::Metal.Shine()); // the latch
    PixelCanvas c(16, 20);                // a pixel of room all round for the outline
    c.Blit(d, 1, 1);
    c.Outline();
    return c;
}

PixelCanvas Chain() {
    PixelCanvas c(6, 60);
    for (int y = 0; y < 60; y += 5) {
        const bool across = (y / 5) % 2 == 0;
        if (across)
            c.FillRect(1, y, 4, 3, Palette::Metal.Base());
        else
            c.FillRect(2, y, 2, 5, Palette::Metal.Light());
    }
    c.Outline();
    return c;
}

PixelCanvas Shadow() {
    PixelCanvas c(34, 12);
    c.FillEllipse(17.0f, 6.0f, 16.0f, 5.0f, Ink{0, 0, 0, 110});
    return c;
}

// A squat stone plinth the reward rests on.
PixelCanvas Plinth() {
    PixelCanvas c(32, 24);
    c.GroundShadow(16.0f, 21.5f, 15.0f, 2.5f);
    PixelCanvas p(32, 24);
    p.ShadeRect(3, 8, 26, 14, Palette::Stone);
    p.ShadeRect(1, 4, 30, 5, Palette::Cobble);
    for (int x = 4; x < 28; ++x)
        if (Hash8(x, 14, 9) < 30) p.Set(x, 14, Palette::Stone.Dark());
    p.FillRect(14, 10, 4, 8, Palette::Rune.Base()); // a rune carved in its face
    p.Set(15, 11, Palette::Rune.Shine());
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

// A floor lever in an iron socket; pulled, it leans the other way and its rune lights.
PixelCanvas Lever(bool pulled) {
    PixelCanvas c(24, 34);
    c.GroundShadow(12.0f, 31.0f, 9.0f, 2.0f);
    PixelCanvas l(24, 34);
    l.ShadeRect(4, 24, 16, 7, Palette::Metal);
    l.FillRect(6, 26, 12, 2, pulled ? Palette::Rune.Light() : Palette::Night.Light());
    const float tipX = pulled ? 19.0f : 5.0f;
    l.ThickLine(12.0f, 25.0f, tipX, 6.0f, 2.2f, Palette::DarkWood.Base());
    l.ThickLine(12.0f, 25.0f, tipX, 6.0f, 0.8f, Palette::DarkWood.Light());
    l.ShadeEllipse(tipX, 5.0f, 3.5f, 3.5f, pulled ? Palette::ClothGreen : Palette::ClothRed);
    l.Outline();
    c.Blit(l, 0, 0);
    return c;
}

} // namespace

void AddTowerArt(SpriteSheet& sheet) {
    // The cage hangs from its ring; its pivot is where the base hoop meets the floor's plinth.
    sheet.Add("Cage", Cage(), {18.0f, 40.0f});
    sheet.Add("Cage.Door", CageDoor(), {8.0f, 1.0f});
    sheet.Add("Cage.Chain", Chain(), {3.0f, 60.0f});
    sheet.Add("Shadow.Cage", Shadow(), {17.0f, 6.0f});
    sheet.Add("Plinth", Plinth(), {16.0f, 20.0f});
    sheet.Add("Lever.Up", Lever(false), {12.0f, 30.0f});
    sheet.Add("Lever.Pulled", Lever(true), {12.0f, 30.0f});
}

} // namespace content::art
