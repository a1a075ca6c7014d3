#include "content/art/StoryBoardsArt.h"
#include "content/art/Noise.h"
#include "content/art/Palette.h"
#include "content/art/SpriteSheet.h"
#include <string>

namespace content::art {

namespace {

// Digits three pixels wide and five high, one row per string, '#' set.
constexpr const char* DigitRows[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
};

void DrawDigit(PixelCanvas& c, int digit, int left, int top, int scale, Ink ink) {
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (DigitRows[digit][row][col] == '#')
                c.FillRect(left + col * scale, top + row * scale, scale, scale, ink);
}

// A rounded stone key with its digit raised in pale brass.
PixelCanvas Key(int digit) {
    constexpr int Size = 22;
    PixelCanvas c(Size, Size);
    c.ShadeRect(1, 1, Size - 2, Size - 2, Palette::WarmStone);
    for (int y = 1; y < Size - 1; ++y)
        for (int x = 1; x < Size - 1; ++x)
            if (Hash8(x, y, 53 + digit) < 20) c.Set(x, y, Palette::WarmStone.Dark());
    c.FillRect(2, 2, Size - 4, 2, Palette::WarmStone.Light()); // the lit top
    DrawDigit(c, digit, 8, 6, 2, Palette::Paper.Shine());
    DrawDigit(c, digit, 7, 5, 2, Palette::Paper.Light());
    c.Outline();
    return c;
}

// The keypad's back: a dark stone slab framed in lighter stone.
PixelCanvas Panel() {
    constexpr int W = 84, H = 108;
    PixelCanvas c(W, H);
    c.ShadeRect(1, 1, W - 2, H - 2, Palette::Stone);
    c.FillRect(4, 4, W - 8, H - 8, Palette::CaveStone.Base());
    for (int y = 4; y < H - 4; ++y)
        for (int x = 4; x < W - 4; ++x)
            if (Hash8(x / 2, y / 2, 9) < 24) c.Set(x, y, Palette::CaveStone.Light());
    c.Outline();
    return c;
}

// A tablet on a short post with the code carved in it, for the hero to read.
PixelCanvas Tablet(const std::string& code) {
    const int W = static_cast<int>(code.size()) * 10 + 10, H = 34;
    PixelCanvas c(W, H);
    c.FillRect(W / 2 - 3, 20, 6, 13, Palette::Stone.Dark());
    c.ShadeRect(1, 1, W - 2, 21, Palette::MossStone);
    for (std::size_t i = 0; i < code.size(); ++i)
        DrawDigit(c, code[i] - '0', 6 + static_cast<int>(i) * 10, 6, 2, Palette::CaveStone.Deep());
    c.Outline();
    return c;
}

} // namespace

void AddStoryBoardsArt(SpriteSheet& sheet) {
    for (int digit = 0; digit < 10; ++digit)
        sheet.Add("StoryBoards.Key." + std::to_string(digit), Key(digit), {11.0f, 11.0f});
    sheet.Add("StoryBoards.Keypad", Panel(), {42.0f, 54.0f});
    sheet.Add("StoryBoards.Tablet", Tablet(StoryBoardsCode), {25.0f, 33.0f});
}

} // namespace content::art
