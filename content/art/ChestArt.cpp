#include "content/art/ChestArt.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

constexpr int ChestWidth = 30;
constexpr int ChestHeight = 26;

// The box of a chest: planks of `wood` with metal bands at the ends and a plate for the lock.
void DrawBox(PixelCanvas& b, int top, const Ramp& wood, const Ramp& bands) {
    b.ShadeRect(2, top, ChestWidth - 4, ChestHeight - top - 3, wood);
    for (int y = top + 4; y < ChestHeight - 4; y += 4)
        b.Line(3, y, ChestWidth - 4, y, wood.Dark());
    for (int x : {4, ChestWidth - 8})
        b.ShadeRect(x, top, 4, ChestHeight - top - 3, bands);
}

// A chest shut: a rounded lid over the box, a golden lock in the middle.
PixelCanvas ClosedChest(const Ramp& wood, const Ramp& bands) {
    PixelCanvas c(ChestWidth, ChestHeight);
    c.GroundShadow(15.0f, 23.5f, 13.0f, 2.5f);
    PixelCanvas b(ChestWidth, ChestHeight);
    DrawBox(b, 11, wood, bands);
    b.ShadeEllipse(15.0f, 9.0f, 13.0f, 6.0f, wood, 1);
    b.ShadeRect(2, 8, ChestWidth - 4, 4, wood);
    for (int x : {4, ChestWidth - 8})
        b.ShadeRect(x, 4, 4, 8, bands);
    b.Line(2, 11, ChestWidth - 3, 11, wood.Dark());
    b.ShadeRect(12, 9, 6, 6, Palette::Gold);
    b.Set(15, 12, Palette::DarkWood.Dark());
    b.Set(15, 13, Palette::DarkWood.Dark());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// The reward chest with its lid thrown back: dark inside, a glint of what it held.
PixelCanvas OpenChest() {
    PixelCanvas c(ChestWidth, ChestHeight);
    c.GroundShadow(15.0f, 23.5f, 13.0f, 2.5f);
    PixelCanvas b(ChestWidth, ChestHeight);
    // The lid stands up behind the box, its inside showing.
    b.ShadeRect(3, 1, ChestWidth - 6, 8, Palette::DarkWood);
    for (int x : {5, ChestWidth - 9})
        b.ShadeRect(x, 1, 4, 8, Palette::Metal);
    DrawBox(b, 12, Palette::Wood, Palette::Metal);
    b.FillRect(4, 9, ChestWidth - 8, 4, Palette::DarkWood.Dark());
    b.ShadeEllipse(11.0f, 10.5f, 3.0f, 1.5f, Palette::Gold, 1);
    b.ShadeEllipse(18.0f, 11.0f, 2.5f, 1.2f, Palette::Gold, 1);
    b.ShadeRect(12, 13, 6, 4, Palette::Gold);
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// A leather pouch tied with a red cord, a few coins spilled before it.
PixelCanvas CoinPouch() {
    PixelCanvas c(20, 18);
    c.GroundShadow(10.0f, 15.5f, 8.0f, 2.0f);
    PixelCanvas b(20, 18);
    b.ShadeEllipse(9.0f, 10.0f, 6.0f, 5.0f, Palette::Wood, 1);
    b.FillPolygon({{6.0f, 5.0f}, {12.0f, 5.0f}, {10.5f, 1.0f}, {7.5f, 1.0f}}, Palette::Wood.Base());
    b.FillRect(6, 5, 7, 1, Palette::ClothRed.Base());
    for (auto [x, y] : {std::pair{15.0f, 13.0f}, std::pair{17.0f, 11.5f}})
        b.ShadeEllipse(x, y, 1.8f, 1.4f, Palette::Gold, 1);
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

} // namespace

void AddChestArt(SpriteSheet& sheet) {
    sheet.Add(HouseChestArt, ClosedChest(Palette::Planks, Palette::Gold), {15.0f, 23.0f});
    sheet.Add(RewardChestClosedArt, ClosedChest(Palette::Wood, Palette::Metal), {15.0f, 23.0f});
    sheet.Add(RewardChestOpenArt, OpenChest(), {15.0f, 23.0f});
    sheet.Add(CoinPouchArt, CoinPouch(), {10.0f, 15.0f});
}

} // namespace content::art
