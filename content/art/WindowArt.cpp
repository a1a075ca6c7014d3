/*
 * Draws the small interface pieces on pixel canvases and adds them to the sheet passed in, under
 * string names and with an origin in canvas pixels. The origins sit at the canvas centre, so the
 * selection box lands evenly round a cell drawn at the same point.
 */
#include "content/art/WindowArt.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <utility>

namespace content::art {

namespace {

// A wooden frame round a parchment, its corners cut; the outermost ring is left for the outline.
PixelCanvas Framed(int w, int h, const Ramp& inside) {
    PixelCanvas c(w, h);
    c.ShadeRect(1, 1, w - 2, h - 2, Palette::Wood);
    c.FillRect(2, 2, w - 4, 1, Palette::Wood.Light());
    c.FillRect(2, h - 3, w - 4, 1, Palette::Wood.Dark());
    c.FillRect(4, 4, w - 8, h - 8, inside.Light());
    // With the 24-pixel cell the parchment covers rows 4 to 19, and this band takes its last two,
    // 18 and 19.
    c.FillRect(4, h - 6, w - 8, 2, inside.Base());
    for (auto [x, y] : {std::pair{1, 1}, std::pair{w - 2, 1}, std::pair{1, h - 2}, std::pair{w - 2, h - 2}})
        c.Set(x, y, Ink::Clear());
    // Nail heads in the corners.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{w - 3, 2}, std::pair{2, h - 3}, std::pair{w - 3, h - 3}})
        c.Set(x, y, Palette::Metal.Light());
    // Outlining comes after the corners are cleared, so that the outline follows the cut shape and
    // not a full rectangle.
    c.Outline();
    return c;
}

PixelCanvas Selection() {
    PixelCanvas c(CellPixels + 4, CellPixels + 4);
    // Four pixels more than a cell leaves two on each side: with 24-pixel cells the box is 28
    // wide, its gold on columns 1 and 2 and on 25 and 26.
    const int s = CellPixels + 4;
    // Two pixels of gold a pixel in from each side, outlined inside and out.
    for (int i = 1; i < s - 1; ++i)
        for (int t = 1; t < 3; ++t) {
            c.Set(i, t, Palette::Gold.Light());
            c.Set(i, s - 1 - t, Palette::Gold.Base());
            c.Set(t, i, Palette::Gold.Light());
            c.Set(s - 1 - t, i, Palette::Gold.Base());
        }
    c.Outline();
    return c;
}

PixelCanvas Exclamation() {
    PixelCanvas c(12, 20);
    c.FillRect(4, 1, 4, 11, Palette::ClothYellow.Light());
    c.FillRect(5, 2, 2, 9, Palette::ClothYellow.Shine());
    c.FillRect(4, 14, 4, 4, Palette::ClothYellow.Light());
    c.Outline();
    return c;
}

PixelCanvas Star(const Ramp& ramp) {
    PixelCanvas c(20, 20);
    c.FillPolygon({{10.0f, 1.0f},
                   {12.6f, 7.0f},
                   {19.0f, 7.4f},
                   {14.0f, 11.6f},
                   {15.8f, 18.5f},
                   {10.0f, 14.6f},
                   {4.2f, 18.5f},
                   {6.0f, 11.6f},
                   {1.0f, 7.4f},
                   {7.4f, 7.0f}},
                  ramp.Base());
    c.FillEllipse(9.0f, 8.0f, 2.0f, 1.5f, ramp.Shine());
    c.Outline();
    return c;
}

} // namespace

void AddWindowArt(SpriteSheet& sheet) {
    sheet.Add("Window.Cell", Framed(CellPixels, CellPixels, Palette::Sand),
              {CellPixels / 2.0f, CellPixels / 2.0f});
    sheet.Add("Window.Selection", Selection(), {CellPixels / 2.0f + 2.0f, CellPixels / 2.0f + 2.0f});
    sheet.Add("Quest.Regular", Exclamation(), {6.0f, 10.0f});
    sheet.Add("Quest.GoldenStar", Star(Palette::Gold), {10.0f, 10.0f});
    // The silver star is the same shape, drawn with the Metal ramp.
    sheet.Add("Quest.SilverStar", Star(Palette::Metal), {10.0f, 10.0f});
}

} // namespace content::art
