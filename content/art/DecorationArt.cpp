/*
 * Draws the furniture, the crate, the grid squares, the cursor and the hands, and registers each
 * with its pivot. Standing pieces are outlined on a canvas of their own and then blitted over a
 * ground shadow, which keeps the shadow free of an outline; the other pictures are drawn on a
 * single canvas. The vase and painting functions serve twice, once for the room and once for the
 * bag icon, so a change to either shows in both places.
 */
#include "content/art/DecorationArt.h"
#include "content/art/ItemArt.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

// A bare table, two cells wide: its top is where a vase or a lamp stands.
PixelCanvas Table() {
    PixelCanvas c(46, 30);
    c.GroundShadow(23.0f, 27.0f, 20.0f, 2.5f);
    PixelCanvas t(46, 30);
    t.ShadeRect(6, 12, 3, 16, Palette::DarkWood);
    t.ShadeRect(37, 12, 3, 16, Palette::DarkWood);
    t.ShadeRect(2, 4, 42, 10, Palette::Wood);
    for (int y = 7; y < 13; y += 3)
        t.FillRect(3, y, 40, 1, Palette::Wood.Dark());
    t.FillRect(3, 5, 40, 1, Palette::Wood.Shine());
    t.Outline();
    c.Blit(t, 0, 0);
    return c;
}

// Each stem ends at the centre of its flower, so the two must be moved together. The flowers and
// the pot are painted after the stems and hide their ends.
PixelCanvas Vase() {
    PixelCanvas c(16, 22);
    // Three flowers over a round blue pot.
    c.ThickLine(8.0f, 12.0f, 4.0f, 4.0f, 1.0f, Palette::Leaves.Base());
    c.ThickLine(8.0f, 12.0f, 8.0f, 2.5f, 1.0f, Palette::Leaves.Base());
    c.ThickLine(8.0f, 12.0f, 12.0f, 4.5f, 1.0f, Palette::Leaves.Base());
    c.ShadeEllipse(4.0f, 4.0f, 2.2f, 2.2f, Palette::ClothRed);
    c.ShadeEllipse(8.0f, 2.5f, 2.2f, 2.2f, Palette::ClothYellow);
    c.ShadeEllipse(12.0f, 4.5f, 2.2f, 2.2f, Palette::Berry);
    c.ShadeEllipse(8.0f, 16.0f, 5.5f, 5.0f, Palette::ClothBlue);
    c.FillRect(5, 10, 6, 2, Palette::ClothBlue.Dark());
    c.Outline();
    return c;
}

// A framed landscape, `w` by `h` pixels with a pixel round it for the outline.
PixelCanvas Painting(int w = 26, int h = 22) {
    PixelCanvas c(w, h);
    c.ShadeRect(1, 1, w - 2, h - 2, Palette::Gold);
    c.FillRect(4, 4, w - 8, h - 8, Palette::ClothBlue.Light());
    // Hills under a sun.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Hills and sun are placed by fractions of the size, so the scene also fits the smaller icon,
    // while the frame keeps its three-pixel thickness.
    c.FillEllipse(fw * 0.35f, fh - 5.0f, fw * 0.3f, 5.0f, Palette::Grass.Base());
    c.FillEllipse(fw * 0.68f, fh - 4.5f, fw * 0.26f, 4.0f, Palette::Grass.Dark());
    // Row h - 5 is the last one above the frame's lower bar, so this strip closes the gaps beside
    // and between the hills.
    c.FillRect(4, h - 5, w - 8, 1, Palette::Grass.Dark());
    c.FillEllipse(fw * 0.65f, fh * 0.36f, 2.5f, 2.5f, Palette::ClothYellow.Light());
    // The gold frame is drawn over the picture's edges again, so nothing spills out of it.
    c.FillRect(1, h - 4, w - 2, 3, Palette::Gold.Base());
    c.FillRect(1, 1, w - 2, 3, Palette::Gold.Light());
    // The side bars come after the top and bottom ones and so own the corners; light on top and
    // dark on the right give the bevel.
    c.FillRect(1, 1, 3, h - 2, Palette::Gold.Base());
    c.FillRect(w - 4, 1, 3, h - 2, Palette::Gold.Dark());
    c.Outline();
    return c;
}

PixelCanvas Stool() {
    PixelCanvas c(20, 22);
    c.GroundShadow(10.0f, 20.0f, 8.0f, 1.8f);
    PixelCanvas s(20, 22);
    s.ThickLine(5.0f, 8.0f, 3.0f, 20.0f, 2.0f, Palette::Wood.Dark());
    s.ThickLine(15.0f, 8.0f, 17.0f, 20.0f, 2.0f, Palette::Wood.Dark());
    s.ThickLine(10.0f, 9.0f, 10.0f, 19.0f, 2.0f, Palette::Wood.Base());
    s.FillRect(5, 14, 11, 1, Palette::Wood.Deep());
    // The seat goes on last, covering the tops of the three legs.
    s.ShadeEllipse(10.0f, 6.0f, 8.5f, 3.5f, Palette::Wood, 1);
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// The box the furniture is kept in: opening it lays the strip out.
PixelCanvas Crate() {
    PixelCanvas c(30, 28);
    c.GroundShadow(15.0f, 25.5f, 13.0f, 2.5f);
    PixelCanvas b(30, 28);
    b.ShadeRect(2, 6, 26, 19, Palette::Planks);
    for (int y = 11; y < 25; y += 5)
        b.FillRect(3, y, 24, 1, Palette::Planks.Dark());
    b.ThickLine(4.0f, 8.0f, 26.0f, 23.0f, 1.6f, Palette::Planks.Light());
    // The lid starts one pixel further out than the box on either side, so it overhangs.
    b.ShadeRect(1, 3, 28, 4, Palette::DarkWood);
    // A chair leg and a frame's corner look out from under the lid.
    b.ThickLine(7.0f, 3.0f, 5.0f, -1.0f, 2.0f, Palette::Wood.Base());
    b.FillRect(19, 0, 7, 3, Palette::Gold.Base());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// A selected square differs in hue and has a stronger fill, alpha 120 against 55. There is no
// outline call here, so the square has no dark rim.
PixelCanvas Cell(bool selected) {
    PixelCanvas c(24, 24);
    const Ink edge = selected ? Palette::ClothYellow.Light() : Palette::Paper.Shine().WithAlpha(200);
    const Ink fill =
        selected ? Palette::ClothYellow.Base().WithAlpha(120) : Palette::Paper.Light().WithAlpha(55);
    c.FillRect(1, 1, 22, 22, fill);
    c.FillRect(1, 1, 22, 1, edge);
    c.FillRect(1, 22, 22, 1, edge);
    c.FillRect(1, 1, 1, 22, edge);
    c.FillRect(22, 1, 1, 22, edge);
    return c;
}

// The cursor's frame: corners only, so the piece in it stays in view.
PixelCanvas Cursor() {
    PixelCanvas c(24, 24);
    const Ink ink = Palette::ClothCream.Light();
    // Each pair is the top left of a 7 by 7 corner box. The arms lie on its outer sides: at y 1
    // the flat arm stays on rows 1 and 2, at y 16 it drops by 5 to rows 21 and 22. That leaves
    // pixels 8 to 15 of each side open.
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{16, 1}, std::pair{1, 16}, std::pair{16, 16}}) {
        c.FillRect(x, y + (y == 1 ? 0 : 5), 7, 2, ink);
        c.FillRect(x + (x == 1 ? 0 : 5), y, 2, 7, ink);
    }
    c.Outline();
    return c;
}

PixelCanvas Hand(bool closed) {
    PixelCanvas c(IconSize, IconSize);
    c.ShadeEllipse(12.0f, 15.0f, 7.0f, 6.0f, Palette::ClothCream);
    if (closed) {
        c.ShadeRect(6, 8, 12, 5, Palette::ClothCream);
    } else {
        // Fingers two pixels wide start at x 6, 9, 12 and 15; the outer two begin two rows lower,
        // which rounds the hand.
        for (int i = 0; i < 4; ++i)
            c.ShadeRect(6 + i * 3, 3 + (i == 0 || i == 3 ? 2 : 0), 2, 9, Palette::ClothCream);
    }
    c.ThickLine(5.0f, 14.0f, 2.5f, 9.0f, 2.0f, Palette::ClothCream.Base());
    c.Outline();
    return c;
}

// The room's table is 46 pixels wide, too wide to blit into an icon as the vase is, so it has its
// own drawing.
PixelCanvas TableIcon() {
    PixelCanvas c(IconSize, IconSize);
    c.ShadeRect(4, 10, 2, 10, Palette::DarkWood);
    c.ShadeRect(18, 10, 2, 10, Palette::DarkWood);
    c.ShadeRect(1, 6, 22, 6, Palette::Wood);
    c.FillRect(2, 7, 20, 1, Palette::Wood.Shine());
    c.Outline();
    return c;
}

} // namespace

void AddDecorationArt(SpriteSheet& sheet) {
    // The table, vase, painting and stool pivot at or just below the middle of their pictures, the
    // crate near its base.
    sheet.Add(DecorTableArt, Table(), {23.0f, 16.0f});
    sheet.Add(DecorVaseArt, Vase(), {8.0f, 11.0f});
    sheet.Add(DecorPaintingArt, Painting(), {13.0f, 11.0f});
    sheet.Add(DecorStoolArt, Stool(), {10.0f, 12.0f});
    sheet.Add(DecorCrateArt, Crate(), {15.0f, 24.0f});
    sheet.Add(DecorCellArt, Cell(false), {12.0f, 12.0f});
    sheet.Add(DecorCellSelectedArt, Cell(true), {12.0f, 12.0f});
    sheet.Add(DecorCursorArt, Cursor(), {12.0f, 12.0f});
    sheet.Add(DecorHandDragArt, Hand(false), {12.0f, 12.0f});
    sheet.Add(DecorHandDropArt, Hand(true), {12.0f, 12.0f});
    const Point centre{IconSize / 2.0f, IconSize / 2.0f};
    sheet.Add("Item.Table", TableIcon(), centre);
    PixelCanvas vase(IconSize, IconSize);
    // Offsets 4 and 1 centre the 16 by 22 vase on a 24 by 24 canvas; they need changing if either
    // size does.
    vase.Blit(Vase(), 4, 1);
    sheet.Add("Item.Vase", vase, centre);
    PixelCanvas painting(IconSize, IconSize);
    // Redrawn at 22 by 18 and centred in the same way.
    painting.Blit(Painting(22, 18), 1, 3);
    sheet.Add("Item.Painting", painting, centre);
}

} // namespace content::art
