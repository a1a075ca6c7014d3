#include "content/art/MovementRoomsArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace content::art {

namespace {

// A small rowing boat seen from above and a little in front: planked hull, a thwart to sit on and
// an oar resting along each side; its bow points right.
PixelCanvas RowingBoat() {
    PixelCanvas c(48, 26);
    c.FillEllipse(24.0f, 21.0f, 22.0f, 3.0f, Palette::Water.Dark().WithAlpha(150)); // its wake below
    PixelCanvas b(48, 26);
    b.FillPolygon({{3.0f, 8.0f}, {38.0f, 8.0f}, {46.0f, 13.0f}, {38.0f, 20.0f}, {7.0f, 20.0f}},
                  Palette::Wood.Base());
    b.FillPolygon({{6.0f, 10.0f}, {36.0f, 10.0f}, {42.0f, 13.0f}, {36.0f, 17.0f}, {8.0f, 17.0f}},
                  Palette::DarkWood.Dark());
    for (int x = 8; x < 38; x += 5)
        b.FillRect(x, 10, 1, 7, Palette::DarkWood.Base()); // the ribs
    b.FillRect(3, 8, 36, 1, Palette::Wood.Light());        // the gunwale
    b.FillRect(7, 19, 31, 1, Palette::Wood.Dark());
    b.ShadeRect(20, 10, 4, 7, Palette::Wood); // the thwart
    b.ThickLine(10.0f, 8.0f, 30.0f, 5.0f, 1.2f, Palette::Planks.Light());
    b.ThickLine(10.0f, 20.0f, 30.0f, 23.0f, 1.2f, Palette::Planks.Base());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// A lily pad with its notch, and on some a pale flower.
PixelCanvas LilyPad(bool flower, int seed) {
    PixelCanvas c(20, 14);
    c.ShadeEllipse(10.0f, 7.5f, 9.0f, 5.5f, Palette::Leaves);
    for (int i = 0; i < 4; ++i)
        c.Set(10 + i, 7, Ink::Clear()); // the notch to the stem
    for (int y = 3; y < 12; ++y)
        for (int x = 2; x < 18; ++x)
            if (Hash8(x, y, seed) < 18) c.Paint(x, y, Palette::Leaves.Dark());
    if (flower) {
        c.FillEllipse(7.0f, 5.0f, 3.5f, 2.5f, Palette::Berry.Shine());
        c.FillEllipse(7.0f, 4.0f, 2.0f, 1.5f, Palette::FurWhite.Shine());
        c.Set(7, 4, Palette::ClothYellow.Light());
    }
    c.Outline(Palette::Pine.Deep());
    return c;
}

// A cluster of pads grown over a sunken rock: what the boat crashes into.
PixelCanvas LilyThicket() {
    PixelCanvas c(40, 30);
    c.ShadeEllipse(20.0f, 17.0f, 15.0f, 9.0f, Palette::MossStone);
    c.Blit(LilyPad(true, 5), 2, 12);
    c.Blit(LilyPad(false, 6), 19, 14);
    c.Blit(LilyPad(false, 7), 10, 2);
    c.Blit(LilyPad(true, 8), 22, 4);
    c.Outline();
    return c;
}

// A hole broken in the ice, dark water under a jagged rim.
PixelCanvas IceHole() {
    PixelCanvas c(30, 22);
    c.FillEllipse(15.0f, 11.0f, 13.0f, 9.0f, Palette::Snow.Light());
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 30; ++x)
            if (c.IsSet(x, y) && Hash8(x, y, 41) < 40) c.Set(x, y, Palette::Glass.Light());
    c.ShadeEllipse(15.0f, 11.5f, 10.5f, 7.0f, Palette::Water, -1);
    c.FillEllipse(15.0f, 13.0f, 8.0f, 4.5f, Palette::Water.Deep());
    c.Outline(Palette::Water.Deep().Towards(Ink::Hex(0x000000), 128));
    return c;
}

// A spring pad seen from above: a round plate over a coil, with an arrow painted on it pointing the
// way it throws (right; the scene turns it).
PixelCanvas JumpPad() {
    PixelCanvas c(26, 26);
    c.FillEllipse(13.0f, 14.0f, 12.0f, 10.0f, Palette::Metal.Dark());
    c.ShadeEllipse(13.0f, 13.0f, 10.0f, 8.5f, Palette::ClothYellow);
    const float y = 13.0f;
    c.FillPolygon({{6.0f, y - 2.0f},
                   {13.0f, y - 2.0f},
                   {13.0f, y - 5.0f},
                   {20.0f, y},
                   {13.0f, y + 5.0f},
                   {13.0f, y + 2.0f},
                   {6.0f, y + 2.0f}},
                  Palette::ClothRed.Base());
    c.Outline();
    return c;
}

// A horseshoe set in a stone plate: where the horse run starts.
PixelCanvas HorseshoePlate() {
    PixelCanvas c(26, 20);
    c.ShadeRect(1, 2, 24, 16, Palette::Stone);
    c.ThickLine(7.0f, 15.0f, 7.0f, 9.0f, 2.4f, Palette::Metal.Light());
    c.ThickLine(19.0f, 15.0f, 19.0f, 9.0f, 2.4f, Palette::Metal.Light());
    c.ThickLine(7.0f, 9.0f, 10.0f, 5.0f, 2.4f, Palette::Metal.Light());
    c.ThickLine(19.0f, 9.0f, 16.0f, 5.0f, 2.4f, Palette::Metal.Light());
    c.ThickLine(10.0f, 5.0f, 16.0f, 5.0f, 2.4f, Palette::Metal.Light());
    for (int y : {8, 12})
        for (int x : {7, 19})
            c.Set(x, y, Palette::Metal.Deep());
    c.Outline();
    return c;
}

// The map's golden star, as the toucan room holds it out at its end.
PixelCanvas MapStar() {
    PixelCanvas c(24, 24);
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = -1.5708f + static_cast<float>(i) * 0.6283f;
        const float r = i % 2 == 0 ? 11.0f : 4.5f;
        points.push_back({12.0f + r * std::cos(angle), 12.5f + r * std::sin(angle)});
    }
    c.FillPolygon(points, Palette::Gold.Base());
    c.FillEllipse(10.0f, 10.0f, 2.5f, 2.0f, Palette::Gold.Shine());
    c.Outline();
    return c;
}

// Planks on two ropes, seven units long: the bridge the levers raise over the dark.
PixelCanvas RopeBridge() {
    PixelCanvas c(142, 26);
    for (int x = 1; x < 141; x += 6)
        c.ShadeRect(x, 4, 5, 18, (x / 6) % 3 == 0 ? Palette::Planks : Palette::Wood);
    c.FillRect(1, 3, 140, 1, Palette::DarkWood.Dark());
    c.FillRect(1, 22, 140, 1, Palette::DarkWood.Dark());
    c.Outline();
    return c;
}

// A soft band of light: what the toucan's lever reveals, from its left edge out.
PixelCanvas RevealGlow() {
    PixelCanvas c(20, 60);
    for (int y = 0; y < 60; ++y) {
        const float d = std::abs(static_cast<float>(y) - 29.5f) / 30.0f;
        const auto alpha = static_cast<std::uint8_t>(120.0f * (1.0f - d * d));
        for (int x = 0; x < 20; ++x)
            c.Set(x, y, Palette::Glow.Light().WithAlpha(alpha));
    }
    return c;
}

// One unit of Didi's coloured floor: a bevelled glassy slab with a sheen along its top edge.
PixelCanvas ColourTile(const Ramp& ramp, int seed) {
    PixelCanvas c(20, 20);
    c.ShadeRect(1, 1, 18, 18, ramp);
    c.FillRect(1, 1, 18, 1, ramp.Shine());
    c.FillRect(1, 18, 18, 1, ramp.Dark());
    c.FillRect(18, 1, 1, 18, ramp.Dark());
    for (int y = 3; y < 17; ++y)
        for (int x = 3; x < 17; ++x)
            if (Hash8(x, y, seed) < 14) c.Set(x, y, ramp.Light());
    c.ThickLine(4.0f, 5.0f, 9.0f, 3.0f, 0.8f, ramp.Shine());
    c.Outline();
    return c;
}

// The round plate that swaps the colours: half red, half blue, a brass rim round it.
PixelCanvas ColourToggle() {
    PixelCanvas c(16, 12);
    c.FillEllipse(8.0f, 6.0f, 7.0f, 5.0f, Palette::Gold.Dark());
    c.FillEllipse(8.0f, 5.5f, 5.5f, 3.8f, Palette::ClothBlue.Light());
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x - 8.0f) * (x - 8.0f) / 30.25f + (y - 5.5f) * (y - 5.5f) / 14.44f < 1.0f)
                c.Set(x, y, Palette::ClothRed.Light());
    c.Set(6, 3, Palette::FurWhite.Shine());
    c.Outline();
    return c;
}

// An arch of runes on the floor: the gate between two of Didi's chambers.
PixelCanvas ChamberGate() {
    PixelCanvas c(20, 30);
    c.FillEllipse(10.0f, 15.0f, 9.0f, 14.0f, Palette::Rune.Dark());
    c.FillEllipse(10.0f, 15.0f, 6.5f, 11.5f, Palette::Rune.Light());
    c.FillEllipse(10.0f, 15.0f, 3.5f, 8.0f, Palette::Rune.Shine());
    c.Outline(Palette::Rune.Deep());
    return c;
}

// One unit of the duck maze's shallow water: clear enough to show the stones under it, with short
// glints of ripples; the cells join without a seam.
PixelCanvas Shallows(int seed) {
    PixelCanvas c(20, 20);
    c.FillRect(0, 0, 20, 20, Palette::Water.Base().WithAlpha(120));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (Hash8(x, y, seed) < 10) c.Set(x, y, Palette::Water.Light().WithAlpha(150));
    for (int i = 0; i < 3; ++i) {
        const int x = static_cast<int>(Hash8(i, 1, seed) % 15);
        const int y = static_cast<int>(Hash8(i, 2, seed) % 18) + 1;
        c.FillRect(x, y, 4, 1, Palette::Water.Shine().WithAlpha(170));
        c.FillRect(x + 1, y - 1, 2, 1, Palette::Water.Light().WithAlpha(140));
    }
    return c;
}

// The ring of ripples round Zad's feet as he wades.
PixelCanvas WadeWave() {
    PixelCanvas c(34, 14);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 34; ++x) {
            const float dx = (static_cast<float>(x) - 16.5f) / 16.0f;
            const float dy = (static_cast<float>(y) - 6.5f) / 6.0f;
            const float r = dx * dx + dy * dy;
            if (r > 0.72f && r < 1.0f)
                c.Set(x, y, Palette::Water.Shine().WithAlpha(200));
            else if (r > 0.3f && r < 0.42f)
                c.Set(x, y, Palette::Water.Light().WithAlpha(150));
        }
    return c;
}

// A duckling afloat, looking at the way on: the maze's hint.
PixelCanvas Duckling() {
    PixelCanvas c(20, 18);
    c.FillEllipse(10.0f, 15.0f, 9.0f, 2.5f, Palette::Water.Shine().WithAlpha(170)); // its ripple
    PixelCanvas d(20, 18);
    d.ShadeEllipse(9.0f, 11.5f, 6.5f, 4.0f, Palette::ClothYellow);
    d.ShadeEllipse(13.0f, 6.5f, 3.8f, 3.6f, Palette::ClothYellow, 1);
    d.FillRect(2, 10, 3, 2, Palette::ClothYellow.Light()); // the tail
    d.FillPolygon({{16.0f, 6.0f}, {19.5f, 7.0f}, {16.0f, 8.2f}},
                  Palette::Gold.Dark().Towards(Ink::Hex(0xe06018), 160));
    d.Set(14, 5, Ink::Hex(0x201010));
    d.ThickLine(6.0f, 11.0f, 10.0f, 12.0f, 1.0f, Palette::ClothYellow.Dark()); // the wing
    d.Outline();
    c.Blit(d, 0, 0);
    return c;
}

// Where a passage out of the maze room runs on into the dark: clear at the room, black at its end.
PixelCanvas PassageDark(bool sideways) {
    const int w = sideways ? 40 : 60;
    const int h = sideways ? 60 : 40;
    PixelCanvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = sideways ? static_cast<float>(x) / static_cast<float>(w - 1)
                                     : static_cast<float>(y) / static_cast<float>(h - 1);
            c.Set(x, y,
                  Ink::Hex(0x05060c).WithAlpha(static_cast<std::uint8_t>(255.0f * std::min(1.0f, t * 1.2f))));
        }
    return c;
}

// A slab of clear ice with a glow in it: the ice room's hidden path.
PixelCanvas IcePathSlab(int seed) {
    PixelCanvas c(20, 20);
    c.ShadeRect(1, 1, 18, 18, Palette::Glass);
    c.FillRect(1, 1, 18, 1, Palette::Glass.Shine());
    for (int y = 3; y < 17; ++y)
        for (int x = 3; x < 17; ++x)
            if (Hash8(x, y, seed) < 20) c.Set(x, y, Palette::Snow.Shine());
    c.ThickLine(4.0f, 14.0f, 14.0f, 5.0f, 0.8f, Palette::Glass.Shine());
    c.Outline();
    return c;
}

} // namespace

void AddMovementRoomsArt(SpriteSheet& sheet) {
    sheet.Add("Boat.Rowing", RowingBoat(), {24.0f, 16.0f});
    sheet.Add("Lily.Pad", LilyPad(false, 3), {10.0f, 7.0f});
    sheet.Add("Lily.Flower", LilyPad(true, 4), {10.0f, 7.0f});
    sheet.Add("Lily.Thicket", LilyThicket(), {20.0f, 18.0f});
    sheet.Add("Ice.Hole", IceHole(), {15.0f, 11.0f});
    sheet.Add("JumpPad", JumpPad(), {13.0f, 13.0f});
    sheet.Add("Horseshoe.Plate", HorseshoePlate(), {13.0f, 10.0f});
    sheet.Add("Star.Map", MapStar(), {12.0f, 22.0f});
    sheet.Add("Bridge.Rope", RopeBridge(), {71.0f, 13.0f});
    sheet.Add("Fx.Reveal", RevealGlow(), {0.0f, 30.0f});
    sheet.Add("Didi.Red", ColourTile(Palette::ClothRed, 31), {10.0f, 10.0f});
    sheet.Add("Didi.Blue", ColourTile(Palette::ClothBlue, 32), {10.0f, 10.0f});
    sheet.Add("Didi.Toggle", ColourToggle(), {8.0f, 6.0f});
    sheet.Add("Didi.Gate", ChamberGate(), {10.0f, 15.0f});
    for (int i = 0; i < 3; ++i)
        sheet.Add("Fx.Shallows." + std::to_string(i + 1), Shallows(51 + i), {10.0f, 10.0f});
    sheet.Add("Fx.Wave", WadeWave(), {17.0f, 7.0f});
    sheet.Add("Duck.Hint", Duckling(), {10.0f, 15.0f});
    sheet.Add("Fx.Passage.Side", PassageDark(true), {0.0f, 30.0f});
    sheet.Add("Fx.Passage.Down", PassageDark(false), {30.0f, 0.0f});
    sheet.Add("Ice.Path", IcePathSlab(61), {10.0f, 10.0f});
}

} // namespace content::art
