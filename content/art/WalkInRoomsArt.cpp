#include "content/art/WalkInRoomsArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace content::art {

namespace {

// A square stone set in the floor with an arrow cut into it pointing right; the scene turns it.
// Pale, so the tint of a turned tile reads clearly.
PixelCanvas DirectionTile() {
    PixelCanvas c(22, 22);
    c.ShadeRect(1, 1, 20, 20, Palette::Plaster);
    for (int y = 2; y < 20; ++y)
        for (int x = 2; x < 20; ++x)
            if (Hash8(x, y, 17) < 22) c.Paint(x, y, Palette::Plaster.Dark());
    c.FillRect(2, 2, 18, 1, Palette::Plaster.Shine());
    c.FillPolygon({{4.0f, 9.0f},
                   {11.0f, 9.0f},
                   {11.0f, 5.0f},
                   {18.0f, 11.0f},
                   {11.0f, 17.0f},
                   {11.0f, 13.0f},
                   {4.0f, 13.0f}},
                  Palette::Stone.Dark());
    c.FillPolygon({{5.0f, 10.0f},
                   {12.0f, 10.0f},
                   {12.0f, 7.0f},
                   {16.0f, 11.0f},
                   {12.0f, 15.0f},
                   {12.0f, 12.0f},
                   {5.0f, 12.0f}},
                  Palette::Stone.Deep());
    c.Outline();
    return c;
}

// A groove worn in the floor where the token runs; one unit long, its rims dark so that the
// pieces join into one line.
PixelCanvas Rail(bool vertical) {
    const int w = vertical ? 8 : 20;
    const int h = vertical ? 20 : 8;
    PixelCanvas c(w, h);
    c.FillRect(0, 0, w, h, OutlineInk);
    if (vertical)
        c.FillRect(1, 0, w - 2, h, Palette::Stone.Dark());
    else
        c.FillRect(0, 1, w, h - 2, Palette::Stone.Dark());
    if (vertical)
        c.FillRect(3, 0, 2, h, Palette::Rune.Dark());
    else
        c.FillRect(0, 3, w, 2, Palette::Rune.Dark());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool end = vertical ? (y == 0 || y == h - 1) : (x == 0 || x == w - 1);
            if (end)
                c.Set(x, y, Palette::Night.Deep());
            else if (Hash8(x, y, 23) < 20 && c.Get(x, y) != OutlineInk)
                c.Paint(x, y, Palette::Stone.Deep());
        }
    return c;
}

// The glowing orb that rolls along the grooves.
PixelCanvas Token() {
    PixelCanvas c(16, 16);
    c.ShadeEllipse(8.0f, 8.0f, 6.5f, 6.5f, Palette::Rune, 1);
    c.FillEllipse(6.5f, 6.0f, 2.0f, 1.6f, Palette::Rune.Shine());
    c.Outline();
    return c;
}

// The ring the token must reach, a rune circle with a dark well in it.
PixelCanvas Goal() {
    PixelCanvas c(26, 26);
    c.FillEllipse(13.0f, 13.0f, 12.0f, 12.0f, Palette::Gold.Base());
    c.FillEllipse(13.0f, 13.0f, 10.0f, 10.0f, Palette::Stone.Deep());
    c.FillEllipse(13.0f, 13.0f, 8.0f, 8.0f, Palette::Rune.Dark());
    c.FillEllipse(13.0f, 13.0f, 5.0f, 5.0f, Palette::Night.Deep());
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.7854f;
        c.FillRect(static_cast<int>(13.0f + 11.0f * std::cos(a)),
                   static_cast<int>(13.0f + 11.0f * std::sin(a)), 1, 1, Palette::Gold.Shine());
    }
    c.Outline();
    return c;
}

// The finished room's floor: a mosaic of gold and rune-blue squares.
PixelCanvas Mosaic() {
    // A deep teal field with a gold diamond in its middle and gold quarter rounds in its corners,
    // which the neighbouring tiles close into rounds: laid side by side, one ornamented floor.
    constexpr int S = 40;
    PixelCanvas c(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const int dx = std::abs(2 * x + 1 - S), dy = std::abs(2 * y + 1 - S); // twice the distance
            const int cx = std::min(2 * x + 1, 2 * S - 2 * x - 1),
                      cy = std::min(2 * y + 1, 2 * S - 2 * y - 1);
            const int corner = cx * cx + cy * cy; // from the nearest corner, squared and doubled
            Ink ink = Hash8(x, y, 31) < 40 ? Palette::Rune.Base() : Palette::Rune.Dark();
            if (dx + dy <= 26) ink = Palette::Gold.Base();
            if (dx + dy <= 18) ink = Palette::Rune.Deep();
            if (dx + dy <= 10) ink = Hash8(x, y, 7) < 60 ? Palette::Gold.Shine() : Palette::Gold.Light();
            if (dx + dy == 26 || dx + dy == 25) ink = Palette::Gold.Dark();
            if (corner <= 14 * 14) ink = Palette::Gold.Base();
            if (corner <= 9 * 9) ink = Palette::Rune.Deep();
            if (x == 0 || y == 0 || x == S - 1 || y == S - 1) ink = OutlineInk; // the grout between tiles
            c.Set(x, y, ink);
        }
    return c;
}

// A banner hung on the wall once the room is finished.
PixelCanvas Banner() {
    PixelCanvas c(18, 34);
    c.FillRect(1, 1, 16, 2, Palette::Wood.Base());
    c.ShadeRect(3, 3, 12, 26, Palette::ClothPurple);
    c.FillPolygon({{3.0f, 29.0f}, {9.0f, 33.0f}, {15.0f, 29.0f}}, Palette::ClothPurple.Dark());
    c.FillEllipse(9.0f, 14.0f, 3.5f, 3.5f, Palette::Gold.Light());
    c.FillRect(8, 12, 3, 5, Palette::ClothPurple.Deep());
    c.Outline();
    return c;
}

// A squat stone pillar with a gold cap, set in the finished room's corners.
PixelCanvas Pillar() {
    PixelCanvas c(16, 32);
    c.GroundShadow(8.0f, 30.0f, 7.0f, 2.0f);
    c.ShadeRect(3, 6, 10, 24, Palette::WarmStone);
    c.ShadeRect(1, 2, 14, 5, Palette::Gold);
    c.ShadeRect(2, 27, 12, 3, Palette::WarmStone);
    c.Outline();
    return c;
}

// A wedge of cheese with its holes, as the maze's pieces lie about and as they sit in the bag.
PixelCanvas CheesePiece() {
    PixelCanvas c(24, 24);
    c.FillPolygon({{3.0f, 16.0f}, {20.0f, 8.0f}, {21.0f, 18.0f}, {4.0f, 20.0f}}, Palette::ClothYellow.Base());
    c.FillPolygon({{3.0f, 16.0f}, {20.0f, 8.0f}, {21.0f, 10.0f}, {5.0f, 17.0f}},
                  Palette::ClothYellow.Shine());
    c.FillEllipse(9.0f, 18.0f, 1.5f, 1.2f, Palette::ClothYellow.Dark());
    c.FillEllipse(15.0f, 16.0f, 1.8f, 1.4f, Palette::ClothYellow.Dark());
    c.FillEllipse(18.5f, 13.0f, 1.0f, 1.0f, Palette::ClothYellow.Dark());
    c.Outline();
    return c;
}

// The whole round cheese the pieces make.
PixelCanvas WholeCheese() {
    PixelCanvas c(24, 24);
    c.FillEllipse(12.0f, 15.0f, 10.0f, 5.5f, Palette::ClothYellow.Dark());
    c.FillRect(2, 10, 21, 5, Palette::ClothYellow.Base());
    c.FillEllipse(12.0f, 10.0f, 10.0f, 5.0f, Palette::ClothYellow.Light());
    c.FillPolygon({{12.0f, 10.0f}, {22.0f, 9.0f}, {20.0f, 13.5f}}, Palette::ClothYellow.Base());
    c.FillEllipse(8.0f, 9.0f, 1.6f, 1.0f, Palette::ClothYellow.Dark());
    c.FillEllipse(14.0f, 7.5f, 1.2f, 0.8f, Palette::ClothYellow.Dark());
    c.FillEllipse(6.0f, 13.0f, 1.2f, 1.2f, Palette::ClothYellow.Deep());
    c.Outline();
    return c;
}

// A stone mouse sitting up on its plinth at the heart of the maze.
PixelCanvas MouseStatue() {
    PixelCanvas c(28, 40);
    c.ShadeRect(3, 28, 22, 10, Palette::Stone);
    c.ShadeEllipse(14.0f, 21.0f, 8.0f, 9.0f, Palette::Cobble);
    c.ShadeEllipse(14.0f, 10.0f, 6.0f, 5.5f, Palette::Cobble, 1);
    c.ShadeEllipse(8.0f, 5.0f, 3.5f, 3.5f, Palette::Cobble);
    c.ShadeEllipse(20.0f, 5.0f, 3.5f, 3.5f, Palette::Cobble);
    c.FillEllipse(8.0f, 5.0f, 1.8f, 1.8f, Palette::PigPink.Dark());
    c.FillEllipse(20.0f, 5.0f, 1.8f, 1.8f, Palette::PigPink.Dark());
    c.Set(11, 10, Palette::Night.Deep());
    c.Set(17, 10, Palette::Night.Deep());
    c.FillRect(13, 13, 2, 1, Palette::PigPink.Base());
    c.ThickLine(21.0f, 27.0f, 25.0f, 22.0f, 1.2f, Palette::Cobble.Dark()); // the tail
    c.Outline();
    return c;
}

// A round floor button of the Sirka room, up or pressed down into its ring.
PixelCanvas SirkaButton(bool down) {
    PixelCanvas c(22, 16);
    c.ShadeEllipse(11.0f, 9.0f, 10.0f, 6.0f, Palette::Stone);
    c.FillEllipse(11.0f, down ? 9.0f : 7.5f, 7.0f, 4.0f,
                  down ? Palette::ClothPurple.Dark() : Palette::ClothPurple.Base());
    if (!down) c.FillEllipse(10.0f, 6.5f, 4.0f, 1.5f, Palette::ClothPurple.Light());
    c.Outline();
    return c;
}

// A torch stand: a stone post with a pale band the scene tints in the torch's colour, and a bowl.
PixelCanvas SirkaTorch() {
    PixelCanvas c(14, 32);
    c.ShadeRect(4, 10, 6, 20, Palette::WarmStone);
    c.ShadeRect(2, 28, 10, 3, Palette::WarmStone);
    c.ShadeEllipse(7.0f, 8.0f, 6.0f, 3.0f, Palette::Metal);
    c.FillEllipse(7.0f, 7.0f, 4.0f, 1.5f, Palette::Night.Deep());
    c.Outline();
    return c;
}

PixelCanvas SirkaBand() {
    PixelCanvas c(10, 8);
    c.FillRect(1, 1, 8, 6, Palette::Snow.Light());
    c.FillRect(1, 1, 8, 1, Palette::Snow.Shine());
    c.Outline();
    return c;
}

// A pale flame, tinted by the scene.
PixelCanvas SirkaFlame() {
    PixelCanvas c(14, 20);
    c.FillPolygon({{7.0f, 1.0f}, {12.0f, 11.0f}, {11.0f, 17.0f}, {3.0f, 17.0f}, {2.0f, 11.0f}},
                  Palette::Snow.Base());
    c.FillPolygon({{7.0f, 6.0f}, {10.0f, 12.0f}, {9.0f, 16.0f}, {5.0f, 16.0f}, {4.0f, 12.0f}},
                  Palette::Snow.Shine());
    c.Outline();
    return c;
}

// The hint symbols shared by a button and its torch: ring, triangle, square, star, cross, moon.
PixelCanvas SirkaHint(int shape) {
    PixelCanvas c(14, 14);
    const Ink gold = Palette::Gold.Light();
    switch (shape) {
    case 0:
        c.FillEllipse(7.0f, 7.0f, 5.5f, 5.5f, gold);
        c.FillEllipse(7.0f, 7.0f, 2.5f, 2.5f, Palette::Gold.Dark());
        break;
    case 1:
        c.FillPolygon({{7.0f, 1.5f}, {12.5f, 12.0f}, {1.5f, 12.0f}}, gold);
        break;
    case 2:
        c.FillRect(2, 2, 10, 10, gold);
        break;
    case 3: {
        std::vector<Point> points;
        for (int i = 0; i < 10; ++i) {
            const float a = -1.5708f + static_cast<float>(i) * 0.6283f;
            const float r = i % 2 == 0 ? 6.0f : 2.6f;
            points.push_back({7.0f + r * std::cos(a), 7.2f + r * std::sin(a)});
        }
        c.FillPolygon(points, gold);
        break;
    }
    case 4:
        c.ThickLine(2.0f, 2.0f, 12.0f, 12.0f, 2.5f, gold);
        c.ThickLine(12.0f, 2.0f, 2.0f, 12.0f, 2.5f, gold);
        break;
    default:
        c.FillEllipse(7.0f, 7.0f, 5.5f, 5.5f, gold);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - 9.5f;
                const float dy = static_cast<float>(y) + 0.5f - 5.5f;
                if (dx * dx + dy * dy < 4.5f * 4.5f) c.Set(x, y, Ink::Clear());
            }
        break;
    }
    c.Outline();
    return c;
}

// A floor slab of one of Raglan's two paths, glowing blue or red.
PixelCanvas PathTile(const Ramp& ramp) {
    PixelCanvas c(20, 20);
    c.FillRect(0, 0, 20, 20, OutlineInk);
    c.ShadeRect(1, 1, 18, 18, ramp);
    c.FillRect(3, 3, 14, 1, ramp.Shine());
    for (int y = 2; y < 18; ++y)
        for (int x = 2; x < 18; ++x)
            if (Hash8(x, y, 39) < 18) c.Paint(x, y, ramp.Dark());
    return c;
}

// Steps of a path, climbing up the picture.
PixelCanvas PathStairs(const Ramp& ramp) {
    PixelCanvas c(20, 20);
    c.FillRect(0, 0, 20, 20, OutlineInk);
    for (int step = 0; step < 4; ++step) {
        c.FillRect(1, 2 + step * 4, 18, 3, ramp.Light());
        c.FillRect(1, 5 + step * 4, 18, 1, ramp.Dark());
    }
    return c;
}

// A plaque with lines of writing, read to finish the glass room.
PixelCanvas Plaque() {
    PixelCanvas c(20, 22);
    c.ShadeRect(1, 1, 18, 14, Palette::Gold);
    for (int line = 0; line < 4; ++line)
        c.FillRect(4, 4 + line * 3, 12 - (line % 2) * 3, 1, Palette::Gold.Deep());
    c.ShadeRect(8, 15, 4, 6, Palette::WarmStone);
    c.Outline();
    return c;
}

} // namespace

void AddWalkInRoomsArt(SpriteSheet& sheet) {
    sheet.Add("ChangeDir.Tile", DirectionTile(), {11.0f, 11.0f});
    sheet.Add("ChangeDir.Rail.H", Rail(false), {10.0f, 4.0f});
    sheet.Add("ChangeDir.Rail.V", Rail(true), {4.0f, 10.0f});
    sheet.Add("ChangeDir.Token", Token(), {8.0f, 8.0f});
    sheet.Add("ChangeDir.Goal", Goal(), {13.0f, 13.0f});
    sheet.Add("ChangeDir.Mosaic", Mosaic(), {20.0f, 20.0f});
    sheet.Add("ChangeDir.Banner", Banner(), {9.0f, 33.0f});
    sheet.Add("ChangeDir.Pillar", Pillar(), {8.0f, 30.0f});
    sheet.Add("Item.CheesePiece", CheesePiece(), {12.0f, 12.0f});
    sheet.Add("Item.Cheese", WholeCheese(), {12.0f, 12.0f});
    sheet.Add("Mouse.Statue", MouseStatue(), {14.0f, 38.0f});
    sheet.Add("Sirka.Button.Up", SirkaButton(false), {11.0f, 8.0f});
    sheet.Add("Sirka.Button.Down", SirkaButton(true), {11.0f, 8.0f});
    sheet.Add("Sirka.Torch", SirkaTorch(), {7.0f, 31.0f});
    sheet.Add("Sirka.Band", SirkaBand(), {5.0f, 4.0f});
    sheet.Add("Sirka.Flame", SirkaFlame(), {7.0f, 18.0f});
    for (int i = 0; i < 6; ++i)
        sheet.Add("Sirka.Hint." + std::to_string(i), SirkaHint(i), {7.0f, 7.0f});
    sheet.Add("Raglan.Tile.Blue", PathTile(Palette::ClothBlue), {10.0f, 10.0f});
    sheet.Add("Raglan.Tile.Red", PathTile(Palette::ClothRed), {10.0f, 10.0f});
    sheet.Add("Raglan.Stairs.Blue", PathStairs(Palette::ClothBlue), {10.0f, 10.0f});
    sheet.Add("Raglan.Stairs.Red", PathStairs(Palette::ClothRed), {10.0f, 10.0f});
    sheet.Add("Glass.Plaque", Plaque(), {10.0f, 21.0f});
}

} // namespace content::art
