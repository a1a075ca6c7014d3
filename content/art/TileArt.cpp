/*
 * Paints square ground tiles pixel by pixel and builds the names they are stored under. DrawTile
 * turns a cell into a place in a repeating pattern and asks MaterialAt for the ink there; for
 * grounds that do not fill their cell, Inside first decides whether a pixel belongs to the ground
 * or to what surrounds it. The scatter comes from hashes of coordinates, not from a random
 * generator, so the same key gives the same picture again. The one thing kept between calls is the
 * canopy pattern, built when it is first needed.
 */
#include "content/art/TileArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace content::art {

namespace {

// The ground patterns repeat after this many pixels. Row heights and patch sizes used below need
// to divide it evenly, or a seam shows where the pattern starts again.
constexpr int Period = TileSize * PatternCells;
constexpr int CanopyPeriod = TileSize * CanopyPatternCells;

// The remainder of a negative number is negative in C++, and pattern coordinates do go below zero.
// Adding the period before the second remainder turns -1 into Period - 1, so results stay in 0 to
// Period - 1 and can be divided into rows and columns.
int Wrap(int v) {
    return ((v % Period) + Period) % Period;
}

int WrapCanopy(int v) {
    return ((v % CanopyPeriod) + CanopyPeriod) % CanopyPeriod;
}

int Noise(int x, int y, std::uint32_t seed) {
    return Hash8(Wrap(x), Wrap(y), seed);
}

// Smooth value noise on a coarse grid, wrapping with the pattern: broad patches of colour.
float Patch(int x, int y, int cell, std::uint32_t seed) {
    // The number of lattice points round the pattern. Taking lattice indices modulo this makes the
    // last cell blend back into the first, which is what hides the seam.
    const int cells = Period / cell;
    const float fx = static_cast<float>(Wrap(x)) / static_cast<float>(cell);
    const float fy = static_cast<float>(Wrap(y)) / static_cast<float>(cell);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto at = [&](int i, int j) {
        return static_cast<float>(Hash8((i % cells), (j % cells), seed)) / 255.0f;
    };
    // Smoothstep flattens the blend at lattice points so the square cells do not show as creases.
    // With cell 20 and x 30, fx is 1.5, so x0 is 1, tx is 0.5 and sx is 0.25 * 2 = 0.5: halfway
    // between points 1 and 2.
    const float sx = tx * tx * (3.0f - 2.0f * tx), sy = ty * ty * (3.0f - 2.0f * ty);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

Ink GrassAt(int x, int y) {
    // Two sizes of patch are mixed, the broad one weighing more. The dither then moves both
    // thresholds outwards: at a Bayer value of 8 a pixel turns lighter above 0.72 and darker below
    // 0.24, so patches break up into dots at their rims.
    const float patch = Patch(x, y, 20, 3) * 0.7f + Patch(x, y, 10, 4) * 0.3f;
    int step = 2;
    const float dither = static_cast<float>(Bayer4(x, y)) / 16.0f;
    if (patch > 0.66f + dither * 0.12f) step = 3;
    if (patch < 0.30f - dither * 0.12f) step = 1;
    const int n = Noise(x, y, 1);
    if (n < 14) step = std::max(1, step - 1);
    // Blades: a light tip over a darker root, two pixels tall.
    if (Noise(x, y, 2) < 9) step = std::min(4, step + 1);
    // Pixels are computed alone and cannot draw on a neighbour, so the root asks whether the pixel
    // above is a tip. The seed and limit must match the tip's test, or roots and tips come apart.
    if (Noise(x, y - 1, 2) < 9) step = std::max(1, step - 1);
    return Palette::Grass[step];
}

Ink DirtAt(int x, int y) {
    // Lighter worn patches, dithered in so they have no hard rim.
    const float patch = Patch(x, y, 40, 5) + (static_cast<float>(Bayer4(x, y)) / 16.0f - 0.5f) * 0.3f;
    // The dither can carry a patch value over the limit or keep it under. A value of 0.6 becomes
    // about 0.73 at Bayer 15 and takes the lighter step, but 0.525 at Bayer 4 and stays at the
    // base.
    int step = patch > 0.68f ? 3 : 2;
    const int n = Noise(x, y, 6);
    if (n < 10) step = 1;
    if (n > 248) step = 4;
    // Pebbles: a light pixel with its shadow under it.
    if (Noise(x, y, 7) < 5) step = 4;
    // Tested last, so where two pebbles touch vertically the shadow of the upper one wins over the
    // light of the lower.
    if (Noise(x, y - 1, 7) < 5) step = 1;
    return Palette::Dirt[step];
}

Ink SandAt(int x, int y) {
    int step = 2;
    const int n = Noise(x, y, 8);
    if (n < 16) step = 3;
    if (n > 244) step = 1;
    // Wind ripples: lines nine pixels apart that climb one pixel for every six to the right, as x
    // / 6 grows while y must shrink to match. The noise test leaves out rather more than half of
    // the pixels, which breaks the lines into dashes.
    if ((Wrap(y) + Wrap(x) / 6) % 9 == 0 && Noise(x, y, 9) < 120) step = 3;
    return Palette::Sand[step];
}

// A stroke is found by looking back up to three pixels to the left for its start. A start at x
// colours x to x + 3, with the second pixel (k = 1) brightest; where strokes overlap, the start
// farthest to the left decides.
Ink WaterAt(int x, int y) {
    const float patch = Patch(x, y, 20, 10) + (static_cast<float>(Bayer4(x, y)) / 16.0f - 0.5f) * 0.12f;
    int step = patch < 0.33f ? 1 : 2;
    // Wavelets: short light strokes that lean with the current.
    for (int k = 0; k < 4; ++k)
        if (Noise(x - k, y, 11) < 4) step = k == 1 ? 4 : 3;
    return Palette::Water[step];
}

// Tree crowns seen from above, close together: clumps of three greens, big and small, laid round
// the wrapping pattern, with dark gaps between them.
const PixelCanvas& CanopyPattern() {
    // Built once, on the first call, and only read afterwards. Crowns are drawn on a canvas of
    // three by three periods and the middle period is cut out, so a crown that crosses one edge
    // comes back in at the opposite one.
    static const PixelCanvas pattern = [] {
        const int p = CanopyPeriod;
        PixelCanvas big(p * 3, p * 3);
        // This ink is also how JungleAt recognises a gap between crowns, so the two must change
        // together.
        big.FillRect(0, 0, big.Width(), big.Height(), Palette::Pine.Deep());
        const Ramp* ramps[] = {&Palette::Leaves, &Palette::Pine, &Palette::Bush, &Palette::Leaves};
        // The second hash argument selects the property: 0 and 1 place the crown, 2 gives a radius
        // from 5 to 13, 3 picks the ramp. Leaves stands twice in the list, so it gets two chances
        // in four. The nine copies of a crown are drawn before the next crown, which keeps the
        // overlaps the same at opposite edges.
        for (int i = 0; i < 120; ++i) {
            const float cx = static_cast<float>(Hash8(i, 0, 21) * p / 256 + Hash8(i, 5, 21) % 3);
            const float cy = static_cast<float>(Hash8(i, 1, 21) * p / 256 + Hash8(i, 6, 21) % 3);
            const float r = 5.0f + static_cast<float>(Hash8(i, 2, 21) % 9);
            const Ramp& ramp = *ramps[Hash8(i, 3, 21) % 4];
            for (int ox = 0; ox < 3; ++ox)
                for (int oy = 0; oy < 3; ++oy)
                    big.ShadeEllipse(cx + static_cast<float>(ox * p), cy + static_cast<float>(oy * p), r,
                                     r * 0.85f, ramp, r < 8.0f ? 0 : -1);
        }
        PixelCanvas tile(p, p);
        for (int y = 0; y < p; ++y)
            for (int x = 0; x < p; ++x) {
                Ink ink = big.Get(x + p, y + p);
                if (Hash8(x, y, 22) < 14) ink = Palette::Leaves.Dark();
                tile.Set(x, y, ink);
            }
        return tile;
    }();
    return pattern;
}

Ink CobbleAt(int x, int y) {
    // Rounded stones in offset rows, each of its own size and shade, some warmer, lit from the upper
    // left, in darker mortar.
    const int row = Wrap(y) / 8, ry = Wrap(y) % 8;
    // Odd rows move by half a stone, so upright joints do not line up. Wrapping after the shift
    // keeps the column number within the pattern.
    const int shifted = Wrap(x + (row & 1) * 5);
    const int column = shifted / 10, rx = shifted % 10;
    const int n = Hash8(column, row, 12);
    // Bits of one hash set the stone's look. With n = 5, the low bits give w = 9 and h = 6, (n >>
    // 2) % 3 is 1 so the stone is grey, and (n >> 4) & 3 is 0 so it is one step lighter. What is
    // left of the 10 by 8 cell is mortar, one or two pixels wide.
    const int w = 8 + (n & 1), h = 6 + ((n >> 1) & 1);
    const bool corner = (rx == 0 || rx == w - 1) && (ry == 0 || ry == h - 1);
    if (rx >= w || ry >= h || corner) return Palette::Cobble.Dark();
    const Ramp& stone = (n >> 2) % 3 == 0 ? Palette::WarmStone : Palette::Cobble;
    int step = 2;
    if (((n >> 4) & 3) == 0) step += 1;
    if (ry == 0 || rx == 0) step += 1;
    if (ry == h - 1 || rx == w - 1) step -= 1;
    if (Noise(x, y, 13) < 10) step -= 1;
    return stone[std::clamp(step, 0, 4)];
}

Ink FloorAt(int x, int y) {
    const int board = Wrap(y) / 5, by = Wrap(y) % 5;
    if (by == 4) return Palette::Planks.Deep();
    // The offset staggers the end joints from board to board. With an offset of 13 the joints fall
    // at x = 27 and 67, wherever those lie within the pattern.
    const int offset = Hash8(board, 0, 14) % 40;
    if ((Wrap(x) + offset) % 40 == 0) return Palette::Planks.Deep();
    int step = 2 + (Hash8((Wrap(x) + offset) / 40, board, 15) % 3 == 0 ? 1 : 0);
    if (by == 0) step = std::min(4, step + 1);
    if (Noise(x, y, 16) < 12) step = 1;
    return Palette::Planks[step];
}

Ink SnowAt(int x, int y) {
    // Even snow, faintly rippled by the wind, with a sparkle here and there and soft blue hollows.
    const float patch = Patch(x, y, 40, 40);
    int step = 3;
    // The brighter snow fades in by dithering: a patch of 0.76 gives a limit of 8, which lights
    // half of the sixteen Bayer values, while 0.55 or less lights none.
    if (patch > 0.55f && Bayer4(x, y) < static_cast<int>((patch - 0.55f) * 40.0f)) step = 4;
    if ((Wrap(y) + Wrap(x) / 5) % 11 == 0 && Noise(x, y, 41) < 110) step = 2;
    if (Noise(x, y, 42) > 252) step = 4;
    return Palette::Snow[step];
}

Ink RockAt(int x, int y) {
    // Rough boulders packed together: each of its own size and shade, rounded, lit from the upper
    // left, with dark clefts between them.
    const int course = Wrap(y) / 10, cy = Wrap(y) % 10;
    // Courses differ in both shift and slab width. Where the width does not divide the period, the
    // last slab is cut short at the wrap, but the pattern still repeats because the shifted x was
    // wrapped first.
    const int shifted = Wrap(x + Hash8(course, 0, 45) % 16);
    const int width = 13 + Hash8(course, 1, 45) % 7;
    const int slab = shifted / width, cx = shifted % width;
    const int n = Hash8(slab, course, 43);
    const int h = 8 + (n & 1);
    const bool corner = (cx < 2 || cx > width - 3) && (cy < 2 || cy > h - 2);
    if (cy >= h || cx == 0 || corner) return Palette::Cliff.Deep();
    const float shade = Patch(x, y, 10, 46);
    int step = 2 + (n % 3 == 0 ? 1 : 0) - (n % 5 == 0 ? 1 : 0);
    if (cy <= 1 || cx <= 1) step += 1;
    if (cy >= h - 2 || cx >= width - 2) step -= 1;
    if (shade > 0.7f && Bayer4(x, y) < 6) step += 1;
    if (Noise(x, y, 44) < 6) step -= 1;
    // The clamp is needed here: a light boulder (n = 3) with a lit edge and a bright patch reaches
    // step 5, and a dark one (n = 5) at a shaded edge with a noise hit falls to -1.
    return Palette::Cliff[std::clamp(step, 0, 4)];
}

Ink CaveFloorAt(int x, int y) {
    const float patch = Patch(x, y, 20, 45) + (static_cast<float>(Bayer4(x, y)) / 16.0f - 0.5f) * 0.2f;
    int step = patch > 0.6f ? 3 : 2;
    if (patch < 0.3f) step = 1;
    if (Noise(x, y, 46) < 6) step = 4;
    if (Noise(x, y - 1, 46) < 6) step = 0;
    return Palette::CaveStone[step];
}

Ink MudAt(int x, int y) {
    const float patch = Patch(x, y, 20, 47) + (static_cast<float>(Bayer4(x, y)) / 16.0f - 0.5f) * 0.25f;
    int step = patch > 0.65f ? 3 : 2;
    if (patch < 0.3f) step = 1;
    // Puddles catch the sky.
    if (Patch(x, y, 20, 48) > 0.82f) return Bayer4(x, y) < 4 ? Palette::Water.Base() : Palette::Water.Dark();
    return Palette::Mud[step];
}

// Jungle crowns: the canopy's clumps in broad palm greens, with bright fronds.
Ink JungleAt(int x, int y) {
    // Shifting the lookup keeps jungle clumps from standing in the same places as those of the
    // canopy. Only the gaps are taken from that pattern's colours; crown pixels get a palm ink
    // from a hash of their own.
    Ink ink = CanopyPattern().Get(WrapCanopy(x + 37), WrapCanopy(y + 11));
    if (ink == Palette::Pine.Deep()) return Palette::Palm.Deep();
    const int n = Hash8(WrapCanopy(x), WrapCanopy(y), 49);
    if (n < 30) return Palette::Palm.Dark();
    if (n > 236) return Palette::Palm.Shine();
    return Palette::Palm[1 + (n % 3)];
}

Ink MaterialAt(Ground ground, int x, int y) {
    switch (ground) {
    case Ground::Grass:
        return GrassAt(x, y);
    case Ground::Path:
        return DirtAt(x, y);
    case Ground::Sand:
        return SandAt(x, y);
    case Ground::Water:
        return WaterAt(x, y);
    case Ground::Canopy:
        return CanopyPattern().Get(WrapCanopy(x), WrapCanopy(y));
    case Ground::Cobble:
        return CobbleAt(x, y);
    case Ground::Floor:
        return FloorAt(x, y);
    case Ground::WallTop:
        return Palette::DarkWood[1 + (Noise(x, y, 17) < 40 ? 1 : 0)];
    case Ground::Snow:
        return SnowAt(x, y);
    case Ground::Rock:
        return RockAt(x, y);
    case Ground::CaveFloor:
        return CaveFloorAt(x, y);
    case Ground::Mud:
        return MudAt(x, y);
    case Ground::Jungle:
        return JungleAt(x, y);
    case Ground::WallFace:
        break;
    }
    // Reached by WallFace, which DrawTile handles before it asks for a material, and by values
    // outside the enum. The loud magenta makes such a tile easy to spot.
    return Ink::Hex(0xff00ff);
}

// How far a material's edge stands back from a side without a neighbour of its kind, and how much
// that edge wanders.
struct Edge {
    int depth;
    int wander;
};

Edge EdgeOf(Ground ground) {
    switch (ground) {
    case Ground::Path:
        return {1, 2};
    case Ground::Sand:
        return {1, 2};
    case Ground::Water:
        return {4, 2};
    case Ground::Canopy:
        return {1, 5};
    case Ground::Cobble:
        return {1, 1};
    case Ground::Mud:
        return {1, 3};
    case Ground::Jungle:
        return {1, 5};
    default:
        return {0, 0};
    }
}

// The edge's depth along a side, `t` pixels from its start: round scallops, two to a side, that
// meet at the tile's corners at the same depth, so the edges of neighbouring tiles join.
int DepthAt(const TileKey& key, int side, int t) {
    // The wander is extra depth at the ends of a scallop, so the material swells outwards in the
    // middle. For Canopy (1, 5) with amplitude 1, the middle lies at depth 1 and the ends at 1 + 3
    // = 4.
    const Edge e = EdgeOf(key.ground);
    if (e.wander == 0) return e.depth;
    const int scallop = t / 10;
    const float u = (static_cast<float>(t % 10) + 0.5f - 5.0f) / 5.0f;
    const float bump = std::sqrt(std::max(0.0f, 1.0f - u * u));
    const int n =
        Hash8(scallop + side * 2, (key.cellX & 3) * 4 + (key.cellY & 3), 31 + static_cast<int>(key.ground));
    const float amplitude = 0.55f + static_cast<float>(n % 4) * 0.15f;
    return e.depth + static_cast<int>(std::lround(static_cast<float>(e.wander) * (1.0f - amplitude * bump)));
}

// How far inside the material a pixel lies (negative: outside it), given the open sides.
int Inside(const TileKey& key, int x, int y) {
    // Starts at 99, meaning far from any edge, which remains the answer when all four sides are
    // joined. Otherwise the nearest open side decides: 0 is the edge pixel itself and below 0 is
    // outside.
    int inside = 99;
    const int open = ~key.joined & 15;
    int da[4] = {99, 99, 99, 99};
    if (open & North) da[0] = y - DepthAt(key, 0, x);
    if (open & East) da[1] = (TileSize - 1 - x) - DepthAt(key, 1, y);
    if (open & South) da[2] = (TileSize - 1 - y) - DepthAt(key, 2, x);
    if (open & West) da[3] = x - DepthAt(key, 3, y);
    for (int d : da)
        inside = std::min(inside, d);
    // Round the corners between two open sides.
    const int r = 4;
    // Relies on da being in the order north, east, south, west, so that i and i + 1 are sides that
    // meet. With r = 4, distances 1 and 1 give 9 + 9 = 18, more than 16, and are cut off; 1 and 2
    // give 13 and stay.
    for (int i = 0; i < 4; ++i) {
        const int a = da[i], b = da[(i + 1) % 4];
        if (a < r && b < r && a >= 0 && b >= 0) {
            const float dx = static_cast<float>(r - a), dy = static_cast<float>(r - b);
            if (dx * dx + dy * dy > static_cast<float>(r * r)) inside = std::min(inside, -1);
        }
    }
    return inside;
}

void DrawDetail(PixelCanvas& c, const TileKey& key) {
    // The full cell goes into the seed, not its place in the pattern, so details do not repeat
    // with the ground. The unsigned casts make negative cells and overflow wrap in a defined way.
    const std::uint32_t seed =
        static_cast<std::uint32_t>(key.cellX) * 73856093u ^ static_cast<std::uint32_t>(key.cellY) * 19349663u;
    const int x = 4 + Hash8(1, 2, seed) % 10, y = 5 + Hash8(3, 4, seed) % 9;
    switch (key.detail) {
    case GroundDetail::None:
        return;
    case GroundDetail::Flowers: {
        const Ink petals[] = {Palette::FurWhite.Shine(), Palette::Berry.Shine(), Palette::ClothYellow.Shine(),
                              Palette::ClothBlue.Shine()};
        const Ink petal = petals[Hash8(5, 6, seed) % 4];
        for (int i = 0; i < 3; ++i) {
            const int fx = x + (i == 1 ? 4 : (i == 2 ? 1 : 0)), fy = y + (i == 2 ? 4 : (i == 1 ? 1 : 0));
            c.Set(fx, fy + 1, Palette::Grass.Dark());
            c.Set(fx - 1, fy, petal);
            c.Set(fx + 1, fy, petal);
            c.Set(fx, fy - 1, petal);
            c.Set(fx, fy, Palette::ClothYellow.Light());
        }
        return;
    }
    case GroundDetail::Tuft:
        for (int i = 0; i < 4; ++i) {
            // Blades are 2, 4, 4 and 2 pixels tall, grown upwards from y + 3, with the brightest
            // ink on the top pixel.
            const int h = 2 + (i == 1 || i == 2 ? 2 : 0);
            for (int k = 0; k < h; ++k)
                c.Set(x + i, y + 3 - k, k == h - 1 ? Palette::Grass.Shine() : Palette::Grass.Light());
            c.Set(x + i, y + 4, Palette::Grass.Deep());
        }
        return;
    case GroundDetail::Pebbles:
        for (int i = 0; i < 3; ++i) {
            const int px = x + i * 3 - (i == 1 ? 1 : 0), py = y + (i == 1 ? 2 : 0);
            c.Set(px, py, Palette::Stone.Light());
            c.Set(px + 1, py, Palette::Stone.Base());
            c.Set(px, py + 1, Palette::Stone.Dark());
            c.Set(px + 1, py + 1, Palette::Stone.Deep());
        }
        return;
    case GroundDetail::Mushrooms:
        for (int i = 0; i < 2; ++i) {
            const int mx = x + i * 4, my = y + i;
            c.Set(mx, my + 2, Palette::FurWhite.Light());
            c.Set(mx, my + 3, Palette::FurWhite.Base());
            c.FillRect(mx - 1, my, 3, 2, Palette::ClothRed.Base());
            c.Set(mx - 1, my, Palette::ClothRed.Light());
            c.Set(mx, my, Palette::FurWhite.Shine());
        }
        return;
    }
}

// A wall seen square on: plaster over a wooden skirting; a face two cells tall has its upper part
// (joined below) with a moulding along the top, and its lower part (joined above) all the way down.
PixelCanvas WallFace(const TileKey& key) {
    PixelCanvas c(TileSize, TileSize);
    // For a wall face the joined bits tell which part this is: south set means the upper half,
    // north set the lower half of a tall wall, neither a wall one cell high. If both are set, the
    // upper half is drawn.
    const bool upper = (key.joined & South) != 0;
    const bool tall = (key.joined & North) != 0;
    const int skirting = tall ? 9 : 11;
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            // Counting x across the world carries skirting joints and plaster specks on from tile
            // to tile. The lower part reads its noise one tile further down, so its specks do not
            // copy those above.
            const int gx = key.cellX * TileSize + x;
            Ink ink = Palette::Plaster[2 + (Noise(gx, y + (upper ? 0 : TileSize), 18) < 24 ? -1 : 0)];
            if (upper) {
                if (y < 3)
                    ink = y == 2 ? Palette::Wood.Light() : Palette::DarkWood.Base();
                else if (y < 5)
                    ink = Palette::Plaster.Light();
            } else {
                if (!tall && y < 2) ink = Palette::Plaster.Dark();
                // The skirting tests run from general to particular and later ones overwrite
                // earlier ones: boards first, then the light top row, then the dark foot.
                if (y >= skirting)
                    ink = (Wrap(gx) % 5 == 4) ? Palette::Planks.Dark() : Palette::Planks.Base();
                if (y == skirting) ink = Palette::Planks.Light();
                if (y >= 18) ink = Palette::Planks.Deep();
            }
            c.Set(x, y, ink);
        }
    return c;
}

} // namespace

const char* GroundName(Ground ground) {
    switch (ground) {
    case Ground::Grass:
        return "Grass";
    case Ground::Path:
        return "Path";
    case Ground::Sand:
        return "Sand";
    case Ground::Water:
        return "Water";
    case Ground::Canopy:
        return "Canopy";
    case Ground::Cobble:
        return "Cobble";
    case Ground::Floor:
        return "Floor";
    case Ground::WallTop:
        return "WallTop";
    case Ground::WallFace:
        return "WallFace";
    case Ground::Snow:
        return "Snow";
    case Ground::Rock:
        return "Rock";
    case Ground::CaveFloor:
        return "CaveFloor";
    case Ground::Mud:
        return "Mud";
    case Ground::Jungle:
        return "Jungle";
    }
    return "Grass";
}

// Grounds listed here are drawn edge to edge and never ask Inside for a border. Any other ground
// takes its border from EdgeOf, apart from WallFace, which has its own drawing.
bool CoversCell(Ground ground) {
    return ground == Ground::Grass || ground == Ground::Floor || ground == Ground::WallTop ||
           ground == Ground::Snow || ground == Ground::Rock || ground == Ground::CaveFloor;
}

int PatternCellsOf(Ground ground) {
    return ground == Ground::Canopy || ground == Ground::Jungle ? CanopyPatternCells : PatternCells;
}

// Cells at the same place in the pattern share a name, with -1 counting as the last place.
// Whatever DrawTile takes from the cell must therefore repeat within that many cells or go into
// the name, as the detail's cell does, or two different pictures would get one name.
std::string TileName(const TileKey& key) {
    const int cells = PatternCellsOf(key.ground);
    const int mx = ((key.cellX % cells) + cells) % cells;
    const int my = ((key.cellY % cells) + cells) % cells;
    std::string name = std::string("Tile.") + GroundName(key.ground) + "." + std::to_string(key.joined & 15) +
                       "." + std::to_string(mx) + "_" + std::to_string(my);
    if (key.detail != GroundDetail::None) {
        // A detail's place depends on the cell itself.
        name += ".d" + std::to_string(static_cast<int>(key.detail)) + "." + std::to_string(key.cellX) + "_" +
                std::to_string(key.cellY);
    }
    return name;
}

PixelCanvas DrawTile(const TileKey& key) {
    if (key.ground == Ground::WallFace) return WallFace(key);
    PixelCanvas c(TileSize, TileSize);
    // Pattern space: x to the right, y down; cells count up the world, so they go up the pattern.
    const int ox = key.cellX * TileSize, oy = -key.cellY * TileSize;
    const bool overGrass = !CoversCell(key.ground);
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            const int px = ox + x, py = oy + y;
            if (!overGrass) {
                Ink ink = MaterialAt(key.ground, px, py);
                if (key.ground == Ground::Rock) {
                    // A cliff shows its dark face to the south and a worn rim elsewhere.
                    const int open = ~key.joined & 15;
                    // South is tested first, so at the bottom corners the dark face wins over the
                    // pale rim. Above its last two rows the face alternates two dark inks in
                    // stripes three pixels wide.
                    if ((open & South) && y >= TileSize - 5)
                        ink = y >= TileSize - 2 ? Palette::Cliff.Deep() : Palette::Cliff[(x / 3) % 2];
                    else if (((open & North) && y < 2) || ((open & West) && x < 2) ||
                             ((open & East) && x >= TileSize - 2))
                        ink = Palette::Cliff.Shine();
                }
                if (key.ground == Ground::WallTop) {
                    // A light lip where the wall top meets the room.
                    const int open = ~key.joined & 15;
                    if (((open & South) && y >= TileSize - 2) || ((open & North) && y < 2) ||
                        ((open & West) && x < 2) || ((open & East) && x >= TileSize - 2))
                        ink = Palette::Wood.Light();
                }
                c.Set(x, y, ink);
                continue;
            }
            const int inside = Inside(key, x, y);
            Ink ink;
            // The beach is part of the water tile: 0 is the light waterline, above 0 open water,
            // -1 a dark line of sand and below that plain sand.
            if (key.ground == Ground::Water) {
                // The shore is always sand, whatever lies beyond it.
                if (inside >= 0)
                    ink = inside == 0 ? Palette::Water.Light() : WaterAt(px, py);
                else
                    ink = inside == -1 ? Palette::Sand.Dark() : SandAt(px, py);
            } else if (inside >= 0) {
                ink = MaterialAt(key.ground, px, py);
                if (inside == 0) {
                    switch (key.ground) {
                    case Ground::Path:
                        ink = Palette::Dirt.Dark();
                        break;
                    case Ground::Sand:
                        ink = Palette::Sand.Dark();
                        break;
                    case Ground::Canopy:
                        ink = Palette::Leaves.Deep();
                        break;
                    case Ground::Jungle:
                        ink = Palette::Palm.Deep();
                        break;
                    case Ground::Mud:
                        ink = Palette::Mud.Dark();
                        break;
                    case Ground::Cobble:
                        ink = Palette::Cobble.Deep();
                        break;
                    default:
                        break;
                    }
                }
            } else {
                ink = GrassAt(px, py);
                // Trees shade the grass at their feet; a path's verge grows a little lighter.
                if (key.ground == Ground::Canopy || key.ground == Ground::Jungle)
                    ink = inside >= -2 ? Palette::Grass.Deep()
                                       : (Bayer4(x, y) < 10 ? Palette::Grass.Dark() : GrassAt(px, py));
                if (key.ground == Ground::Path && inside == -1 && Noise(px, py, 19) < 90)
                    ink = Palette::Grass.Light();
            }
            c.Set(x, y, ink);
        }
    // For grass the joined bits mean something else: they mark sides with a tall neighbour, not
    // sides with more grass.
    if (key.ground == Ground::Grass) {
        // Shade cast by tall neighbours (tree crowns, walls) onto the grass.
        const int shade = key.joined;
        for (int y = 0; y < TileSize; ++y)
            for (int x = 0; x < TileSize; ++x) {
                int depth = 0;
                if ((shade & North) && y < 3) depth = std::max(depth, 3 - y);
                if ((shade & West) && x < 3) depth = std::max(depth, 3 - x);
                if ((shade & East) && x >= TileSize - 3) depth = std::max(depth, x - (TileSize - 4));
                if (depth == 0) continue;
                // Shade thins out away from the neighbour: depths 3, 2 and 1 pass 12, 8 and 4 of
                // the sixteen Bayer values. South casts nothing.
                if (depth * 4 > Bayer4(x, y))
                    c.Set(x, y, depth >= 3 ? Palette::Grass.Deep() : Palette::Grass.Dark());
            }
        // Drawn after the shade, so flowers and tufts keep their full colours.
        DrawDetail(c, key);
    }
    return c;
}

} // namespace content::art
