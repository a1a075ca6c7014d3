#include "content/art/ElevatorArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>

namespace content::art {

namespace {

constexpr int CabinWidth = 48;
constexpr int CabinHeight = 66;

void Gear(PixelCanvas& c, float cx, float cy, float r, float turn) {
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float a = turn + tooth * 0.785f;
        c.ThickLine(cx, cy, cx + std::cos(a) * (r + 2.0f), cy + std::sin(a) * (r + 2.0f), 2.0f,
                    Palette::Gold.Dark());
    }
    c.FillEllipse(cx, cy, r, r, Palette::Gold.Base());
    c.FillEllipse(cx, cy, r * 0.45f, r * 0.45f, Palette::Gold.Deep());
}

// The stone frame and the gears over the doorway; the doorway itself is drawn by the caller.
PixelCanvas Frame() {
    PixelCanvas c(CabinWidth, CabinHeight);
    c.GroundShadow(24.0f, 63.0f, 22.0f, 3.0f);
    PixelCanvas f(CabinWidth, CabinHeight);
    f.ShadeRect(2, 14, 44, 50, Palette::Stone);
    for (int y = 16; y < 62; y += 6)
        for (int x = 3; x < 45; ++x)
            if (Hash8(x, y, 31) < 90) f.Set(x, y, Palette::Stone.Dark());
    f.ShadeRect(0, 10, 48, 6, Palette::WarmStone);
    f.Outline();
    c.Blit(f, 0, 0);
    return c;
}

PixelCanvas CabinOpen() {
    PixelCanvas c = Frame();
    c.FillRect(9, 24, 30, 38, Palette::CaveStone.Deep());
    c.FillRect(11, 26, 26, 34, Palette::CaveStone.Dark());
    // The lamp inside the cabin, and its light on the floor.
    c.FillEllipse(24.0f, 29.0f, 3.0f, 2.0f, Palette::Glow.Light());
    c.FillEllipse(24.0f, 58.0f, 10.0f, 2.0f, Palette::Glow.Deep());
    return c;
}

PixelCanvas CabinShut() {
    PixelCanvas c = Frame();
    c.ShadeRect(9, 24, 15, 38, Palette::Metal);
    c.ShadeRect(24, 24, 15, 38, Palette::Metal);
    c.FillRect(23, 24, 2, 38, Palette::Metal.Deep());
    for (int y = 30; y < 60; y += 8) {
        c.FillRect(11, y, 11, 1, Palette::Metal.Dark());
        c.FillRect(26, y, 11, 1, Palette::Metal.Dark());
    }
    return c;
}

// A short stone post with a rune button on top: the elevator's call.
PixelCanvas Pedestal() {
    PixelCanvas c(18, 30);
    c.GroundShadow(9.0f, 28.0f, 7.0f, 1.5f);
    PixelCanvas p(18, 30);
    p.ShadeRect(4, 8, 10, 20, Palette::Stone);
    p.ShadeRect(2, 4, 14, 5, Palette::WarmStone);
    p.FillEllipse(9.0f, 5.0f, 3.5f, 2.0f, Palette::Rune.Light());
    p.Set(9, 5, Palette::Rune.Shine());
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

// One gear of the cabin's works, turned while it rides.
PixelCanvas GearPicture(float r) {
    const int size = static_cast<int>(r * 2.0f) + 10;
    PixelCanvas c(size, size);
    Gear(c, size / 2.0f, size / 2.0f, r, 0.2f);
    c.Outline();
    return c;
}

// The pictures room in the list: a framed photograph of the tower against the sky.
PixelCanvas PicturesRoom() {
    PixelCanvas c(32, 32);
    c.ShadeRect(1, 1, 30, 30, Palette::Wood);
    c.FillRect(3, 3, 26, 26, Palette::Glass.Shine());
    c.FillRect(3, 20, 26, 9, Palette::Glass.Light());
    c.ShadeRect(12, 6, 8, 22, Palette::Stone);
    c.FillRect(11, 5, 10, 2, Palette::WarmStone.Base());
    c.FillRect(15, 12, 2, 3, Palette::Glow.Light());
    c.Outline();
    return c;
}

// A freed villager in the list: the portrait in a golden, glowing frame.
PixelCanvas GlowingPortrait(const CharacterLook& look) {
    const PixelCanvas portrait = DrawPortrait(look);
    const int w = portrait.Width() + 4;
    PixelCanvas c(w, w);
    c.FillRect(1, 1, w - 2, w - 2, Palette::Glow.Light());
    c.FillRect(2, 2, w - 4, w - 4, Palette::Glow.Shine());
    c.Blit(portrait, 2, 2);
    c.Outline();
    return c;
}

} // namespace

void AddElevatorArt(SpriteSheet& sheet) {
    sheet.Add("Elevator.Cabin", CabinOpen(), {24.0f, 63.0f});
    sheet.Add("Elevator.Cabin.Shut", CabinShut(), {24.0f, 63.0f});
    sheet.Add("Elevator.Pedestal", Pedestal(), {9.0f, 28.0f});
    const PixelCanvas big = GearPicture(6.0f);
    sheet.Add("Elevator.Gear.Big", big, {big.Width() / 2.0f, big.Width() / 2.0f});
    const PixelCanvas small = GearPicture(4.0f);
    sheet.Add("Elevator.Gear.Small", small, {small.Width() / 2.0f, small.Width() / 2.0f});
    sheet.Add("Elevator.Pictures", PicturesRoom(), {16.0f, 16.0f});
    for (const CharacterLook& look : VillagerLooks()) {
        const PixelCanvas glow = GlowingPortrait(look);
        sheet.Add(PortraitName(look.name) + ".Glow", glow, {glow.Width() / 2.0f, glow.Width() / 2.0f});
    }
}

} // namespace content::art
