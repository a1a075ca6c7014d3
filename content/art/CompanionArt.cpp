/*
 * Draws the camp's fire and tent in code and registers them, along with the companions' frames and
 * portraits, on three separate sprite sheets. Both props are built in two layers: a ground shadow
 * on one canvas, and the object on a second of the same size, which is outlined and then blitted
 * over the first, so the shadow itself gets no outline. One table of looks feeds both the
 * character frames and the portraits.
 */
#include "content/art/CompanionArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>
#include <string>

namespace content::art {

namespace {

constexpr int FireWidth = 30;
constexpr int FireHeight = 30;

// A ring of stones with two crossed logs; `flame` 0 to 2 picks the flicker, -1 leaves it cold.
PixelCanvas FirePit(int flame) {
    PixelCanvas c(FireWidth, FireHeight);
    c.GroundShadow(15.0f, 24.0f, 12.0f, 3.5f);
    PixelCanvas p(FireWidth, FireHeight);
    p.FillEllipse(15.0f, 23.0f, 9.0f, 3.0f, Palette::Dirt.Deep());
    p.ThickLine(8.0f, 24.0f, 22.0f, 20.0f, 2.6f, Palette::Wood.Base());
    p.ThickLine(8.0f, 20.0f, 22.0f, 24.0f, 2.6f, Palette::Wood.Dark());
    p.Line(9, 23, 21, 20, Palette::Wood.Light());
    // Nine steps of 0.698 radians, about 40 degrees each, close the ring; radii of 11 and 3.6
    // flatten it as if seen at a slant.
    for (int i = 0; i < 9; ++i) {
        const float angle = static_cast<float>(i) * 0.698f;
        const float x = 15.0f + std::cos(angle) * 11.0f;
        const float y = 23.0f + std::sin(angle) * 3.6f;
        p.ShadeEllipse(x, y, 2.2f, 1.8f, Palette::Stone, 1);
    }
    if (flame >= 0) {
        // Flames 0, 1 and 2 give a sway of -1.2, 0 and 1.2. The outer tip follows it from x 13.8
        // to 16.2, the middle tongue leans the other way and the inner one follows at half the
        // distance.
        const float sway = (static_cast<float>(flame) - 1.0f) * 1.2f;
        p.FillPolygon({{9.0f, 21.0f}, {21.0f, 21.0f}, {15.0f + sway, 5.0f + static_cast<float>(flame)}},
                      Palette::ClothRed.Light());
        p.FillPolygon({{11.0f, 21.0f}, {19.0f, 21.0f}, {15.0f - sway, 9.0f}}, Palette::ClothYellow.Light());
        p.FillPolygon({{13.0f, 21.0f}, {17.0f, 21.0f}, {15.0f + sway * 0.5f, 13.0f}}, Palette::Glow.Shine());
        for (int s = 0; s < 3; ++s)
            if (Hash8(s, flame, 5) > 90) p.Set(11 + s * 4, 3 + (s + flame) % 4, Palette::ClothYellow.Shine());
    }
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

constexpr int TentWidth = 48;
constexpr int TentHeight = 40;

// A canvas tent, its flap tied open.
PixelCanvas Tent() {
    PixelCanvas c(TentWidth, TentHeight);
    c.GroundShadow(24.0f, 36.0f, 21.0f, 3.5f);
    PixelCanvas t(TentWidth, TentHeight);
    t.FillPolygon({{3.0f, 36.0f}, {45.0f, 36.0f}, {24.0f, 4.0f}}, Palette::ClothCream.Base());
    t.FillPolygon({{24.0f, 4.0f}, {45.0f, 36.0f}, {34.0f, 36.0f}}, Palette::ClothCream.Dark());
    t.FillPolygon({{17.0f, 36.0f}, {31.0f, 36.0f}, {24.0f, 16.0f}}, Palette::DarkWood.Deep());
    t.ThickLine(24.0f, 16.0f, 18.0f, 36.0f, 1.5f, Palette::ClothCream.Light());
    for (int x = 6; x < 43; x += 6)
        t.Set(x, 35, Palette::ClothGreen.Base());
    t.Line(24, 1, 24, 5, Palette::Wood.Base());
    t.Outline();
    c.Blit(t, 0, 0);
    return c;
}

} // namespace

const std::vector<CharacterLook>& CompanionLooks() {
    using namespace Palette;
    // Built once, on the first call, so the returned reference stays valid afterwards. Add new
    // looks at the end, since the ids follow this order.
    static const std::vector<CharacterLook> looks = {
        MakeLook("Biscuit", Species::Dog, FurGray, FurWhite, FurGray, ClothRed, ClothCream),
        MakeLook("Mochi", Species::Cat, FurWhite, PigSnout, FurGray, ClothPurple, ClothBlue),
        MakeLook("Clover", Species::Rabbit, FurBrown, FurTan, FurBrown, ClothGreen, ClothYellow),
    };
    return looks;
}

void AddCompanionArt(SpriteSheet& characters, SpriteSheet& world, SpriteSheet& interfaceSheet) {
    for (const CharacterLook& look : CompanionLooks()) {
        AddVillagerFrames(characters, look);
        AddPortrait(interfaceSheet, look);
    }
    // The cold pit and the lit frames share this pivot, so the stones stay put when one picture
    // replaces another.
    const Point firePivot{FireWidth / 2.0f, 24.0f};
    world.Add(CampFireUnlitArt, FirePit(-1), firePivot);
    for (int i = 0; i < CampFireFrames; ++i)
        world.Add(std::string(CampFireLitArt) + "." + std::to_string(i), FirePit(i), firePivot);
    world.Add(CampTentArt, Tent(), {TentWidth / 2.0f, 36.0f});
}

} // namespace content::art
