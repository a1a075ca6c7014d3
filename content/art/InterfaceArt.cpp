/*
 * Paints the interface's pictures: stretchable frames, small icons, the day clock, the land map
 * and the character portraits. AddInterfaceArt files them in a sheet by name, and InterfaceBorder
 * tells by the same names how wide the unstretched edge of each frame is. The sizes and borders at
 * the top tie the two together, so a change to a frame's rim or decoration has to be checked
 * against its border. Portraits go through one shared path, which other art code can also use for
 * a character of its own.
 */
#include "content/art/InterfaceArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace content::art {

namespace {

// Each border has to hold all the detail at a frame's edge. The panel's 3 pixel rim puts its
// highlight at pixel 4, inside the border of 7, and leaves 32 - 2 * 7 = 18 pixels to stretch.
constexpr int PanelSize = 32;
constexpr int PanelBorder = 7;
constexpr int ButtonWidth = 24;
constexpr int ButtonHeight = 16;
constexpr int ButtonBorder = 5;
constexpr int PlateWidth = 20;
constexpr int PlateHeight = 12;
constexpr int PlateBorder = 4;
constexpr int PortraitSize = 32;
constexpr int DialSize = 36;

// A frame that stretches: a rim of one material around a face of another, rounded by the outline.
// The face's middle is flat so that it stretches without showing it.
PixelCanvas Frame(int w, int h, const Ramp& rim, const Ramp& face, int rimWidth, bool rivets) {
    PixelCanvas c(w, h);
    c.ShadeRect(1, 1, w - 2, h - 2, rim);
    const int in = 1 + rimWidth;
    // The dark line takes over the innermost pixel of the rim and is then covered by the face
    // except for its edge. For the 32 pixel panel with a rim of 3, the line lies at 3 and 28 and
    // the face fills 4 to 27.
    c.FillRect(in - 1, in - 1, w - 2 * in + 2, h - 2 * in + 2, rim.Deep());
    c.FillRect(in, in, w - 2 * in, h - 2 * in, face.Light());
    for (int x = in; x < w - in; ++x) {
        c.Set(x, in, face.Shine());
        c.Set(x, h - in - 1, face.Base());
    }
    // Starts one row in and stops one row early because the loop above has already coloured the
    // face's corners.
    for (int y = in + 1; y < h - in - 1; ++y) {
        c.Set(in, y, face.Shine());
        c.Set(w - in - 1, y, face.Base());
    }
    // Rivets sit 2 pixels in from the canvas edge, within the border of the frames that have them,
    // so stretching does not pull them out of shape.
    if (rivets)
        for (int x : {2, w - 3})
            for (int y : {2, h - 3})
                c.Set(x, y, Palette::Gold.Light());
    c.Outline();
    return c;
}

PixelCanvas Button() {
    PixelCanvas c(ButtonWidth, ButtonHeight);
    c.FillRect(1, 1, ButtonWidth - 2, ButtonHeight - 2, Palette::Wood.Dark());
    c.FillRect(2, 2, ButtonWidth - 4, ButtonHeight - 4, Palette::Paper.Light());
    for (int x = 2; x < ButtonWidth - 2; ++x) {
        c.Set(x, 2, Palette::Paper.Shine());
        c.Set(x, ButtonHeight - 3, Palette::Paper.Base());
        // A half-strength step between the face and its shaded bottom row. Both rows, 12 and 13,
        // lie in the bottom border of 5, which starts at row 11.
        c.Set(x, ButtonHeight - 4, Palette::Paper.Light().Towards(Palette::Paper.Base(), 128));
    }
    c.Outline();
    return c;
}

PixelCanvas Plate() {
    PixelCanvas c(PlateWidth, PlateHeight);
    c.ShadeRect(1, 1, PlateWidth - 2, PlateHeight - 2, Palette::Wood);
    for (int x = 2; x < PlateWidth - 2; ++x)
        c.Set(x, 2, Palette::Wood.Light().Towards(Palette::Wood.Shine(), 96));
    // The studs are in columns 2 and 17, inside the side borders of 4, so a wider plate keeps them
    // whole.
    c.Set(2, PlateHeight / 2, Palette::Gold.Light());
    c.Set(PlateWidth - 3, PlateHeight / 2, Palette::Gold.Light());
    c.Outline();
    return c;
}

PixelCanvas NextArrow() {
    PixelCanvas c(11, 9);
    c.FillPolygon({{1.0f, 1.0f}, {10.0f, 1.0f}, {5.5f, 7.5f}}, Palette::Gold.Light());
    for (int x = 2; x < 9; ++x)
        c.Paint(x, 1, Palette::Gold.Shine());
    for (int y = 2; y < 7; ++y)
        c.Paint(5 + (y + 1) / 2, y, Palette::Gold.Base());
    c.Outline();
    return c;
}

PixelCanvas Heart() {
    PixelCanvas c(15, 14);
    c.FillEllipse(4.5f, 5.0f, 3.6f, 3.6f, Palette::ClothRed.Base());
    c.FillEllipse(10.5f, 5.0f, 3.6f, 3.6f, Palette::ClothRed.Base());
    // The triangle's top corners, 1.1 and 13.9, nearly meet the outer edges of the two circles at
    // 0.9 and 14.1, which joins the three shapes into one smooth heart.
    c.FillPolygon({{1.1f, 5.8f}, {13.9f, 5.8f}, {7.5f, 12.6f}}, Palette::ClothRed.Base());
    // Shades the right and lower parts. The IsSet test keeps the shade within the heart, and the
    // highlights must follow, or this pass could not be told from them by order alone.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 15; ++x)
            if (c.IsSet(x, y) && (x > 9 || y > 8)) c.Paint(x, y, Palette::ClothRed.Dark());
    c.Paint(3, 3, Palette::ClothRed.Shine());
    c.Paint(4, 3, Palette::ClothRed.Light());
    c.Paint(3, 4, Palette::ClothRed.Light());
    c.Outline();
    return c;
}

// A day dial: midnight at the top, noon at the bottom, so the hand turning once a day points at
// the moon by night and at the sun by day.
PixelCanvas ClockDial() {
    PixelCanvas c(DialSize, DialSize);
    const float mid = DialSize / 2.0f;
    c.FillEllipse(mid, mid, mid - 1.0f, mid - 1.0f, Palette::Wood.Base());
    c.FillEllipse(mid, mid, mid - 3.0f, mid - 3.0f, Palette::Wood.Deep());
    for (int y = 0; y < DialSize; ++y)
        for (int x = 0; x < DialSize; ++x) {
            // Distances are taken from pixel centres, hence the 0.5, and the sky is kept to a
            // radius of 14 so that the wooden rim stays visible.
            const float dx = static_cast<float>(x) + 0.5f - mid, dy = static_cast<float>(y) + 0.5f - mid;
            if (dx * dx + dy * dy > (mid - 4.0f) * (mid - 4.0f)) continue;
            // Runs from 0 at the top to 1 at the bottom, with the switch from night to day at the
            // middle. Row 4 gives t = 0.125 and a night weight of 25; row 31 gives 0.875 and a day
            // weight of 112.
            const float t = std::clamp((dy + mid) / DialSize, 0.0f, 1.0f);
            const Ink night = Palette::Night.Light();
            const Ink day = Palette::Glass.Light();
            c.Set(x, y,
                  t < 0.5f ? night.Towards(Palette::Night.Shine(), static_cast<int>(t * 200))
                           : day.Towards(Palette::Glass.Shine(), static_cast<int>((t - 0.5f) * 300)));
        }
    for (const Point star : {Point{11, 11}, Point{23, 9}, Point{26, 14}, Point{9, 16}})
        c.Set(static_cast<int>(star.x), static_cast<int>(star.y), Palette::Glow.Shine());
    c.FillEllipse(mid, 8.0f, 3.2f, 3.2f, Palette::Paper.Shine());
    // A night-coloured disc, shifted right and up, bites into the pale one and leaves a crescent.
    // It has to come after the moon.
    c.FillEllipse(mid + 1.6f, 7.2f, 2.6f, 2.6f, Palette::Night.Light());
    c.ShadeEllipse(mid, DialSize - 8.0f, 3.6f, 3.6f, Palette::Glow);
    for (int i = 0; i < 4; ++i) {
        const float angle = 3.14159265f * 0.5f * static_cast<float>(i);
        c.Set(static_cast<int>(mid + std::cos(angle) * (mid - 5.5f)),
              static_cast<int>(mid + std::sin(angle) * (mid - 5.5f)), Palette::Wood.Light());
    }
    c.Outline();
    return c;
}

// Pointing up from its pivot, the dial's centre, at the bottom of the picture.
PixelCanvas ClockHand() {
    PixelCanvas c(7, 18);
    c.FillPolygon({{3.5f, 1.0f}, {5.0f, 12.0f}, {3.5f, 16.0f}, {2.0f, 12.0f}}, Palette::Gold.Light());
    for (int y = 2; y < 15; ++y)
        c.Paint(4, y, Palette::Gold.Base());
    // The hub is centred on the sprite's pivot, (3.5, 15.5), so it stays put as the hand turns.
    // The tip is 14.5 pixels away, just past the dial's sky; move hub and pivot together.
    c.FillEllipse(3.5f, 15.5f, 1.6f, 1.6f, Palette::Gold.Dark());
    c.Outline();
    return c;
}

PixelCanvas SignIcon() {
    PixelCanvas c(22, 22);
    c.ShadeRect(9, 9, 4, 12, Palette::Wood);
    // The board goes over the top of the post; the two dotted rows below stand for writing.
    c.ShadeRect(2, 3, 18, 9, Palette::Wood);
    for (int x = 4; x < 18; x += 2)
        c.Set(x, 6, Palette::Wood.Deep());
    for (int x = 5; x < 15; x += 3)
        c.Set(x, 8, Palette::Wood.Deep());
    c.Outline();
    return c;
}

PixelCanvas ZoneCloud() {
    PixelCanvas c(40, 24);
    const Ramp cloud = Ramp::Of(0x8a94aa, 0xb4bccc, 0xdce2ec, 0xf0f4f8, 0xffffff);
    // Each puff is shaded by itself and overlaps the ones before it, so the order of the points
    // decides which rounds lie in front.
    for (const Point puff : {Point{11, 14}, Point{20, 10}, Point{29, 13}, Point{17, 17}, Point{26, 17}})
        c.ShadeEllipse(puff.x, puff.y, 8.0f, 6.5f, cloud, 1);
    c.Outline();
    return c;
}

// The land as a map on parchment, laid out as the roads run: the forest south, its road north into
// the village and on to the tower; the lake and the beach east by the sea, the desert and the
// mountains north of them, the jungle north-west and the swamp west.
PixelCanvas Map() {
    constexpr int w = 120, h = 80;
    PixelCanvas c(w, h);
    c.FillRect(1, 1, w - 2, h - 2, Palette::Paper.Light());
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            if (Hash(x, y, 77) % 11 == 0) c.Set(x, y, Palette::Paper.Base());
    // The sea along the east, the beach's sand before it.
    for (int y = 30; y < h - 3; ++y) {
        // The coast waves between x 104 and 108, with six pixels of sand on its land side. The
        // desert is painted later and covers the sea where their rows meet.
        const int shore = 106 + static_cast<int>(std::lround(2.5 * std::sin(y * 0.25)));
        for (int x = shore - 6; x < w - 2; ++x)
            c.Set(x, y, x < shore ? Palette::Sand.Light() : Palette::Water.Light());
    }
    // The desert's dunes and a cactus, north of the beach.
    for (int y = 14; y < 34; ++y)
        for (int x = 90; x < w - 3; ++x)
            if ((x - 104) * (x - 104) / 3 + (y - 24) * (y - 24) < 110) c.Set(x, y, Palette::Sand.Base());
    c.ThickLine(98.0f, 22.0f, 98.0f, 28.0f, 1.2f, Palette::Cactus.Base());
    c.ThickLine(96.0f, 24.0f, 100.0f, 24.0f, 1.0f, Palette::Cactus.Base());
    // The mountains in the north-east.
    for (int i = 0; i < 3; ++i) {
        const float cx = 72.0f + 10.0f * static_cast<float>(i);
        c.FillPolygon({{cx - 7.0f, 14.0f}, {cx, 3.0f}, {cx + 7.0f, 14.0f}}, Palette::Stone.Light());
        c.FillPolygon({{cx - 2.0f, 6.5f}, {cx, 3.0f}, {cx + 2.0f, 6.5f}}, Palette::Paper.Shine());
    }
    // The jungle's dense palms in the north-west.
    for (int i = 0; i < 12; ++i) {
        // The remainders scatter the trees without chance, so the map comes out the same each
        // time. Tree 4 stands at 6 + 28 % 26 = 8 across and 8 + 20 % 16 = 12 down.
        const float tx = 6.0f + static_cast<float>((i * 7) % 26),
                    ty = 8.0f + static_cast<float>((i * 5) % 16);
        c.FillEllipse(tx, ty, 3.0f, 2.5f, Palette::Palm.Dark());
        c.Set(static_cast<int>(tx) - 1, static_cast<int>(ty) - 1, Palette::Palm.Light());
    }
    // The swamp's pools in the west.
    for (const Point pool : {Point{12, 44}, Point{22, 50}, Point{16, 56}, Point{27, 43}})
        c.FillEllipse(pool.x, pool.y, 4.5f, 2.5f, Palette::Mud.Light());
    // The lake between the forest and the beach.
    c.FillEllipse(84.0f, 66.0f, 8.0f, 4.5f, Palette::Water.Base());
    c.FillEllipse(82.0f, 65.0f, 4.0f, 2.0f, Palette::Water.Light());
    // The forest in the south.
    for (int i = 0; i < 14; ++i) {
        const float tx = 44.0f + static_cast<float>((i * 7) % 32),
                    ty = 64.0f + static_cast<float>((i * 3) % 12);
        c.FillEllipse(tx, ty, 3.0f, 3.0f, Palette::Leaves.Base());
        c.Set(static_cast<int>(tx) - 1, static_cast<int>(ty) - 1, Palette::Leaves.Light());
    }
    // The roads: north from the forest through the village to the tower, and round the zones.
    const Ink road = Palette::Dirt.Base();
    c.ThickLine(60.0f, 70.0f, 60.0f, 40.0f, 2.0f, road);
    c.ThickLine(60.0f, 40.0f, 48.0f, 14.0f, 2.0f, road);
    c.ThickLine(64.0f, 70.0f, 84.0f, 66.0f, 1.4f, road);
    c.ThickLine(84.0f, 66.0f, 101.0f, 56.0f, 1.4f, road);
    c.ThickLine(101.0f, 56.0f, 101.0f, 27.0f, 1.4f, road);
    c.ThickLine(101.0f, 27.0f, 84.0f, 10.0f, 1.4f, road);
    c.ThickLine(72.0f, 10.0f, 19.0f, 18.0f, 1.4f, road);
    c.ThickLine(19.0f, 18.0f, 19.0f, 46.0f, 1.4f, road);
    c.ThickLine(19.0f, 46.0f, 48.0f, 14.0f, 1.4f, road);
    // The village's houses.
    for (const Point house : {Point{55, 36}, Point{65, 35}, Point{56, 45}, Point{66, 44}}) {
        // The wall is 5 wide, and the roof, centred on it, overhangs by 1.5 on both sides.
        c.FillRect(static_cast<int>(house.x) - 2, static_cast<int>(house.y), 5, 4, Palette::Plaster.Light());
        c.FillPolygon({{house.x - 3.5f, house.y + 0.5f},
                       {house.x + 0.5f, house.y - 3.5f},
                       {house.x + 4.5f, house.y + 0.5f}},
                      Palette::RoofRed.Base());
    }
    // The tower.
    c.ShadeRect(45, 4, 6, 12, Palette::Stone);
    c.FillPolygon({{44.0f, 4.5f}, {48.0f, 0.5f}, {52.0f, 4.5f}}, Palette::RoofBlue.Base());
    c.Outline();
    return c;
}

// Copies a block between canvases, writing only inside the clip box, whose right and lower limits
// are exclusive. Clear pixels are skipped and the rest blended, so what is already painted shows
// around the figure.
void CopyRegion(PixelCanvas& to, const PixelCanvas& from, int fromX, int fromY, int w, int h, int toX,
                int toY, int clipX0, int clipY0, int clipX1, int clipY1) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int x = toX + i, y = toY + j;
            if (x < clipX0 || y < clipY0 || x >= clipX1 || y >= clipY1) continue;
            const Ink ink = from.Get(fromX + i, fromY + j);
            if (!ink.IsClear()) to.Blend(x, y, ink);
        }
}

} // namespace

// Builds the name a portrait is stored under; look portraits up through it so that both sides
// agree.
std::string PortraitName(const std::string& who) {
    return "Portrait." + who;
}

PixelCanvas DrawPortrait(const CharacterLook& look) {
    Pose smile;
    smile.happy = true;
    const PixelCanvas body = DrawCharacter(look, Facing::Down, smile);
    PixelCanvas c(PortraitSize, PortraitSize);
    c.ShadeRect(1, 1, PortraitSize - 2, PortraitSize - 2, Palette::Wood);
    const int in = 3, out = PortraitSize - 3;
    for (int y = in; y < out; ++y)
        for (int x = in; x < out; ++x) {
            const int weight = (y - in) * 256 / (out - in);
            c.Set(x, y, Palette::Glass.Shine().Towards(Palette::Glass.Light(), weight));
        }
    // Head and shoulders: the head's crown sits near the top, the shirt shows at the bottom.
    CopyRegion(c, body, CentreX - 14, 0, 28, 30, PortraitSize / 2 - 14, 4, in, in, out, out);
    c.Outline();
    return c;
}

void AddPortrait(SpriteSheet& sheet, const CharacterLook& look) {
    sheet.Add(PortraitName(look.name), DrawPortrait(look), {PortraitSize / 2.0f, PortraitSize / 2.0f});
}

void AddInterfaceArt(SpriteSheet& sheet) {
    const Point centre32{PanelSize / 2.0f, PanelSize / 2.0f};
    sheet.Add(PanelSprite, Frame(PanelSize, PanelSize, Palette::Wood, Palette::Paper, 3, true), centre32);
    sheet.Add(CardSprite, Frame(PanelSize, PanelSize, Palette::Planks, Palette::ClothCream, 2, false),
              centre32);
    sheet.Add(ButtonSprite, Button(), {ButtonWidth / 2.0f, ButtonHeight / 2.0f});
    sheet.Add(PlateSprite, Plate(), {PlateWidth / 2.0f, PlateHeight / 2.0f});
    sheet.Add(BannerSprite, Frame(PanelSize, 16, Palette::DarkWood, Palette::Wood, 2, true), {16.0f, 8.0f});
    sheet.Add(NextArrowSprite, NextArrow(), {5.5f, 4.5f});
    sheet.Add(HeartSprite, Heart(), {7.5f, 7.0f});
    sheet.Add(ClockDialSprite, ClockDial(), {DialSize / 2.0f, DialSize / 2.0f});
    // The one sprite here that does not pivot at its canvas middle, because it turns about its
    // hub.
    sheet.Add(ClockHandSprite, ClockHand(), {3.5f, 15.5f});
    sheet.Add(SignIconSprite, SignIcon(), {11.0f, 11.0f});
    sheet.Add(ZoneCloudSprite, ZoneCloud(), {20.0f, 12.0f});
    sheet.Add(MapSprite, Map(), {60.0f, 40.0f});
    AddPortrait(sheet, HeroLook());
    for (const CharacterLook& look : VillagerLooks())
        AddPortrait(sheet, look);
    for (const CharacterLook& look : CastLooks())
        AddPortrait(sheet, look);
}

// Gives the same width for all four sides, in the pixels of the drawing. A name not listed gets a
// default vector, so a new stretchable frame needs a line here as well as in AddInterfaceArt.
engine::Vector4 InterfaceBorder(std::string_view name) {
    auto all = [](int b) {
        const float f = static_cast<float>(b);
        return engine::Vector4{f, f, f, f};
    };
    if (name == PanelSprite || name == CardSprite) return all(PanelBorder);
    if (name == ButtonSprite) return all(ButtonBorder);
    if (name == PlateSprite) return all(PlateBorder);
    if (name == BannerSprite) return all(5);
    return {};
}

} // namespace content::art
