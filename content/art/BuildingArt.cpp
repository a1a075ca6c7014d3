/*
 * Paints house fronts from a small style record, and a separate door, and registers them on the
 * sheet. House builds the wall and the roof on two canvases of the same size, outlines each by
 * itself and stacks them, so a line parts the roof from the wall. Every measure follows from the
 * style's width and wall height, and the wall always ends four rows above the bottom of the
 * canvas. AddBuildingArt relies on that for the pivots and for laying a shut door into a finished
 * house.
 */
#include "content/art/BuildingArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <algorithm>

namespace content::art {

namespace {

constexpr Ink Doorway = Ink::Hex(0x201828);

// The defaults describe a complete house, and AddBuildingArt overrides only what differs. The
// ramps are held by pointer and not owned, so they must outlive the call to House.
struct HouseStyle {
    int width = 104; // of the front wall's eaves
    int wallHeight = 46;
    const Ramp* roof = &Palette::RoofRed;
    const Ramp* wall = &Palette::Plaster;
    bool timber = true;
    bool openDoor = false; // the door stands open, drawn in: a house the hero walks into
    bool flowers = false;
    std::uint32_t seed = 0;
};

// (x, y) is the top left of the 14 by 14 frame. The shutters reach two pixels further on each
// side, and the flower box adds four rows below, so callers must leave that room.
void Window(PixelCanvas& c, int x, int y, bool flowers) {
    c.ShadeRect(x - 2, y, 2, 14, Palette::ClothGreen); // shutters
    c.ShadeRect(x + 14, y, 2, 14, Palette::ClothGreen);
    c.ShadeRect(x, y, 14, 14, Palette::Wood);
    c.ShadeRect(x + 1, y + 1, 12, 12, Palette::Glass);
    c.FillRect(x + 6, y + 1, 2, 12, Palette::Wood.Base());
    c.FillRect(x + 1, y + 6, 12, 2, Palette::Wood.Base());
    c.Set(x + 2, y + 2, Palette::Glass.Shine());
    c.Set(x + 3, y + 2, Palette::Glass.Shine());
    c.Set(x + 2, y + 3, Palette::Glass.Shine());
    if (flowers) {
        c.ShadeRect(x - 1, y + 14, 16, 4, Palette::Wood);
        // Five flowers three pixels apart, each with a leaf to its right, from x + 1 to x + 14.
        // They stand on the frame's lowest row, directly above the box, and the colours alternate
        // with i.
        for (int i = 0; i < 5; ++i) {
            c.Set(x + 1 + i * 3, y + 13, i % 2 ? Palette::Berry.Light() : Palette::ClothYellow.Light());
            c.Set(x + 2 + i * 3, y + 13, Palette::Leaves.Light());
        }
    }
}

PixelCanvas House(const HouseStyle& s) {
    // With the default style the canvas is 104 by 100: 46 rows of roof, 46 of wall and 8 spare.
    // The wall then covers columns 8 to 95 and rows 48 to 95, and the 8 pixels at either side are
    // the roof's overhang.
    const int w = s.width, roofHeight = 46, h = roofHeight + s.wallHeight + 8;
    PixelCanvas c(w, h);
    const int wall0 = 8, wall1 = w - 8, wallTop = roofHeight + 2, base = h - 4;
    PixelCanvas house(w, h);
    // Front wall.
    house.ShadeRect(wall0, wallTop, wall1 - wall0, base - wallTop, *s.wall);
    // Specks depend on position and seed alone, so a house looks the same each time it is drawn.
    // They come before the beams, windows and doorway, which paint over them.
    for (int y = wallTop; y < base; ++y)
        for (int x = wall0 + 1; x < wall1 - 1; ++x)
            if (Hash8(x, y, s.seed) < 10) house.Set(x, y, s.wall->Dark());
    if (s.timber) {
        const Ramp& beam = Palette::DarkWood;
        house.ShadeRect(wall0, wallTop, wall1 - wall0, 3, beam);
        house.ShadeRect(wall0, base - 3, wall1 - wall0, 3, beam);
        // The inner posts are three wide and mirror each other about the middle: at width 104 they
        // fill columns 30 to 32 and 71 to 73, both 22 pixels out from 52 at their far edges.
        for (int x : {wall0, w / 2 - 22, w / 2 + 19, wall1 - 3})
            house.ShadeRect(x, wallTop, 3, base - wallTop, beam);
    } else {
        // A stone footing.
        for (int y = base - 8; y < base; ++y)
            for (int x = wall0; x < wall1; ++x) {
                // y - base runs from -8 to -1 here. Rows -8 and -4 are mortar, and because integer
                // division rounds towards zero, rows -7 to -5 shift their joints by three pixels
                // while rows -3 to -1 do not, so the two courses are staggered.
                const bool mortar = (y - base) % 4 == 0 || ((x + ((y - base) / 4) * 3) % 7 == 0);
                house.Set(x, y,
                          mortar ? Palette::Stone.Dark() : Palette::Stone[2 + (Hash8(x / 7, y / 4, 3) & 1)]);
            }
    }
    Window(house, wall0 + 10, wallTop + 10, s.flowers);
    Window(house, wall1 - 24, wallTop + 10, s.flowers);
    // The doorway, with a frame and a step; the door itself is drawn apart unless it stands open.
    const int dx = w / 2 - DoorwayWidth / 2, dy = base - DoorwayHeight;
    // The frame is a larger rectangle with the opening painted over it, which leaves two pixels of
    // wood at the top and the sides and none at the foot, where the step goes.
    house.ShadeRect(dx - 2, dy - 2, DoorwayWidth + 4, DoorwayHeight + 2, Palette::DarkWood);
    house.FillRect(dx, dy, DoorwayWidth, DoorwayHeight, Doorway);
    if (s.openDoor) {
        // The door swung inwards: a sliver of it inside the frame.
        house.ShadeRect(dx, dy, 4, DoorwayHeight, Palette::Wood);
        house.FillRect(dx + 4, base - 6, DoorwayWidth - 4, 6, Doorway.Towards(Palette::Planks.Dark(), 90));
    }
    house.ShadeRect(dx - 3, base, DoorwayWidth + 6, 3, Palette::Stone);
    // The roof: a slope seen from the front, rows of tiles, a ridge and a chimney.
    PixelCanvas roof(w, h);
    const int ridge = 8, eave = roofHeight + 3;
    for (int y = ridge; y <= eave; ++y) {
        const float k = static_cast<float>(y - ridge) / static_cast<float>(eave - ridge);
        // The slope widens from top to bottom: it is 16 pixels in at the ridge and reaches the
        // full canvas width at the eaves.
        const int inset = static_cast<int>(16.0f * (1.0f - k));
        for (int x = inset; x < w - inset; ++x) {
            const int row = (y - ridge) / 5;
            // Tiles are 8 wide and 5 high, and each row shifts by 4, half a tile. The last line of
            // a row is a seam throughout; the first never is, because it takes step 3 below.
            const bool seam = (y - ridge) % 5 == 4 || ((x + row * 4) % 8 == 0 && (y - ridge) % 5 != 0);
            int step = seam ? 1 : 2;
            if ((y - ridge) % 5 == 0) step = 3;
            // Three columns at the left edge go up one step and three at the right go down one, as
            // if lit from the left. The clamps keep the index within 0 to 4.
            if (x < inset + 3) step = std::min(4, step + 1);
            if (x > w - inset - 4) step = std::max(0, step - 1);
            roof.Set(x, y, (*s.roof)[step]);
        }
    }
    roof.ShadeRect(14, ridge - 3, w - 28, 4, *s.roof);
    const int cx = w - 30;
    roof.ShadeRect(cx, 0, 10, 12, Palette::Brick);
    roof.FillRect(cx - 1, 0, 12, 2, Palette::Brick.Dark());
    // The eaves' shadow on the wall.
    house.Darken(wall0, wallTop, wall1 - wall0, 4, 90);
    house.Outline();
    roof.Outline();
    // The roof goes on second, so it covers the top of the wall and the upper part of the eaves'
    // shadow.
    c.Blit(house, 0, 0);
    c.Blit(roof, 0, 0);
    return c;
}

PixelCanvas Door() {
    PixelCanvas c(DoorwayWidth, DoorwayHeight);
    for (int x = 0; x < DoorwayWidth; ++x)
        for (int y = 0; y < DoorwayHeight; ++y) {
            // Boards are four pixels wide: the parity of the board's number picks between two
            // tones, and each fourth column is the dark gap.
            const int board = x / 4;
            Ink ink = Palette::Wood[2 + (board & 1)];
            if (x % 4 == 3) ink = Palette::Wood.Dark();
            if (y == 0 || x == 0) ink = Palette::Wood.Light();
            c.Set(x, y, ink);
        }
    for (int y : {5, DoorwayHeight - 7})
        c.FillRect(1, y, DoorwayWidth - 2, 2, Palette::Metal.Dark());
    c.FillRect(DoorwayWidth - 4, 14, 2, 2, Palette::Gold.Light());
    // The door fills its doorway, so its outline is drawn inside its edge.
    for (int x = 0; x < DoorwayWidth; ++x) {
        c.Set(x, 0, OutlineInk);
        c.Set(x, DoorwayHeight - 1, OutlineInk);
    }
    for (int y = 0; y < DoorwayHeight; ++y) {
        c.Set(0, y, OutlineInk);
        c.Set(DoorwayWidth - 1, y, OutlineInk);
    }
    return c;
}

} // namespace

void AddBuildingArt(SpriteSheet& sheet) {
    HouseStyle stage;
    stage.seed = 1;
    const PixelCanvas square = House(stage);
    sheet.Add("House.Red", square,
              {static_cast<float>(square.Width()) / 2.0f, static_cast<float>(square.Height() - 4)});
    HouseStyle zad;
    zad.width = 144;
    zad.wallHeight = 50;
    zad.roof = &Palette::RoofBlue;
    zad.timber = false;
    zad.openDoor = true;
    zad.flowers = true;
    zad.seed = 2;
    const PixelCanvas home = House(zad);
    sheet.Add("House.Zad", home,
              {static_cast<float>(home.Width()) / 2.0f, static_cast<float>(home.Height() - 4)});
    HouseStyle neighbour;
    neighbour.width = 112;
    neighbour.roof = &Palette::RoofRed;
    neighbour.wall = &Palette::Sand;
    neighbour.openDoor = false;
    neighbour.seed = 3;
    PixelCanvas other = House(neighbour);
    {
        // Neighbours keep their doors shut: drawn in.
        const PixelCanvas door = Door();
        // The same sums as House uses for its opening, so the door lands exactly on it: for this
        // 112 by 100 house the corner is (48, 68).
        other.Blit(door, other.Width() / 2 - DoorwayWidth / 2, other.Height() - 4 - DoorwayHeight);
    }
    sheet.Add("House.Neighbour", other,
              {static_cast<float>(other.Width()) / 2.0f, static_cast<float>(other.Height() - 4)});
    // The pivot is the door's bottom left corner, unlike the houses, which have theirs at the
    // middle of the wall's foot.
    sheet.Add("Door", Door(), {0.0f, static_cast<float>(DoorwayHeight)});
}

} // namespace content::art
