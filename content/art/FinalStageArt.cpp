#include "content/art/FinalStageArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>

namespace content::art {

namespace {

// Digits three pixels wide and five high, '#' set.
constexpr const char* Digits[5][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
};

void Digit(PixelCanvas& c, int digit, int left, int top, Ink ink) {
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (Digits[digit][row][col] == '#') c.FillRect(left + col * 2, top + row * 2, 2, 2, ink);
}

// A tall mirror in a gilt frame on a stone foot: 2 units wide, 3.4 high.
PixelCanvas MirrorFrame() {
    constexpr int W = 40, H = 68;
    PixelCanvas c(W, H);
    c.GroundShadow(20.0f, 65.0f, 17.0f, 3.0f);
    PixelCanvas f(W, H);
    f.ShadeRect(6, 58, 28, 8, Palette::Stone);
    f.FillEllipse(20.0f, 12.0f, 16.0f, 11.0f, Palette::Gold.Base());
    f.FillRect(4, 12, 32, 48, Palette::Gold.Base());
    f.FillRect(4, 12, 2, 48, Palette::Gold.Light());
    f.FillRect(34, 12, 2, 48, Palette::Gold.Dark());
    // the glass opening is left dark: the glass fades in over it
    f.FillEllipse(20.0f, 13.0f, 12.5f, 8.5f, Palette::Night.Deep());
    f.FillRect(8, 13, 24, 44, Palette::Night.Deep());
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 0.6f + 0.3f;
        f.FillEllipse(20.0f + std::cos(a + 3.14159f) * 14.0f, 12.0f - std::sin(a) * 9.5f, 1.5f, 1.5f,
                      Palette::Gold.Shine());
    }
    f.FillEllipse(20.0f, 2.5f, 3.0f, 2.5f, Palette::Rune.Light()); // the crest's stone
    f.Outline();
    c.Blit(f, 0, 0);
    return c;
}

// The mirror's glass: a pale shimmer with a diagonal sheen, drawn over the frame's opening.
PixelCanvas MirrorGlass() {
    constexpr int W = 40, H = 68;
    PixelCanvas c(W, H);
    for (int y = 5; y < 57; ++y)
        for (int x = 8; x < 32; ++x) {
            const float dx = (static_cast<float>(x) - 20.0f) / 12.5f;
            const float dy = (static_cast<float>(y) - 13.0f) / 8.5f;
            if (y < 13 && dx * dx + dy * dy > 1.0f) continue;
            Ink ink = Palette::Glass.Base().Towards(Palette::Glass.Light(), (y - 5) * 4);
            if ((x + y) % 17 < 3) ink = Palette::Glass.Shine();
            if (Hash8(x, y, 77) < 10) ink = Palette::Glass.Light();
            c.Set(x, y, ink);
        }
    return c;
}

// A swarm of fireflies: warm dots around a soft glow.
PixelCanvas Fireflies() {
    PixelCanvas c(24, 18);
    c.FillEllipse(12.0f, 9.0f, 7.0f, 5.0f, Palette::Glow.Dark());
    const int dots[][2] = {{5, 4}, {11, 2}, {18, 5}, {3, 11}, {9, 9}, {15, 10}, {20, 13}, {12, 15}};
    for (const auto& dot : dots) {
        c.FillEllipse(static_cast<float>(dot[0]), static_cast<float>(dot[1]), 1.6f, 1.6f,
                      Palette::Glow.Light());
        c.Set(dot[0], dot[1], Palette::Glow.Shine());
    }
    return c;
}

// The teleport plate: a rune ring set in the floor.
PixelCanvas TeleportPlate() {
    PixelCanvas c(30, 20);
    c.ShadeEllipse(15.0f, 10.0f, 14.0f, 9.0f, Palette::Stone);
    c.FillEllipse(15.0f, 10.0f, 11.0f, 6.5f, Palette::Rune.Deep());
    c.FillEllipse(15.0f, 10.0f, 8.0f, 4.5f, Palette::Rune.Dark());
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785f;
        c.FillEllipse(15.0f + std::cos(a) * 9.5f, 10.0f + std::sin(a) * 5.5f, 1.0f, 1.0f,
                      Palette::Rune.Shine());
    }
    c.FillEllipse(15.0f, 10.0f, 3.0f, 2.0f, Palette::Rune.Light());
    c.Outline();
    return c;
}

// A parchment with the four bowls drawn in a row and, over each, its place in the order.
PixelCanvas Clue(const std::string& order) {
    constexpr int W = 76, H = 30;
    PixelCanvas c(W, H);
    c.ShadeRect(1, 1, W - 2, H - 2, Palette::Paper);
    for (int y = 2; y < H - 2; ++y)
        for (int x = 2; x < W - 2; ++x)
            if (Hash8(x, y, 31) < 12) c.Set(x, y, Palette::Paper.Dark());
    int place[4] = {0, 0, 0, 0}; // place[bowl] = when it is lit, from 1
    for (std::size_t i = 0; i < order.size() && i < 4; ++i) {
        const int bowl = order[i] - '1';
        if (bowl >= 0 && bowl < 4) place[bowl] = static_cast<int>(i) + 1;
    }
    for (int bowl = 0; bowl < 4; ++bowl) {
        const int cx = 12 + bowl * 17;
        c.FillEllipse(static_cast<float>(cx), 22.0f, 6.0f, 3.0f, Palette::Wood.Dark());
        c.FillEllipse(static_cast<float>(cx), 19.5f, 2.5f, 3.0f, Palette::ClothRed.Light());
        if (place[bowl] > 0) Digit(c, place[bowl], cx - 3, 4, Palette::Wood.Deep());
    }
    c.Outline();
    return c;
}

} // namespace

std::string FinalStageClueName(const std::string& order) {
    return "FinalStage.Clue." + order;
}

void AddFinalStageArt(SpriteSheet& sheet) {
    sheet.Add("FinalStage.Mirror.Frame", MirrorFrame(), {20.0f, 65.0f});
    sheet.Add("Fx.FinalStageMirrorGlass", MirrorGlass(), {20.0f, 65.0f});
    sheet.Add("Fx.FinalStageFireflies", Fireflies(), {12.0f, 9.0f});
    sheet.Add("FinalStage.Teleport", TeleportPlate(), {15.0f, 10.0f});
    for (const char* order : FinalStageOrders)
        sheet.Add(FinalStageClueName(order), Clue(order), {38.0f, 15.0f});
}

} // namespace content::art
