/*
 * Paints the sprites for bubbles and their contents on small canvases and registers them by name.
 * AddBubbleArt is the way in: it calls one painter per picture and passes each result to the sheet
 * with a pivot in that picture's own pixels. The balloon painters put the tail's tip exactly on
 * the pivot, so a change to a tail's coordinates needs the same change in the registration. Faces
 * share a blank square, a shaded head and an eye helper, and painters lay colour first and outline
 * last.
 */
#include "content/art/BubbleArt.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <string>

namespace content::art {

namespace {

constexpr Ink BubbleFill = Ink::Hex(0xfffaf0);
constexpr Ink BubbleShade = Ink::Hex(0xe4dccc);
constexpr Ink FaceInk = Ink::Hex(0x2e2028);

// A rounded balloon over the width, its tail at the bottom right ending at (tipX, tipY).
PixelCanvas Balloon(int w, int h, int tipX, int tipY) {
    PixelCanvas c(w, h);
    // The body ends five rows above the tip, which leaves that height to the tail. For the talk
    // balloon, 34 by 30 with its tip at (27, 28), bodyBottom is 23, the centre (17, 12) and the
    // radii 15.5 and 10.5.
    const int bodyBottom = tipY - 5;
    const float cx = static_cast<float>(w) / 2.0f, cy = static_cast<float>(bodyBottom) / 2.0f + 0.5f;
    const float rx = static_cast<float>(w) / 2.0f - 1.5f, ry = static_cast<float>(bodyBottom) / 2.0f - 1.0f;
    // A squarish ellipse: the middle band filled straight across.
    c.FillEllipse(cx, cy, rx, ry, BubbleFill);
    c.FillRect(3, static_cast<int>(cy - ry * 0.45f), w - 6, static_cast<int>(ry * 0.9f), BubbleFill);
    // The tail starts two rows inside the body, so no gap can open between them. Its root runs
    // from tipX - 7 to tipX - 1, which makes it lean to the right.
    c.FillPolygon({{static_cast<float>(tipX - 7), static_cast<float>(bodyBottom - 2)},
                   {static_cast<float>(tipX - 1), static_cast<float>(bodyBottom - 2)},
                   {static_cast<float>(tipX), static_cast<float>(tipY)}},
                  BubbleFill);
    // Shade along the lower rim, so it reads as a round thing.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.IsSet(x, y) && !c.IsSet(x, y + 2) && y < bodyBottom) c.Set(x, y, BubbleShade);
    // The outline has to follow the shading: the rim is found by looking for an empty pixel two
    // rows down, and outline pixels would fill some of those.
    c.Outline();
    return c;
}

// Each item adds 20 pixels to a fixed 6 for the borders, so one to three items give widths of 26,
// 46 and 66. The first slot's middle stays at x = 13 whatever the count, which is why the tail and
// the pivot can be constants.
PixelCanvas Slots(int items) {
    const int w = 6 + items * 20;
    PixelCanvas c(w, 30);
    c.FillRect(2, 2, w - 4, 20, BubbleFill);
    for (int x = 3; x < w - 3; ++x)
        c.Set(x, 21, BubbleShade);
    // Round the corners, then the tail in the middle.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{w - 3, 2}, std::pair{2, 21}, std::pair{w - 3, 21}})
        c.Set(x, y, Ink::Clear());
    // The tail under the first slot, where every shape's slots start.
    c.FillPolygon({{9.0f, 21.0f}, {17.0f, 21.0f}, {13.0f, 28.0f}}, BubbleFill);
    c.Outline();
    return c;
}

PixelCanvas CheckMark() {
    PixelCanvas c(14, 14);
    c.ThickLine(2.5f, 7.0f, 5.5f, 10.5f, 2.6f, Palette::ClothGreen.Light());
    c.ThickLine(5.5f, 10.5f, 11.0f, 3.0f, 2.6f, Palette::ClothGreen.Light());
    c.Outline();
    return c;
}

PixelCanvas Picture() {
    return PixelCanvas(20, 20);
}

PixelCanvas Face(const Ramp& skin) {
    PixelCanvas c = Picture();
    c.ShadeEllipse(10.0f, 10.0f, 7.5f, 7.5f, skin);
    return c;
}

// Two eyes one pixel wide, at columns 7 and 12, growing downwards from row y by the given height.
void Eyes(PixelCanvas& c, int y, int height) {
    for (int x : {7, 12})
        for (int j = 0; j < height; ++j)
            c.Set(x, y + j, FaceInk);
}

PixelCanvas Dots() {
    PixelCanvas c = Picture();
    // Centres fall at x = 4, 10 and 16, even about the middle of the 20 pixel square.
    for (int i = 0; i < 3; ++i)
        c.ShadeEllipse(4.0f + 6.0f * static_cast<float>(i), 11.0f, 2.2f, 2.2f, Palette::Stone, 1);
    c.Outline();
    return c;
}

PixelCanvas Happy() {
    PixelCanvas c = Face(Palette::ClothYellow);
    Eyes(c, 7, 2);
    // Rows count downwards, so corners at row 12 with the middle at row 14 make a smile; Sad swaps
    // the two rows.
    c.Line(6, 12, 8, 14, FaceInk);
    c.Line(8, 14, 11, 14, FaceInk);
    c.Line(11, 14, 13, 12, FaceInk);
    c.Outline();
    return c;
}

PixelCanvas Sad() {
    PixelCanvas c = Face(Palette::ClothBlue);
    Eyes(c, 8, 2);
    c.Line(6, 14, 8, 12, FaceInk);
    c.Line(8, 12, 11, 12, FaceInk);
    c.Line(11, 12, 13, 14, FaceInk);
    // A tear under the left eye.
    c.Set(6, 10, Palette::Water.Shine());
    c.Set(6, 11, Palette::Water.Light());
    c.Outline();
    return c;
}

PixelCanvas Scared() {
    PixelCanvas c = Face(Palette::FurWhite);
    for (int x : {6, 11}) {
        c.FillRect(x, 6, 3, 4, Palette::FurWhite.Shine());
        c.Set(x + 1, 8, FaceInk);
    }
    c.FillEllipse(10.0f, 13.5f, 2.0f, 1.6f, FaceInk);
    // A drop of sweat at the brow.
    c.Set(16, 4, Palette::Water.Light());
    c.Set(16, 5, Palette::Water.Base());
    c.Set(15, 5, Palette::Water.Light());
    c.Outline();
    return c;
}

PixelCanvas Heart() {
    PixelCanvas c = Picture();
    c.ShadeEllipse(7.0f, 8.0f, 4.0f, 4.0f, Palette::Berry);
    c.ShadeEllipse(13.0f, 8.0f, 4.0f, 4.0f, Palette::Berry);
    // The triangle covers the lobes from row 9 down and joins them into one point at the bottom.
    c.FillPolygon({{3.0f, 9.0f}, {17.0f, 9.0f}, {10.0f, 17.0f}}, Palette::Berry.Base());
    c.Set(6, 6, Palette::Berry.Shine());
    c.Outline();
    return c;
}

PixelCanvas Bone() {
    PixelCanvas c = Picture();
    c.ThickLine(5.0f, 14.0f, 15.0f, 6.0f, 3.0f, Palette::FurWhite.Light());
    for (auto [x, y] :
         {std::pair{3.5f, 13.0f}, std::pair{6.0f, 15.5f}, std::pair{14.0f, 4.5f}, std::pair{16.5f, 7.0f}})
        c.ShadeEllipse(x, y, 2.3f, 2.3f, Palette::FurWhite, 1);
    c.Outline();
    return c;
}

PixelCanvas Sun() {
    PixelCanvas c = Picture();
    for (int i = 0; i < 8; ++i) {
        static constexpr float rays[8][2] = {{0, -1}, {0.7f, -0.7f}, {1, 0},  {0.7f, 0.7f},
                                             {0, 1},  {-0.7f, 0.7f}, {-1, 0}, {-0.7f, -0.7f}};
        c.ThickLine(10.0f + rays[i][0] * 5.0f, 10.0f + rays[i][1] * 5.0f, 10.0f + rays[i][0] * 8.0f,
                    10.0f + rays[i][1] * 8.0f, 1.5f, Palette::Gold.Light());
    }
    // Painted after the rays, so the disc of radius 5 hides their inner ends, which begin 5 pixels
    // from the centre.
    c.ShadeEllipse(10.0f, 10.0f, 5.0f, 5.0f, Palette::Gold);
    c.Outline();
    return c;
}

} // namespace

void AddBubbleArt(SpriteSheet& sheet) {
    sheet.Add("Bubble.Talk", Balloon(34, 30, 27, 28), {27.0f, 28.0f});
    sheet.Add("Bubble.Quick", Balloon(26, 25, 20, 23), {20.0f, 23.0f});
    for (int items = 1; items <= 3; ++items)
        sheet.Add("Bubble.Quest." + std::to_string(items), Slots(items), {13.0f, 28.0f});
    sheet.Add("Bubble.Check", CheckMark(), {7.0f, 7.0f});
    // The order must match EmotionPictures, since the loop pairs the two by index: the dots become
    // "Emotion.None" and the heart "Emotion.Thanks". A new emotion needs an entry in both arrays
    // and a higher loop bound.
    const PixelCanvas emotions[] = {Dots(), Happy(), Sad(), Scared(), Heart()};
    for (int i = 0; i < 5; ++i)
        sheet.Add(EmotionPictures[i], emotions[i], {10.0f, 10.0f});
    sheet.Add("Talk.Bone", Bone(), {10.0f, 10.0f});
    sheet.Add("Talk.Sun", Sun(), {10.0f, 10.0f});
}

} // namespace content::art
