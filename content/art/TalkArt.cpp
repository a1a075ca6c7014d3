#include "content/art/TalkArt.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/SpriteSheet.h"
#include <array>

namespace content::art {

namespace {

// Three by five dots per digit, read row by row from the top; gold in a dark outline.
constexpr std::array<const char*, 10> Digits = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001010010010", "111101111101111", "111101111001111"};
constexpr int Dot = 2;

PixelCanvas Count(int digit) {
    PixelCanvas c(3 * Dot + 2, 5 * Dot + 2);
    const char* dots = Digits[static_cast<std::size_t>(digit)];
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column)
            if (dots[row * 3 + column] == '1')
                c.FillRect(1 + column * Dot, 1 + row * Dot, Dot, Dot, Palette::Gold.Base());
    c.Outline();
    return c;
}

void Cup(PixelCanvas& c, int x, int y) {
    c.ShadeRect(x, y, 6, 5, Palette::ClothCream);
    c.ShadeRect(x + 6, y + 1, 2, 2, Palette::ClothCream);
    c.FillRect(x + 1, y, 4, 1, Palette::DarkWood.Base());
}

// A long, low counter of planks under a cream cloth: two cups and a round cake on it.
PixelCanvas CafeCounter() {
    PixelCanvas c(48, 22);
    c.GroundShadow(24.0f, 19.5f, 22.0f, 2.5f);
    PixelCanvas b(48, 22);
    b.ShadeRect(2, 10, 44, 9, Palette::Planks);
    for (int x = 8; x < 44; x += 9)
        b.Line(x, 11, x, 18, Palette::Planks.Dark());
    b.ShadeRect(1, 8, 46, 3, Palette::ClothCream);
    for (int x = 3; x < 46; x += 4)
        b.Set(x, 10, Palette::ClothRed.Base());
    Cup(b, 4, 3);
    Cup(b, 13, 3);
    b.ShadeEllipse(36.0f, 5.0f, 7.0f, 3.0f, Palette::ClothCream);
    b.ShadeRect(29, 4, 14, 4, Palette::Wood);
    b.Set(36, 1, Palette::ClothRed.Base());
    b.Set(36, 2, Palette::ClothRed.Dark());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// A steaming cup: the cafeteria is open.
PixelCanvas CafeMark() {
    PixelCanvas c(14, 14);
    c.ShadeRect(2, 6, 8, 7, Palette::ClothCream);
    c.ShadeRect(10, 7, 3, 3, Palette::ClothCream);
    c.FillRect(3, 6, 6, 1, Palette::DarkWood.Base());
    for (int x : {4, 7}) {
        c.Set(x, 1, Palette::Stone.Light());
        c.Set(x + 1, 2, Palette::Stone.Light());
        c.Set(x, 3, Palette::Stone.Light());
    }
    c.Outline();
    return c;
}

// A speech balloon (its tail's tip at the bottom right) with the steaming cup inside: the
// cafeteria's balloon once it is open.
PixelCanvas CafeBalloon() {
    constexpr int W = 34, H = 30, TipX = 27, TipY = 28, Bottom = TipY - 5;
    const Ink fill = Ink::Hex(0xfbf8f0), shade = Ink::Hex(0xd8d2c6);
    PixelCanvas c(W, H);
    const float cx = W / 2.0f, cy = Bottom / 2.0f + 0.5f, rx = W / 2.0f - 1.5f, ry = Bottom / 2.0f - 1.0f;
    c.FillEllipse(cx, cy, rx, ry, fill);
    c.FillRect(3, static_cast<int>(cy - ry * 0.45f), W - 6, static_cast<int>(ry * 0.9f), fill);
    c.FillPolygon({{TipX - 7.0f, Bottom - 2.0f}, {TipX - 1.0f, Bottom - 2.0f}, {TipX * 1.0f, TipY * 1.0f}},
                  fill);
    for (int y = 0; y < Bottom; ++y)
        for (int x = 0; x < W; ++x)
            if (c.IsSet(x, y) && !c.IsSet(x, y + 2)) c.Set(x, y, shade);
    c.Outline();
    c.Blit(CafeMark(), 10, 4);
    return c;
}

// A small, low counter with a locked box of coins at one end.
PixelCanvas BankCounter() {
    PixelCanvas c(36, 20);
    c.GroundShadow(18.0f, 17.5f, 16.0f, 2.5f);
    PixelCanvas b(36, 20);
    b.ShadeRect(2, 9, 32, 8, Palette::DarkWood);
    b.ShadeRect(1, 7, 34, 3, Palette::Wood);
    b.ShadeRect(21, 1, 12, 7, Palette::Metal);
    b.ShadeRect(25, 3, 4, 3, Palette::Gold);
    for (int x : {5, 11})
        b.ShadeEllipse(static_cast<float>(x) + 1.5f, 5.5f, 2.0f, 1.5f, Palette::Gold);
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

} // namespace

std::string CountArt(int digit) {
    return "Count." + std::to_string(digit);
}

void AddTalkArt(SpriteSheet& sheet) {
    for (int digit = 0; digit < 10; ++digit)
        sheet.Add(CountArt(digit), Count(digit), {(3.0f * Dot + 2.0f) / 2.0f, (5.0f * Dot + 2.0f) / 2.0f});
    sheet.Add(CafeCounterArt, CafeCounter(), {24.0f, 19.0f});
    sheet.Add(CafeMarkArt, CafeMark(), {7.0f, 7.0f});
    sheet.Add(CafeBalloonArt, CafeBalloon(), {27.0f, 28.0f});
    sheet.Add(BankCounterArt, BankCounter(), {18.0f, 17.0f});
}

} // namespace content::art
