/*
 * Paints the garden's pictures pixel by pixel and files them in a sprite sheet under fixed names.
 * One helper draws both flowers at four growth levels, and its level 3 picture is used again for
 * the cut flowers and, with a pot painted over its foot, for the potted ones. The other helpers
 * each build a small canvas and return it by value. Garden pictures pivot where they touch or mark
 * the ground, while items pivot at the canvas middle.
 */
#include "content/art/GardenArt.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>
#include <string>
#include <tuple>

namespace content::art {

namespace {

// These inks stand apart from the palette ramps, so changing a ramp leaves stems, leaves, seeds,
// the water drop and the bubble fill as they are.
constexpr Ink StemInk = Ink::Hex(0x2f7f3a);
constexpr Ink LeafInk = Ink::Hex(0x4da244);
constexpr Ink SeedInk = Ink::Hex(0x4a3020);
constexpr Ink WaterInk = Ink::Hex(0x5aa0d8);
constexpr Ink BubbleInk = Ink::Hex(0xfffaf0);

// A mound of earth with a sprout, a stem or a bloom over it; the foot of the plant at (10, 27).
PixelCanvas Plant(int level, const Ramp& petals, bool tulip) {
    PixelCanvas c(20, 30);
    c.ShadeEllipse(10.0f, 26.5f, 6.5f, 2.5f, Palette::Dirt);
    // Level 0 stops here with two seeds on the mound. Petals and the tulip flag matter at level 3
    // alone, so levels 0 to 2 look the same for each flower.
    if (level == 0) {
        c.FillEllipse(8.5f, 25.5f, 1.2f, 0.8f, SeedInk);
        c.FillEllipse(11.5f, 26.0f, 1.2f, 0.8f, SeedInk);
        c.Outline();
        return c;
    }
    // The stem's upper end; a smaller number is a taller plant. The leaves hang from its midpoint:
    // at level 2, top is 13, so they sit at 13 + 13 / 2 = 19 and, two lower, 21.
    const int top = level == 1 ? 20 : level == 2 ? 13 : 8;
    c.ThickLine(10.0f, 26.0f, 10.0f, static_cast<float>(top), 1.6f, StemInk);
    c.FillEllipse(7.0f, static_cast<float>(top + (26 - top) / 2), 2.6f, 1.2f, LeafInk);
    c.FillEllipse(13.0f, static_cast<float>(top + (26 - top) / 2 + 2), 2.6f, 1.2f, LeafInk);
    if (level == 2) c.ShadeEllipse(10.0f, static_cast<float>(top), 2.0f, 2.6f, Palette::Leaves);
    if (level == 3) {
        if (tulip) {
            c.FillPolygon({{6.0f, 4.0f},
                           {8.0f, 7.0f},
                           {10.0f, 3.0f},
                           {12.0f, 7.0f},
                           {14.0f, 4.0f},
                           {14.0f, 9.0f},
                           {12.5f, 11.5f},
                           {7.5f, 11.5f},
                           {6.0f, 9.0f}},
                          petals[2]);
            c.FillEllipse(10.0f, 9.0f, 2.5f, 2.0f, petals[3]);
        } else {
            // Eight petals, 0.785 radians (an eighth of a turn) apart, ring the centre (10, 8).
            // The dark disc comes last because it has to cover their inner ends.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 0.785f;
                c.FillEllipse(10.0f + 4.2f * std::cos(a), 8.0f + 4.2f * std::sin(a), 2.2f, 2.2f, petals[3]);
            }
            c.ShadeEllipse(10.0f, 8.0f, 2.8f, 2.8f, Palette::DarkWood);
        }
    }
    c.Outline();
    return c;
}

PixelCanvas Plot() {
    PixelCanvas c(50, 34);
    c.ShadeRect(1, 1, 48, 32, Palette::Dirt);
    for (int y = 5; y < 33; y += 6)
        for (int x = 2; x < 48; ++x)
            c.Set(x, y, Palette::Dirt.Dark());
    c.Outline();
    return c;
}

PixelCanvas Spot() {
    PixelCanvas c(12, 8);
    c.ShadeEllipse(6.0f, 4.0f, 4.5f, 2.5f, Palette::Dirt, 1);
    c.Outline();
    return c;
}

// Shares its canvas size and pivot with Spot, so one can replace the other without a shift.
PixelCanvas Hole() {
    PixelCanvas c(12, 8);
    c.FillEllipse(6.0f, 4.0f, 5.0f, 3.0f, Palette::Dirt.Dark());
    // Set half a pixel low: the rim is 1.5 pixels deep at the top and 0.5 at the bottom, which
    // makes it read as a hollow.
    c.FillEllipse(6.0f, 4.5f, 3.5f, 2.0f, Palette::Dirt[0]);
    c.Outline();
    return c;
}

PixelCanvas Cursor() {
    PixelCanvas c(16, 12);
    const Ink ink = Palette::Gold.Light();
    // Each tuple is a corner and the directions its two arms run. From (14, 1) with (-1, 1), one
    // arm covers x 14 to 11 and the other y 1 to 4.
    for (auto [x, y, dx, dy] : {std::tuple{1, 1, 1, 1}, std::tuple{14, 1, -1, 1}, std::tuple{1, 10, 1, -1},
                                std::tuple{14, 10, -1, -1}})
        for (int i = 0; i < 4; ++i) {
            c.Set(x + dx * i, y, ink);
            c.Set(x, y + dy * i, ink);
        }
    c.Outline();
    return c;
}

PixelCanvas Bubble(bool water) {
    PixelCanvas c(16, 18);
    c.FillEllipse(8.0f, 7.0f, 7.0f, 6.5f, BubbleInk);
    c.FillPolygon({{6.0f, 12.0f}, {10.0f, 12.0f}, {8.0f, 17.0f}}, BubbleInk);
    if (water) {
        c.FillEllipse(8.0f, 8.5f, 2.6f, 2.8f, WaterInk);
        c.FillPolygon({{5.6f, 8.0f}, {10.4f, 8.0f}, {8.0f, 3.0f}}, WaterInk);
    } else {
        for (int i = 0; i < 3; ++i)
            c.FillEllipse(4.0f + 4.0f * static_cast<float>(i), 7.0f, 1.3f, 1.3f, Palette::Stone[1]);
    }
    c.Outline();
    return c;
}

PixelCanvas SeedPacket() {
    PixelCanvas c(20, 20);
    c.ShadeRect(4, 3, 12, 15, Palette::Plaster);
    c.FillEllipse(10.0f, 9.0f, 3.5f, 3.5f, Palette::ClothYellow.Light());
    c.FillEllipse(10.0f, 9.0f, 1.5f, 1.5f, Palette::DarkWood[2]);
    c.Outline();
    return c;
}

PixelCanvas Pot(const PixelCanvas& plant) {
    PixelCanvas c(20, 30);
    // Raising the plant by 4 moves the mound's centre from 26.5 to 22.5, behind the pot. The pot
    // must therefore be painted after it.
    c.Blit(plant, 0, -4);
    c.FillPolygon({{4.0f, 20.0f}, {16.0f, 20.0f}, {14.0f, 29.0f}, {6.0f, 29.0f}}, Palette::Brick[3]);
    c.FillRect(3, 19, 14, 3, Palette::Brick[2]);
    c.Outline();
    return c;
}

} // namespace

void AddGardenArt(SpriteSheet& sheet) {
    sheet.Add(GardenPlotArt, Plot(), {25.0f, 17.0f});
    sheet.Add(GardenSpotArt, Spot(), {6.0f, 4.0f});
    sheet.Add(GardenHoleArt, Hole(), {6.0f, 4.0f});
    sheet.Add(GardenCursorArt, Cursor(), {8.0f, 6.0f});
    sheet.Add(GardenWaterBubbleArt, Bubble(true), {8.0f, 17.0f});
    sheet.Add(GardenDotsBubbleArt, Bubble(false), {8.0f, 17.0f});
    // The level completes the name, as in "Garden.Sunflower.2", and must stay within the 0 to 3
    // that Plant draws.
    for (int level = 0; level < 4; ++level) {
        sheet.Add(SunflowerPhaseArt + std::to_string(level), Plant(level, Palette::ClothYellow, false),
                  {10.0f, 27.0f});
        sheet.Add(TulipRedPhaseArt + std::to_string(level), Plant(level, Palette::ClothRed, true),
                  {10.0f, 27.0f});
        sheet.Add(TulipWhitePhaseArt + std::to_string(level), Plant(level, Palette::Plaster, true),
                  {10.0f, 27.0f});
    }
    sheet.Add("Item.SunflowerSeeds", SeedPacket(), {10.0f, 10.0f});
    sheet.Add("Item.Sunflower", Plant(3, Palette::ClothYellow, false), {10.0f, 15.0f});
    sheet.Add("Item.PottedSunflower", Pot(Plant(3, Palette::ClothYellow, false)), {10.0f, 15.0f});
    sheet.Add("Item.TulipRed", Plant(3, Palette::ClothRed, true), {10.0f, 15.0f});
    sheet.Add("Item.PottedTulipRed", Pot(Plant(3, Palette::ClothRed, true)), {10.0f, 15.0f});
    sheet.Add("Item.TulipWhite", Plant(3, Palette::Plaster, true), {10.0f, 15.0f});
    sheet.Add("Item.PottedTulipWhite", Pot(Plant(3, Palette::Plaster, true)), {10.0f, 15.0f});
}

} // namespace content::art
