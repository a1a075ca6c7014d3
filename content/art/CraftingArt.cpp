#include "content/art/CraftingArt.h"
#include "content/art/ItemArt.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

// A sturdy table on four legs, a saw and a hammer on its top, shavings below.
PixelCanvas Workbench() {
    PixelCanvas c(52, 36);
    c.GroundShadow(26.0f, 32.5f, 23.0f, 3.0f);
    PixelCanvas b(52, 36);
    for (int x : {5, 44})
        b.ShadeRect(x, 14, 4, 19, Palette::DarkWood);
    b.ShadeRect(9, 24, 35, 3, Palette::DarkWood);
    b.ShadeRect(2, 8, 48, 7, Palette::Planks);
    b.ShadeRect(2, 14, 48, 3, Palette::Wood);
    for (int x = 10; x < 48; x += 12)
        b.Line(x, 9, x, 13, Palette::Planks.Dark());
    // The saw: a grey blade with teeth and a red handle.
    b.ShadeRect(8, 5, 16, 3, Palette::Metal);
    for (int x = 9; x < 24; x += 2)
        b.Set(x, 8, Palette::Metal.Dark());
    b.ShadeRect(24, 4, 5, 5, Palette::ClothRed);
    // The hammer: a wooden shaft and an iron head.
    b.ThickLine(34.0f, 7.0f, 44.0f, 3.0f, 2.0f, Palette::Wood.Light());
    b.ShadeRect(42, 0, 5, 6, Palette::Metal);
    b.Outline();
    c.Blit(b, 0, 0);
    for (auto [x, y] : {std::pair{14, 31}, std::pair{20, 33}, std::pair{33, 32}, std::pair{38, 30}})
        c.Set(x, y, Palette::Wood.Light());
    return c;
}

// A plank on two crossed pairs of legs, a stool half made on it and a pile of planks beside it.
PixelCanvas Sawhorse() {
    PixelCanvas c(40, 30);
    c.GroundShadow(20.0f, 27.0f, 18.0f, 2.5f);
    PixelCanvas b(40, 30);
    for (int x : {6, 24}) {
        b.ThickLine(static_cast<float>(x), 27.0f, static_cast<float>(x) + 6.0f, 13.0f, 2.0f,
                    Palette::DarkWood.Base());
        b.ThickLine(static_cast<float>(x) + 6.0f, 27.0f, static_cast<float>(x), 13.0f, 2.0f,
                    Palette::DarkWood.Base());
    }
    b.ShadeRect(2, 11, 34, 4, Palette::Planks);
    // The stool: a round seat on three short legs.
    b.ShadeRect(14, 6, 2, 5, Palette::Wood);
    b.ShadeRect(22, 6, 2, 5, Palette::Wood);
    b.ShadeEllipse(19.0f, 5.0f, 7.0f, 2.5f, Palette::Wood);
    for (int i = 0; i < 3; ++i)
        b.ShadeRect(31, 21 + i * 3, 8, 3, i == 1 ? Palette::Wood : Palette::Planks);
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// Planks tied with a cord, a few nails on top: a bench waiting to be put together.
PixelCanvas BenchKit() {
    PixelCanvas c(IconSize, IconSize);
    for (int i = 0; i < 3; ++i)
        c.ShadeRect(3 + i, 8 + i * 4, 17, 4, i == 1 ? Palette::Wood : Palette::Planks);
    c.FillRect(9, 7, 2, 14, Palette::ClothRed.Base());
    c.FillRect(15, 8, 2, 14, Palette::ClothRed.Base());
    for (int x : {5, 12, 18}) {
        c.Set(x, 4, Palette::Metal.Light());
        c.Set(x, 5, Palette::Metal.Base());
        c.Set(x, 6, Palette::Metal.Dark());
    }
    c.Outline();
    return c;
}

// A bold exclamation mark in gold: the villager has something to ask.
PixelCanvas QuestMark() {
    PixelCanvas c(12, 16);
    c.ShadeRect(4, 1, 4, 9, Palette::Gold);
    c.ShadeEllipse(6.0f, 13.0f, 2.0f, 2.0f, Palette::Gold);
    c.Outline();
    return c;
}

// Three dots, the villager lost in thought.
PixelCanvas ThinkingMark() {
    PixelCanvas c(16, 8);
    for (int i = 0; i < 3; ++i)
        c.ShadeEllipse(3.0f + 5.0f * static_cast<float>(i), 4.0f, 1.6f, 1.6f, Palette::Stone);
    c.Outline();
    return c;
}

PixelCanvas HeartMark() {
    PixelCanvas c(10, 9);
    c.ShadeEllipse(3.0f, 3.0f, 2.2f, 2.2f, Palette::ClothRed, 1);
    c.ShadeEllipse(7.0f, 3.0f, 2.2f, 2.2f, Palette::ClothRed, 1);
    c.FillPolygon({{1.0f, 4.0f}, {9.0f, 4.0f}, {5.0f, 8.5f}}, Palette::ClothRed.Base());
    c.Outline();
    return c;
}

} // namespace

void AddCraftingArt(SpriteSheet& sheet) {
    sheet.Add(WorkbenchArt, Workbench(), {26.0f, 33.0f});
    sheet.Add(SawhorseArt, Sawhorse(), {20.0f, 27.0f});
    sheet.Add(BenchKitIcon, BenchKit(), {IconSize / 2.0f, IconSize / 2.0f});
    sheet.Add(QuestMarkArt, QuestMark(), {6.0f, 8.0f});
    sheet.Add(ThinkingMarkArt, ThinkingMark(), {8.0f, 4.0f});
    sheet.Add(HeartMarkArt, HeartMark(), {5.0f, 4.5f});
}

} // namespace content::art
