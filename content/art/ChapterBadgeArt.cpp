/*
 * Paints the six medals and hands them back as a list. Each is built from the back forwards:
 * ribbon, gold disc, coloured field, then the sign chosen by index. An index from 0 to 5 ties
 * everything together, with the last one standing for the epilogue, and BadgeName turns it into
 * the sprite's name both when the art is registered and when ChapterBadges asks for it again.
 */
#include "content/art/ChapterBadgeArt.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>
#include <string>

namespace content::art {

namespace {

constexpr int Size = 64;
constexpr float Middle = 31.5f;
constexpr int Badges = 6;

// Names count from one while the index counts from zero: 0 gives "Badge.Chapter1", 4 gives
// "Badge.Chapter5" and 5 gives "Badge.Epilogue".
std::string BadgeName(int index) {
    return index < Badges - 1 ? "Badge.Chapter" + std::to_string(index + 1) : std::string("Badge.Epilogue");
}

// A five-pointed star about (cx, cy).
void Star(PixelCanvas& c, float cx, float cy, float outer, float inner, Ink ink) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        // Starts at minus a quarter turn, which is straight up since y grows downwards, and goes
        // on in steps of a tenth of a turn. Even points lie on the outer radius and odd ones on
        // the inner, which makes five tips.
        const float angle = -1.5708f + static_cast<float>(i) * 0.6283f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    c.FillPolygon(points, ink);
}

// The chapter's sign: the tower, the owl's eyes, the heart, the broken star, the whole star and
// the moon over the forest's trees.
void Sign(PixelCanvas& c, int index) {
    switch (index) {
    case 0: // the tower
        c.ShadeRect(25, 18, 14, 28, Palette::Stone);
        c.ShadeRect(23, 14, 18, 6, Palette::Stone);
        for (int x = 23; x < 41; x += 4)
            c.ShadeRect(x, 11, 2, 3, Palette::Stone);
        c.ShadeRect(29, 36, 6, 10, Palette::DarkWood);
        c.ShadeRect(30, 24, 4, 5, Palette::Glow);
        break;
    case 1: // the owl's eyes
        for (const float x : {24.0f, 39.0f}) {
            c.ShadeEllipse(x, 30.0f, 7.0f, 7.0f, Palette::ClothCream);
            c.ShadeEllipse(x, 30.0f, 3.5f, 3.5f, Palette::Gold);
            c.FillEllipse(x, 30.0f, 1.5f, 1.5f, Palette::CaveStone.Deep());
        }
        c.FillPolygon({{29.0f, 36.0f}, {34.0f, 36.0f}, {31.5f, 41.0f}}, Palette::Autumn.Base());
        break;
    case 2: // the heart
        c.ShadeEllipse(26.0f, 27.0f, 7.0f, 7.0f, Palette::ClothRed);
        c.ShadeEllipse(37.0f, 27.0f, 7.0f, 7.0f, Palette::ClothRed);
        c.FillPolygon({{19.5f, 29.0f}, {43.5f, 29.0f}, {31.5f, 45.0f}}, Palette::ClothRed.Base());
        c.FillEllipse(24.0f, 25.0f, 2.0f, 2.0f, Palette::ClothRed.Shine());
        break;
    case 3: // the broken star
        Star(c, Middle, 31.0f, 15.0f, 6.5f, Palette::Glow.Base());
        // The break is only a dark stroke laid across a whole star, so it must come after the
        // star.
        c.ThickLine(27.0f, 17.0f, 35.0f, 45.0f, 2.5f, Palette::Night.Base());
        break;
    case 4: // the whole star, shining
        Star(c, Middle, 31.0f, 16.0f, 7.0f, Palette::Glow.Light());
        Star(c, Middle, 31.0f, 9.0f, 4.0f, Palette::Glow.Shine());
        break;
    default: // the moon over the trees
        c.FillEllipse(36.0f, 24.0f, 9.0f, 9.0f, Palette::Snow.Light());
        // A darker disc, up and to the right of the bright one, covers part of it and leaves a
        // crescent.
        c.FillEllipse(40.0f, 21.0f, 8.0f, 8.0f, Palette::Night.Base());
        for (const float x : {22.0f, 31.5f, 41.0f})
            c.FillPolygon({{x - 6.0f, 46.0f}, {x + 6.0f, 46.0f}, {x, 32.0f}}, Palette::Pine.Base());
        break;
    }
}

PixelCanvas Badge(int index) {
    PixelCanvas c(Size, Size);
    // The ribbon behind the medal.
    c.FillPolygon({{18.0f, 44.0f}, {28.0f, 44.0f}, {24.0f, 63.0f}, {14.0f, 60.0f}},
                  Palette::ClothBlue.Base());
    c.FillPolygon({{36.0f, 44.0f}, {46.0f, 44.0f}, {50.0f, 60.0f}, {40.0f, 63.0f}},
                  Palette::ClothBlue.Base());
    // The gold disc has radius 27 and the field 22, so a ring five pixels wide stays visible. The
    // disc reaches down to row 57 and hides the upper ends of the ribbon, which start at row 44.
    // Signs should keep within the field.
    c.ShadeEllipse(Middle, 30.0f, 27.0f, 27.0f, Palette::Gold, 1);
    c.ShadeEllipse(Middle, 30.0f, 22.0f, 22.0f,
                   index == Badges - 1 ? Palette::ClothPurple : Palette::RoofBlue);
    Sign(c, index);
    c.Outline();
    return c;
}

} // namespace

void AddChapterBadgeArt(SpriteSheet& sheet) {
    for (int i = 0; i < Badges; ++i)
        sheet.Add(BadgeName(i), Badge(i), {Middle, Middle});
}

std::vector<std::shared_ptr<engine::Sprite>> ChapterBadges() {
    std::vector<std::shared_ptr<engine::Sprite>> badges;
    for (int i = 0; i < Badges; ++i)
        badges.push_back(Art(BadgeName(i)));
    return badges;
}

} // namespace content::art
