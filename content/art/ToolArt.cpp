/*
 * Draws a held tool upright on a small square canvas, placed so that the hand's grip falls on the
 * centre pixel. Tools with a shaft draw it first through Handle and then lay the head over its
 * end, while the watering can hangs from a handle of its own. Moving a shape here moves it in the
 * hand as well.
 */
#include "content/art/ToolArt.h"
#include "content/art/kit/Palette.h"

namespace content::art {

namespace {

// Both ends are included, so 2 to 15 gives 14 rows. The shaft is two columns wide, the grip column
// and the one to its right.
void Handle(PixelCanvas& c, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        c.Set(ToolGripPixel, y, Palette::Wood.Light());
        c.Set(ToolGripPixel + 1, y, Palette::Wood.Dark());
    }
}

} // namespace

PixelCanvas DrawHeldTool(HeldTool tool, bool pouring) {
    PixelCanvas c(ToolCanvasSize, ToolCanvasSize);
    const int g = ToolGripPixel;
    switch (tool) {
    // An empty hand still gets a full-sized canvas, left blank.
    case HeldTool::None:
        break;
    case HeldTool::Axe:
        Handle(c, 2, g + 3);
        // The blade faces forward, the way the tool swings.
        c.FillPolygon({{13.5f, 1.0f}, {18.5f, -0.5f}, {19.5f, 6.5f}, {13.5f, 5.5f}}, Palette::Metal.Base());
        c.FillRect(18, 0, 1, 7, Palette::Metal.Shine());
        c.FillRect(14, 5, 4, 1, Palette::Metal.Dark());
        c.FillRect(10, 1, 2, 3, Palette::Metal.Dark());
        break;
    case HeldTool::Pickaxe:
        Handle(c, 3, g + 3);
        // The two arms meet over the shaft at 12.5 and mirror each other, so both tips end at the
        // same height.
        c.ThickLine(5.0f, 5.5f, 12.5f, 2.0f, 2.2f, Palette::Metal.Base());
        c.ThickLine(12.5f, 2.0f, 20.0f, 5.5f, 2.2f, Palette::Metal.Base());
        c.Set(12, 1, Palette::Metal.Shine());
        c.Set(13, 1, Palette::Metal.Light());
        c.Set(5, 6, Palette::Metal.Dark());
        c.Set(19, 6, Palette::Metal.Dark());
        break;
    case HeldTool::Shovel:
        Handle(c, 5, g + 2);
        c.FillRect(g - 1, g + 2, 4, 1, Palette::Wood.Dark());
        // The blade reaches below row 5, where the shaft starts, so no gap shows between them.
        c.FillEllipse(12.9f, 3.0f, 3.2f, 3.6f, Palette::Metal.Base());
        c.FillRect(11, 1, 1, 4, Palette::Metal.Shine());
        c.FillRect(14, 2, 1, 4, Palette::Metal.Dark());
        break;
    case HeldTool::WateringCan:
        // Held by its handle at the grip, the spout forward.
        c.ShadeRect(8, 12, 10, 8, Palette::Teal);
        c.ThickLine(17.0f, 16.0f, 22.5f, 11.0f, 1.8f, Palette::Teal.Dark());
        c.FillRect(21, 9, 3, 2, Palette::Teal.Light());
        c.Line(10, 12, 11, 9, Palette::Teal.Dark());
        c.Line(11, 9, 15, 9, Palette::Teal.Dark());
        c.Line(15, 9, 16, 12, Palette::Teal.Dark());
        c.FillRect(9, 14, 8, 1, Palette::Teal.Shine());
        // Four pairs of drops fall below the spout, shifting sideways by one on every other pair.
        // They reach column 24, the canvas's last.
        if (pouring)
            for (int i = 0; i < 4; ++i) {
                c.Set(23 + (i % 2), 12 + i * 2, Palette::Water.Shine());
                c.Set(22 + (i % 2), 13 + i * 2, Palette::Water.Light());
            }
        break;
    }
    return c;
}

} // namespace content::art
