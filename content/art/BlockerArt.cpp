#include "content/art/BlockerArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

constexpr int StatueWidth = 30;
constexpr int StatueHeight = 52;

// A robed stone figure on a plinth, holding a bowl out in both hands.
PixelCanvas Statue(bool fed) {
    PixelCanvas c(StatueWidth, StatueHeight);
    c.GroundShadow(15.0f, 50.0f, 13.0f, 2.5f);
    PixelCanvas s(StatueWidth, StatueHeight);
    s.ShadeRect(3, 40, 24, 10, Palette::WarmStone);
    s.ShadeRect(8, 20, 14, 21, Palette::Stone);
    for (int y = 22; y < 40; y += 4)
        for (int x = 9; x < 21; ++x)
            if (Hash8(x, y, 44) < 70) s.Set(x, y, Palette::Stone.Dark());
    s.FillEllipse(15.0f, 14.0f, 5.0f, 5.5f, Palette::Stone.Light());
    s.FillRect(12, 13, 2, 1, Palette::Stone.Deep());
    s.FillRect(17, 13, 2, 1, Palette::Stone.Deep());
    // The arms and the bowl held out before the chest.
    s.ThickLine(9.0f, 24.0f, 12.0f, 29.0f, 2.0f, Palette::Stone.Base());
    s.ThickLine(21.0f, 24.0f, 18.0f, 29.0f, 2.0f, Palette::Stone.Base());
    s.FillEllipse(15.0f, 30.0f, 7.0f, 2.5f, Palette::Metal.Base());
    s.FillEllipse(15.0f, 29.0f, 6.0f, 1.5f, fed ? Palette::Glow.Light() : Palette::Metal.Deep());
    const Ramp& rune = fed ? Palette::Glow : Palette::Rune;
    for (int x = 6; x < 25; x += 6)
        s.FillRect(x, 44, 2, 3, fed ? rune.Shine() : rune.Dark());
    if (fed) {
        s.FillRect(14, 35, 2, 4, rune.Light());
        s.Set(12, 13, rune.Shine());
        s.Set(18, 13, rune.Shine());
    }
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// The blocker door: a stone slab between two posts, a ring of runes over its middle.
PixelCanvas Door() {
    PixelCanvas c(42, 46);
    PixelCanvas d(42, 46);
    d.ShadeRect(1, 1, 6, 44, Palette::WarmStone);
    d.ShadeRect(35, 1, 6, 44, Palette::WarmStone);
    d.ShadeRect(7, 3, 28, 42, Palette::Stone);
    d.FillRect(20, 3, 2, 42, Palette::Stone.Deep());
    // The ring of runes over the middle, and its eye.
    const int ring[][2] = {{21, 13}, {27, 15}, {29, 21}, {27, 27}, {21, 29}, {15, 27}, {13, 21}, {15, 15}};
    for (const auto& at : ring)
        d.FillRect(at[0] - 1, at[1] - 1, 2, 2, Palette::Rune.Light());
    d.FillEllipse(21.0f, 21.0f, 3.0f, 3.0f, Palette::Rune.Base());
    d.Outline();
    c.Blit(d, 0, 0);
    return c;
}

} // namespace

void AddBlockerArt(SpriteSheet& sheet) {
    sheet.Add("Blocker.Statue", Statue(false), {15.0f, 50.0f});
    sheet.Add("Blocker.Statue.Fed", Statue(true), {15.0f, 50.0f});
    sheet.Add("Blocker.Door", Door(), {21.0f, 45.0f});
}

} // namespace content::art
