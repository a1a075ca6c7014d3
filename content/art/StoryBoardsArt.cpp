#include "content/art/StoryBoardsArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>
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

// The lock's readout over the keypad: a slate in a brass rim with four sunken slots; lit, its rim
// glows gold. The typed digits are drawn over the slots, one picture each.
constexpr int ReadoutSlots = 4, ReadoutSlot = 10;
PixelCanvas Readout(bool lit) {
    constexpr int W = ReadoutSlots * ReadoutSlot + 8, H = 18;
    PixelCanvas c(W, H);
    c.ShadeRect(1, 1, W - 2, H - 2, lit ? Palette::Glow : Palette::Gold);
    c.FillRect(3, 3, W - 6, H - 6, Palette::CaveStone.Dark());
    for (int slot = 0; slot < ReadoutSlots; ++slot)
        c.FillRect(5 + slot * ReadoutSlot, 4, ReadoutSlot - 2, H - 8,
                   lit ? Palette::Rune.Dark() : Palette::Night.Base());
    c.Outline();
    return c;
}

PixelCanvas ReadoutDigit(int digit) {
    PixelCanvas c(10, 14);
    DrawDigit(c, digit, 2, 2, 2, Palette::Rune.Light());
    c.Set(2, 2, Palette::Rune.Shine());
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

// The story picture: the tower under a dawn sky, over green hills, cut into nine tiles.
constexpr int TilePixels = 56; // 2.8 units, a tile's slide
constexpr int PictureSide = 3;

PixelCanvas Picture() {
    constexpr int S = TilePixels * PictureSide;
    PixelCanvas c(S, S);
    for (int y = 0; y < S; ++y) {
        const Ink sky = Ink::Hex(0x3a4a8a).Towards(Ink::Hex(0xf0b878), y * 256 / S);
        c.FillRect(0, y, S, 1, sky);
    }
    c.ShadeEllipse(126.0f, 44.0f, 14.0f, 14.0f, Palette::Glow, 1);
    for (int x = 0; x < S; ++x) {
        const int far = 100 + static_cast<int>(10.0 * std::sin(x * 0.05));
        c.FillRect(x, far, 1, S - far, Palette::Pine.Light());
        const int near = 124 + static_cast<int>(8.0 * std::sin(x * 0.08 + 1.5));
        c.FillRect(x, near, 1, S - near, Palette::Grass.Base());
        for (int y = near; y < S; ++y)
            if (Hash8(x, y, 71) < 18) c.Set(x, y, Palette::Grass.Light());
    }
    // The tower: a stone shaft with windows and a red roof, in the middle column.
    c.ShadeRect(66, 40, 36, 96, Palette::Stone);
    for (int y = 48; y < 130; y += 16)
        c.FillRect(80, y, 8, 10, Palette::Glow.Base());
    c.FillPolygon({{58, 42}, {84, 6}, {110, 42}}, Palette::RoofRed.Base());
    c.FillPolygon({{84, 6}, {110, 42}, {96, 42}}, Palette::RoofRed.Dark());
    c.FillRect(58, 134, 52, 6, Palette::Dirt.Base());
    // Two birds and a cloud, so that every tile has something of its own.
    c.Line(20, 30, 26, 34, Palette::CaveStone.Deep());
    c.Line(26, 34, 32, 30, Palette::CaveStone.Deep());
    c.Line(36, 60, 41, 63, Palette::CaveStone.Deep());
    c.Line(41, 63, 46, 60, Palette::CaveStone.Deep());
    c.FillEllipse(30.0f, 86.0f, 18.0f, 6.0f, Palette::Snow.Light());
    c.FillEllipse(140.0f, 84.0f, 14.0f, 5.0f, Palette::Snow.Light());
    c.FillEllipse(30.0f, 150.0f, 10.0f, 8.0f, Palette::Bush.Base());
    c.FillEllipse(144.0f, 152.0f, 12.0f, 9.0f, Palette::Bush.Light());
    return c;
}

// One tile of the picture: its part, a pixel of frame all round so the cuts show.
PixelCanvas PictureTile(const PixelCanvas& picture, int index) {
    const int col = index % PictureSide, row = index / PictureSide;
    PixelCanvas c(TilePixels, TilePixels);
    for (int y = 1; y < TilePixels - 1; ++y)
        for (int x = 1; x < TilePixels - 1; ++x)
            c.Set(x, y, picture.Get(col * TilePixels + x, row * TilePixels + y));
    c.Outline(Palette::DarkWood.Deep());
    return c;
}

// A cell of the frame around the board: dark carved wood.
PixelCanvas FrameCell() {
    PixelCanvas c(TilePixels, TilePixels);
    c.ShadeRect(1, 1, TilePixels - 2, TilePixels - 2, Palette::DarkWood);
    for (int y = 2; y < TilePixels - 2; ++y)
        for (int x = 2; x < TilePixels - 2; ++x)
            if (Hash8(x / 3, y, 17) < 30) c.Set(x, y, Palette::DarkWood.Dark());
    c.FillRect(4, 4, TilePixels - 8, 2, Palette::Gold.Dark());
    c.Outline();
    return c;
}

// The picture as it hangs on the story room's wall, its tiles jumbled until it is solved.
PixelCanvas HangingPicture(const PixelCanvas& picture, bool whole) {
    constexpr int Tile = 12, W = Tile * PictureSide + 8;
    PixelCanvas c(W, W + 4);
    c.ShadeRect(1, 1, W - 2, W - 2, Palette::Gold);
    constexpr int Jumbled[9] = {4, 0, 7, 2, 8, 5, 1, 3, 6};
    for (int i = 0; i < 9; ++i) {
        const int part = whole ? i : Jumbled[i];
        if (!whole && part == 8) continue;
        const int sx = (part % 3) * TilePixels, sy = (part / 3) * TilePixels;
        for (int y = 0; y < Tile; ++y)
            for (int x = 0; x < Tile; ++x)
                c.Set(4 + (i % 3) * Tile + x, 4 + (i / 3) * Tile + y,
                      picture.Get(sx + x * TilePixels / Tile, sy + y * TilePixels / Tile));
    }
    c.FillRect(W / 2 - 1, W - 1, 2, 3, Palette::Gold.Dark());
    c.Outline();
    return c;
}

// A pointing hand for the boards' cursor.
PixelCanvas Cursor() {
    PixelCanvas c(14, 18);
    c.FillPolygon({{1, 1}, {1, 14}, {4, 11}, {7, 17}, {9, 16}, {6, 10}, {11, 10}}, Palette::Snow.Shine());
    c.Outline();
    return c;
}

// The dark backdrop behind a shown board.
PixelCanvas Backdrop() {
    PixelCanvas c(8, 8);
    c.FillRect(0, 0, 8, 8, Ink::Hex(0x0c0c16, 235));
    return c;
}

// The rotation board's pieces: stone tiles with a channel of light.
constexpr int RotorPixels = 22;

PixelCanvas RotorTile() {
    PixelCanvas c(RotorPixels, RotorPixels);
    c.ShadeRect(1, 1, RotorPixels - 2, RotorPixels - 2, Palette::Cobble);
    for (int y = 2; y < RotorPixels - 2; ++y)
        for (int x = 2; x < RotorPixels - 2; ++x)
            if (Hash8(x, y, 29) < 22) c.Set(x, y, Palette::Cobble.Dark());
    return c;
}

// A straight channel from the left edge to the right one, which the turns line up.
PixelCanvas RotorStraight() {
    PixelCanvas c = RotorTile();
    c.FillRect(1, 8, RotorPixels - 2, 6, Palette::Rune.Dark());
    c.FillRect(1, 10, RotorPixels - 2, 2, Palette::Rune.Light());
    c.Outline();
    return c;
}

// The board's fixed source: a glowing gem the channels lead from.
PixelCanvas RotorSource() {
    PixelCanvas c = RotorTile();
    c.FillRect(11, 8, RotorPixels - 12, 6, Palette::Rune.Dark());
    c.ShadeEllipse(10.0f, 11.0f, 5.0f, 5.0f, Palette::Rune, 1);
    c.Outline();
    return c;
}

// A turned star at the board's end, for looks.
PixelCanvas RotorStar() {
    PixelCanvas c = RotorTile();
    c.FillPolygon({{11, 3}, {13, 9}, {19, 11}, {13, 13}, {11, 19}, {9, 13}, {3, 11}, {9, 9}},
                  Palette::Gold.Light());
    c.Outline();
    return c;
}

// The memory board's four buttons, dim and lit.
constexpr Ramp MemoryColours[4] = {Palette::ClothRed, Palette::ClothBlue, Palette::ClothGreen,
                                   Palette::ClothYellow};

PixelCanvas MemoryButton(int index, bool lit) {
    constexpr int S = 20;
    PixelCanvas c(S, S);
    const Ramp& colour = MemoryColours[index];
    c.ShadeEllipse(S / 2.0f - 0.5f, S / 2.0f - 0.5f, 8.5f, 8.5f, colour, lit ? 2 : 0);
    if (lit)
        c.FillEllipse(S / 2.0f - 2.5f, S / 2.0f - 3.0f, 3.0f, 2.0f, colour.Shine());
    else
        c.Darken(2, 2, S - 4, S - 4, 60);
    c.Outline();
    return c;
}

// The start: a round green stone with a pale arrow.
PixelCanvas StartStone() {
    constexpr int S = 22;
    PixelCanvas c(S, S);
    c.ShadeEllipse(10.5f, 10.5f, 9.5f, 9.5f, Palette::Leaves, 1);
    c.FillPolygon({{8, 5}, {16, 11}, {8, 17}}, Palette::Paper.Shine());
    c.Outline();
    return c;
}

// The number square's cells: a paper square, its digit in blue ink, the mark of a wrong number and
// the frame of the chosen cell.
constexpr int CellPixels = 17;

PixelCanvas SquareCell() {
    PixelCanvas c(CellPixels, CellPixels);
    c.ShadeRect(1, 1, CellPixels - 2, CellPixels - 2, Palette::Paper);
    c.Outline();
    return c;
}

PixelCanvas InkDigit(int digit) {
    PixelCanvas c(10, 14);
    DrawDigit(c, digit, 2, 2, 2, Palette::ClothBlue.Base());
    c.Outline();
    return c;
}

PixelCanvas WrongMark() {
    PixelCanvas c(CellPixels, CellPixels);
    c.ThickLine(3.0f, 3.0f, 13.0f, 13.0f, 2.0f, Palette::ClothRed.Light());
    c.ThickLine(13.0f, 3.0f, 3.0f, 13.0f, 2.0f, Palette::ClothRed.Light());
    c.Outline();
    return c;
}

PixelCanvas ChosenFrame() {
    constexpr int S = CellPixels + 4;
    PixelCanvas c(S, S);
    c.FillRect(1, 1, S - 2, 2, Palette::Gold.Light());
    c.FillRect(1, S - 3, S - 2, 2, Palette::Gold.Light());
    c.FillRect(1, 1, 2, S - 2, Palette::Gold.Light());
    c.FillRect(S - 3, 1, 2, S - 2, Palette::Gold.Light());
    c.Outline();
    return c;
}

} // namespace

void AddStoryBoardsArt(SpriteSheet& sheet) {
    for (int digit = 0; digit < 10; ++digit)
        sheet.Add("StoryBoards.Key." + std::to_string(digit), Key(digit), {11.0f, 11.0f});
    sheet.Add("StoryBoards.Keypad", Panel(), {42.0f, 54.0f});
    sheet.Add("StoryBoards.Readout", Readout(false), {24.0f, 9.0f});
    sheet.Add("StoryBoards.Readout.Lit", Readout(true), {24.0f, 9.0f});
    for (int digit = 0; digit < 10; ++digit)
        sheet.Add("StoryBoards.Readout.Digit." + std::to_string(digit), ReadoutDigit(digit), {5.0f, 7.0f});
    sheet.Add("StoryBoards.Tablet", Tablet(StoryBoardsCode), {25.0f, 33.0f});
    const PixelCanvas picture = Picture();
    for (int tile = 0; tile < PictureSide * PictureSide; ++tile)
        sheet.Add("StoryBoards.Picture." + std::to_string(tile), PictureTile(picture, tile),
                  {TilePixels / 2.0f, TilePixels / 2.0f});
    sheet.Add("StoryBoards.PictureFrame", FrameCell(), {TilePixels / 2.0f, TilePixels / 2.0f});
    sheet.Add("StoryBoards.HangingPicture", HangingPicture(picture, false), {22.0f, 44.0f});
    sheet.Add("StoryBoards.HangingPicture.Whole", HangingPicture(picture, true), {22.0f, 44.0f});
    sheet.Add("StoryBoards.Cursor", Cursor(), {1.0f, 1.0f});
    sheet.Add("Fx.StoryBoards.Backdrop", Backdrop(), {4.0f, 4.0f});
    sheet.Add("StoryBoards.Rotor.Straight", RotorStraight(), {11.0f, 11.0f});
    sheet.Add("StoryBoards.Rotor.Source", RotorSource(), {11.0f, 11.0f});
    sheet.Add("StoryBoards.Rotor.Star", RotorStar(), {11.0f, 11.0f});
    for (int i = 0; i < 4; ++i) {
        sheet.Add("StoryBoards.Memory." + std::to_string(i), MemoryButton(i, false), {10.0f, 10.0f});
        sheet.Add("StoryBoards.Memory." + std::to_string(i) + ".Lit", MemoryButton(i, true), {10.0f, 10.0f});
    }
    sheet.Add("StoryBoards.Start", StartStone(), {11.0f, 11.0f});
    sheet.Add("StoryBoards.Cell", SquareCell(), {8.5f, 8.5f});
    for (int digit = 0; digit < 10; ++digit)
        sheet.Add("StoryBoards.Digit." + std::to_string(digit), InkDigit(digit), {5.0f, 7.0f});
    sheet.Add("StoryBoards.WrongMark", WrongMark(), {8.5f, 8.5f});
    sheet.Add("StoryBoards.ChosenFrame", ChosenFrame(), {10.5f, 10.5f});
}

} // namespace content::art
