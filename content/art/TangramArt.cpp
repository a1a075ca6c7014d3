#include "content/art/TangramArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <algorithm>
#include <cmath>

namespace content::art {

namespace {

TangramShape Shape(std::string name, std::vector<Point> corners) {
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {std::move(name), std::move(corners), maxX - minX, maxY - minY};
}

const Ramp& ColourOf(const std::string& name) {
    if (name == "Square") return Palette::ClothRed;
    if (name == "Roof") return Palette::ClothYellow;
    if (name == "Diamond") return Palette::ClothGreen;
    if (name == "Post") return Palette::ClothBlue;
    if (name == "Hull") return Palette::ClothPurple;
    if (name == "Bar") return Palette::FurOrange;
    if (name == "Wedge") return Palette::Teal;
    return Palette::Berry;
}

// The corners in the canvas's pixels: the shape's middle at the canvas's middle, y down.
std::vector<Point> InPixels(const TangramShape& shape, float margin) {
    std::vector<Point> out;
    const float w = shape.width * PixelsPerUnit + 2.0f * margin;
    const float h = shape.height * PixelsPerUnit + 2.0f * margin;
    for (const Point& p : shape.corners)
        out.push_back({w * 0.5f + p.x * PixelsPerUnit, h * 0.5f - p.y * PixelsPerUnit});
    return out;
}

constexpr int PieceMargin = 2;

// A wooden piece painted in its colour, lighter along its top edge, with a fine grain.
PixelCanvas Piece(const TangramShape& shape, int seed) {
    const int w = static_cast<int>(std::lround(shape.width * PixelsPerUnit)) + 2 * PieceMargin;
    const int h = static_cast<int>(std::lround(shape.height * PixelsPerUnit)) + 2 * PieceMargin;
    PixelCanvas c(w, h);
    const Ramp& colour = ColourOf(shape.name);
    // Inset by a pixel so the outline stays inside the piece's true edge.
    std::vector<Point> corners = InPixels(shape, PieceMargin);
    const Point middle{w * 0.5f, h * 0.5f};
    for (Point& p : corners) {
        p.x += (middle.x - p.x) > 0 ? 1.0f : -1.0f;
        p.y += (middle.y - p.y) > 0 ? 1.0f : -1.0f;
    }
    c.FillPolygon(corners, colour.Base());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!c.IsSet(x, y)) continue;
            if (!c.IsSet(x, y - 2))
                c.Set(x, y, colour.Light()); // the lit top edge
            else if (!c.IsSet(x, y + 2))
                c.Set(x, y, colour.Dark());
            else if (Hash8(x, y / 3, seed) < 26)
                c.Set(x, y, colour.Light());
        }
    c.Outline();
    return c;
}

// Where a piece goes: a dark sunken place with a pale dotted rim.
PixelCanvas Slot(const TangramShape& shape) {
    const int w = static_cast<int>(std::lround(shape.width * PixelsPerUnit)) + 2 * PieceMargin;
    const int h = static_cast<int>(std::lround(shape.height * PixelsPerUnit)) + 2 * PieceMargin;
    PixelCanvas c(w, h);
    c.FillPolygon(InPixels(shape, PieceMargin), Palette::Paper.Deep());
    PixelCanvas rim(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.IsSet(x, y) &&
                (!c.IsSet(x - 1, y) || !c.IsSet(x + 1, y) || !c.IsSet(x, y - 1) || !c.IsSet(x, y + 1)) &&
                (x + y) % 3 != 0)
                rim.Set(x, y, Palette::Paper.Shine());
    c.Blit(rim, 0, 0);
    c.Outline();
    return c;
}

// The board: a sheet of parchment pinned in a dark wooden frame, a faint grid to place by.
PixelCanvas Board() {
    constexpr int W = 220, H = 164;
    PixelCanvas c(W, H);
    c.FillRect(0, 0, W, H, OutlineInk);
    c.FillRect(1, 1, W - 2, H - 2, Palette::DarkWood.Dark());
    c.FillRect(2, 2, W - 4, 2, Palette::DarkWood.Light());
    c.FillRect(2, H - 4, W - 4, 2, Palette::DarkWood.Deep());
    c.FillRect(8, 8, W - 16, H - 16, Palette::Paper.Base());
    for (int y = 8; y < H - 8; ++y)
        for (int x = 8; x < W - 8; ++x) {
            const int n = Hash8(x / 2, y / 2, 19);
            if (n < 30)
                c.Set(x, y, Palette::Paper.Light());
            else if (n > 236)
                c.Set(x, y, Palette::Paper.Dark());
            if ((x - 10) % 20 == 0 && (y - 2) % 20 == 0) c.Set(x, y, Palette::Paper.Dark());
        }
    for (const Point pin :
         {Point{14, 14}, Point{W - 15.0f, 14}, Point{14, H - 15.0f}, Point{W - 15.0f, H - 15.0f}})
        c.ShadeEllipse(pin.x, pin.y, 3.0f, 3.0f, Palette::Metal);
    return c;
}

// A stone lectern the boards are opened from, its slanted top carved with a tangram rune.
PixelCanvas Pedestal() {
    PixelCanvas c(30, 40);
    c.GroundShadow(15.0f, 37.0f, 13.0f, 3.0f);
    PixelCanvas s(30, 40);
    s.ShadeRect(9, 16, 12, 20, Palette::Stone);                                  // the column
    s.ShadeRect(6, 33, 18, 5, Palette::Stone);                                   // its foot
    s.FillPolygon({{2, 6}, {28, 6}, {25, 17}, {5, 17}}, Palette::Stone.Light()); // the slanted top
    s.FillRect(5, 15, 20, 2, Palette::Stone.Dark());
    s.FillPolygon({{10, 8}, {15, 8}, {10, 13}}, Palette::Rune.Dark()); // the carved pieces
    s.FillPolygon({{16, 9}, {20, 9}, {20, 13}, {16, 13}}, Palette::Rune.Dark());
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// The same top once its board is solved: the carving glows.
PixelCanvas PedestalLit() {
    PixelCanvas c(30, 40);
    c.FillEllipse(15.0f, 11.0f, 14.0f, 9.0f, Palette::Rune.Shine().WithAlpha(70));
    c.FillEllipse(15.0f, 11.0f, 10.0f, 6.0f, Palette::Rune.Light().WithAlpha(120));
    c.FillPolygon({{9, 7}, {15, 7}, {9, 14}}, Palette::Rune.Shine());
    c.FillPolygon({{16, 8}, {21, 8}, {21, 14}, {16, 14}}, Palette::Rune.Shine());
    for (int x = 6; x < 25; x += 3)
        c.Set(x, 24 + (x % 2), Palette::Rune.Shine()); // runes lit down the column
    return c;
}

// The board pointer: a white ring round a dot, tinted by the pointer while it carries.
PixelCanvas Pointer() {
    PixelCanvas c(18, 18);
    c.FillEllipse(9.0f, 9.0f, 7.5f, 7.5f, Palette::Snow.Shine());
    c.FillEllipse(9.0f, 9.0f, 5.0f, 5.0f, Ink::Clear());
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 9.0f, dy = static_cast<float>(y) + 0.5f - 9.0f;
            if (dx * dx + dy * dy < 25.0f) c.Set(x, y, Ink::Clear());
        }
    c.FillEllipse(9.0f, 9.0f, 1.6f, 1.6f, Palette::Snow.Shine());
    c.Outline();
    return c;
}

// The board's exit: a round red button with a pale cross.
PixelCanvas ExitButton() {
    PixelCanvas c(22, 22);
    c.ShadeEllipse(11.0f, 11.0f, 9.5f, 9.5f, Palette::ClothRed);
    c.ThickLine(7.0f, 7.0f, 15.0f, 15.0f, 2.0f, Palette::ClothCream.Shine());
    c.ThickLine(15.0f, 7.0f, 7.0f, 15.0f, 2.0f, Palette::ClothCream.Shine());
    c.Outline();
    return c;
}

} // namespace

const std::vector<TangramShape>& TangramShapes() {
    static const std::vector<TangramShape> shapes = {
        Shape("Square", {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}),
        Shape("Roof", {{0, 0.75f}, {1.25f, -0.75f}, {-1.25f, -0.75f}}),
        Shape("Diamond", {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}),
        Shape("Post", {{-0.5f, 1}, {0.5f, 1}, {0.5f, -1}, {-0.5f, -1}}),
        Shape("Hull", {{-1.5f, 0.5f}, {1.5f, 0.5f}, {1, -0.5f}, {-1, -0.5f}}),
        Shape("Bar", {{-1.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, -0.5f}, {-1.5f, -0.5f}}),
        Shape("Wedge", {{-1, 1}, {1, -1}, {-1, -1}}),
    };
    return shapes;
}

const TangramShape* FindTangramShape(const std::string& name) {
    for (const TangramShape& shape : TangramShapes())
        if (shape.name == name) return &shape;
    return nullptr;
}

void AddTangramArt(SpriteSheet& sheet) {
    sheet.Add("Tangram.Pedestal", Pedestal(), {15.0f, 37.0f});
    sheet.Add("Fx.Tangram.PedestalLit", PedestalLit(), {15.0f, 37.0f});
    sheet.Add("Tangram.Board", Board(), {110.0f, 82.0f});
    sheet.Add("Tangram.Pointer", Pointer(), {9.0f, 9.0f});
    sheet.Add("Tangram.Exit", ExitButton(), {11.0f, 11.0f});
    int seed = 60;
    for (const TangramShape& shape : TangramShapes()) {
        const PixelCanvas piece = Piece(shape, seed++);
        const Point middle{piece.Width() * 0.5f, piece.Height() * 0.5f};
        sheet.Add("Tangram.Piece." + shape.name, piece, middle);
        sheet.Add("Tangram.Slot." + shape.name, Slot(shape), middle);
    }
}

} // namespace content::art
