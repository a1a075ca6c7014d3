/*
 * Draws the small icons and markers of the journal and map and registers them under the names
 * declared in the header. Unlike the item icons, each has a canvas of its own size and calls
 * Outline itself, after its last shape. AddJournalArt pairs each drawing with a pivot written out
 * by hand for that size, so the two have to be changed together.
 */
#include "content/art/JournalArt.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

PixelCanvas EmptyHeart() {
    PixelCanvas c(15, 14);
    const Ink shell = Palette::Paper.Dark();
    c.FillEllipse(4.5f, 5.0f, 3.6f, 3.6f, shell);
    c.FillEllipse(10.5f, 5.0f, 3.6f, 3.6f, shell);
    c.FillPolygon({{1.1f, 5.8f}, {13.9f, 5.8f}, {7.5f, 12.6f}}, shell);
    // The heart is painted again, smaller and in a lighter ink, which leaves a dark shell. On the
    // left, the outer lobe starts at x 0.9 and the inner one at 2.8, a wall of about two pixels.
    c.FillEllipse(4.8f, 5.4f, 2.0f, 2.0f, Palette::Paper.Light());
    c.FillEllipse(10.2f, 5.4f, 2.0f, 2.0f, Palette::Paper.Light());
    c.FillPolygon({{3.6f, 6.4f}, {11.4f, 6.4f}, {7.5f, 10.4f}}, Palette::Paper.Light());
    c.Outline();
    return c;
}

PixelCanvas Question() {
    PixelCanvas c(24, 24);
    c.ShadeRect(1, 1, 22, 22, Palette::ClothCream);
    const Ink ink = Palette::Wood.Dark();
    // Five strokes joined end to end bend into the hook. The last ends at y 15, and the dot starts
    // at 17 to stay apart from it.
    c.ThickLine(8.0f, 8.0f, 10.0f, 5.5f, 2.0f, ink);
    c.ThickLine(10.0f, 5.5f, 14.0f, 5.5f, 2.0f, ink);
    c.ThickLine(14.0f, 5.5f, 16.0f, 8.0f, 2.0f, ink);
    c.ThickLine(16.0f, 8.0f, 12.0f, 12.5f, 2.0f, ink);
    c.ThickLine(12.0f, 12.5f, 12.0f, 15.0f, 2.0f, ink);
    c.FillRect(11, 17, 2, 2, ink);
    c.Outline();
    return c;
}

PixelCanvas Treasure() {
    PixelCanvas c(22, 20);
    c.ShadeRect(2, 8, 18, 10, Palette::Planks);
    c.ShadeEllipse(11.0f, 8.0f, 9.0f, 5.0f, Palette::Wood);
    // The band hides the join between lid and box, and the lock then covers part of the band, so
    // this order matters.
    c.FillRect(2, 8, 18, 2, Palette::Gold.Base());
    c.FillRect(9, 9, 4, 4, Palette::Gold.Light());
    c.Set(10, 11, Palette::Gold.Deep());
    c.Outline();
    return c;
}

PixelCanvas Fish() {
    PixelCanvas c(22, 16);
    c.ShadeEllipse(9.0f, 8.0f, 7.5f, 4.5f, Palette::Teal);
    // The tail begins at x 15, inside the body that reaches to 16.5, so no gap opens between them.
    c.FillPolygon({{15.0f, 8.0f}, {21.0f, 3.0f}, {21.0f, 13.0f}}, Palette::Teal.Dark());
    c.Set(5, 7, Palette::Snow.Shine());
    c.Set(5, 6, OutlineInk);
    c.Outline();
    return c;
}

PixelCanvas Plant() {
    PixelCanvas c(18, 22);
    c.ThickLine(9.0f, 21.0f, 9.0f, 9.0f, 1.5f, Palette::Leaves.Dark());
    c.ShadeEllipse(5.5f, 15.0f, 3.5f, 2.0f, Palette::Leaves);
    c.ShadeEllipse(12.5f, 13.0f, 3.5f, 2.0f, Palette::Leaves);
    // The petals form a ring around (9, 7.5); the gold centre must follow them to cover the place
    // where they meet.
    for (const Point petal :
         {Point{9, 3.5f}, Point{5, 7}, Point{13, 7}, Point{6.5f, 10.5f}, Point{11.5f, 10.5f}})
        c.ShadeEllipse(petal.x, petal.y, 2.8f, 2.8f, Palette::Berry);
    c.ShadeEllipse(9.0f, 7.5f, 2.0f, 2.0f, Palette::Gold);
    c.Outline();
    return c;
}

PixelCanvas Music() {
    PixelCanvas c(20, 22);
    const Ink ink = Palette::DarkWood.Dark();
    c.ShadeEllipse(5.0f, 17.0f, 3.5f, 2.6f, Palette::DarkWood);
    c.ShadeEllipse(14.0f, 15.0f, 3.5f, 2.6f, Palette::DarkWood);
    // Each stem stands on the right edge of its note head: the first head reaches x 8.5 and its
    // stem is at 8. The beam then joins the tops.
    c.ThickLine(8.0f, 17.0f, 8.0f, 3.0f, 1.5f, ink);
    c.ThickLine(17.0f, 15.0f, 17.0f, 1.5f, 1.5f, ink);
    c.ThickLine(8.0f, 3.5f, 17.0f, 1.5f, 2.5f, ink);
    c.Outline();
    return c;
}

PixelCanvas Selfie() {
    PixelCanvas c(24, 18);
    c.ShadeRect(1, 4, 22, 13, Palette::Metal);
    c.FillRect(7, 1, 8, 4, Palette::Metal.Dark());
    c.ShadeEllipse(12.0f, 10.5f, 4.5f, 4.5f, Palette::Glass);
    c.FillRect(18, 6, 3, 2, Palette::Gold.Light());
    c.Outline();
    return c;
}

PixelCanvas Registered() {
    PixelCanvas c(14, 16);
    c.ShadeEllipse(7.0f, 6.0f, 5.5f, 5.5f, Palette::ClothBlue);
    // The two ribbon ends mirror each other about x = 7, the middle of the canvas: 3 matches 11,
    // and 6 matches 8.
    c.FillPolygon({{3.0f, 9.0f}, {6.0f, 10.0f}, {3.5f, 15.5f}}, Palette::ClothBlue.Dark());
    c.FillPolygon({{11.0f, 9.0f}, {8.0f, 10.0f}, {10.5f, 15.5f}}, Palette::ClothBlue.Dark());
    c.ThickLine(4.5f, 6.0f, 6.5f, 8.0f, 1.4f, Palette::Snow.Shine());
    c.ThickLine(6.5f, 8.0f, 9.5f, 3.5f, 1.4f, Palette::Snow.Shine());
    c.Outline();
    return c;
}

PixelCanvas NoteMark() {
    PixelCanvas c(10, 10);
    c.ShadeEllipse(5.0f, 5.0f, 4.0f, 4.0f, Palette::ClothPurple);
    c.Outline();
    return c;
}

// A pin with the hero's red, its point at the bottom on the spot.
PixelCanvas HeroMarker() {
    PixelCanvas c(16, 22);
    // The tip is in the column of the head's centre, x = 8, which is also the pivot's x, so the
    // pin stands upright on its spot.
    c.FillPolygon({{3.0f, 10.0f}, {13.0f, 10.0f}, {8.0f, 21.0f}}, Palette::ClothRed.Dark());
    c.ShadeEllipse(8.0f, 7.5f, 6.0f, 6.0f, Palette::ClothRed);
    c.ShadeEllipse(8.0f, 7.5f, 2.5f, 2.5f, Palette::Snow);
    c.Outline();
    return c;
}

} // namespace

void AddJournalArt(SpriteSheet& sheet) {
    // The pivots are half the canvas width and height, here 15 by 14, except for the last one.
    sheet.Add(EmptyHeartSprite, EmptyHeart(), {7.5f, 7.0f});
    sheet.Add(QuestionSprite, Question(), {12.0f, 12.0f});
    sheet.Add(TreasureIconSprite, Treasure(), {11.0f, 10.0f});
    sheet.Add(FishIconSprite, Fish(), {11.0f, 8.0f});
    sheet.Add(PlantIconSprite, Plant(), {9.0f, 11.0f});
    sheet.Add(MusicIconSprite, Music(), {10.0f, 11.0f});
    sheet.Add(SelfieIconSprite, Selfie(), {12.0f, 9.0f});
    sheet.Add(RegisteredSprite, Registered(), {7.0f, 8.0f});
    sheet.Add(NoteMarkSprite, NoteMark(), {5.0f, 5.0f});
    // The pivot's y counts from the bottom edge, against the canvas rows, so 0 puts the pin's tip
    // on the marked place and not its middle.
    sheet.Add(HeroMapMarkerSprite, HeroMarker(), {8.0f, 0.0f});
}

} // namespace content::art
