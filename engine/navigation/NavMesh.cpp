/*
 * Bakes walkable outlines, less obstacles and the agent radius, into a tiled Detour mesh and
 * answers nearest-point and path queries on it. Bake triangulates the outlines into a Bakery,
 * settles cell size and tile grid, and has Detour::PutTile build each tile through Recast.
 * ReplaceObstacles reuses that Bakery to rebuild only the tiles near a change. Queries first snap
 * their points to the mesh with Detour::Nearest. The `detour` and `bakery` members are set
 * together at the end of a bake and dropped together by Clear, so a bake that stops early leaves
 * an empty mesh.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/core/Log.h"
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Recast works in 3D with y up: the plane's (x, y) is Recast's (x, z), on the floor y = 0.
constexpr float kCellHeight = 0.1f;
constexpr float kFloorBelow = 1.0f; // the heightfield's floor, under the walkable plane
// Also the half height of the search box in Nearest.
constexpr float kCeiling = 1.0f;
constexpr int kWalkableHeightCells = 3; // Recast's least; there is nothing above the plane anyway
constexpr float kMinCellSize = 0.01f;
// The starting size only: at a cell size of 0.1 a tile is 12.8 units wide, and Bake doubles the
// count when there would be too many tiles.
constexpr int kTileCells = 128;    // cells along a tile's side
constexpr int kMaxTiles = 1 << 12; // Detour's 32-bit references hold tile, polygon and salt bits
constexpr int kMinRegionCells = 4; // smaller islands are dropped
// Regions below this many cells are joined to a neighbour where possible.
constexpr int kMergeRegionCells = 20;
// How far, in cells, the mesh border may stray from the cells it outlines: paths run along it, so
// it is kept tight to hold the agents' clearance.
constexpr float kContourError = 0.5f;
// BuildTile sets this flag on walkable polygons and the query filter asks for it; a polygon
// without it is invisible to queries.
constexpr unsigned short kWalkFlag = 1;
// A search that runs out of nodes stops at the best polygon reached so far, which CalculatePath
// reports as a partial path.
constexpr int kMaxQueryNodes = 4096;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 512;

// Writes three floats: (3, 5) becomes (3, 0, 5).
void ToDetour(Vector2 p, float* out) {
    out[0] = p.x;
    out[1] = 0.0f;
    out[2] = p.y;
}

Vector2 FromDetour(const float* p) {
    return {p[0], p[2]};
}

// Recast's log lines go to ours; its timers are not used.
class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    // Progress messages are dropped. The length is clamped because a negative one would turn into
    // a huge size_t.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        std::string text = "Navigation mesh bake: " + std::string(msg, static_cast<size_t>(std::max(0, len)));
        if (category == RC_LOG_ERROR)
            Log::Error(text);
        else if (category == RC_LOG_WARNING)
            Log::Warning(text);
    }
};

// Recast objects come from Recast's own allocator and must go back through its free functions, not
// delete. With these deleters each early return in BuildTile releases what was allocated so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};

} // namespace

// What tiles are baked from, in Recast space.
struct NavMesh::Bakery {
    // One obstacle outline with its bounding box, which lets a tile skip obstacles that are out of
    // its reach.
    struct Cut {
        std::vector<float> verts;
        float min[2] = {0, 0}, max[2] = {0, 0}; // x, z
    };
    // Runs parallel to triangleBounds: triangle i starts at float i * 9 here and at i * 4 there,
    // so both must be appended to together.
    std::vector<float> triangles;      // 9 floats each, wound to face up
    std::vector<float> triangleBounds; // min x, min z, max x, max z each
    std::vector<Cut> cuts;
    // The corner of tile (0, 0), without its border.
    float origin[3] = {0, 0, 0};
    float cellSize = 0.1f;
    int radiusCells = 0;
    int borderCells = 3;
    int tileCells = kTileCells;
    int tilesX = 0;
    int tilesY = 0;

    float TileSize() const { return static_cast<float>(tileCells) * cellSize; }

    // Replaces the whole set of cuts. `bad` is only added to, so the caller starts it at zero.
    // Each outline is taken as a copy, because the list is const and Clean is given an outline it
    // may change.
    void SetCuts(const std::vector<NavOutline>& obstacles, int& bad) {
        cuts.clear();
        for (NavOutline outline : obstacles) {
            if (!NavMeshShapes::Clean(outline)) {
                ++bad;
                continue;
            }
            Cut cut;
            // An inside-out box, so the first point sets all four sides.
            cut.min[0] = cut.min[1] = std::numeric_limits<float>::max();
            cut.max[0] = cut.max[1] = -std::numeric_limits<float>::max();
            for (Vector2 p : outline) {
                float v[3];
                ToDetour(p, v);
                cut.verts.insert(cut.verts.end(), v, v + 3);
                cut.min[0] = std::min(cut.min[0], p.x);
                cut.min[1] = std::min(cut.min[1], p.y);
                cut.max[0] = std::max(cut.max[0], p.x);
                cut.max[1] = std::max(cut.max[1], p.y);
            }
            cuts.push_back(std::move(cut));
        }
    }

    // The tile's polygons as Detour data, or none when nothing is walkable in it.
    bool BuildTile(rcContext& ctx, int tx, int ty, float agentRadius, unsigned char*& data,
                   int& dataSize) const {
        const float size = TileSize();
        const float pad = static_cast<float>(borderCells) * cellSize;
        // Baked with a border, so that the erosion and the regions see the neighbours' cells.
        float lo[3] = {origin[0] + static_cast<float>(tx) * size - pad, -kFloorBelow,
                       origin[2] + static_cast<float>(ty) * size - pad};
        // With a cell size of 0.1, 128 cells and a border of 3, tile 1 of a grid starting at 0
        // spans 12.5 to 25.9 instead of 12.8 to 25.6.
        float hi[3] = {lo[0] + size + 2 * pad, kCeiling, lo[2] + size + 2 * pad};
        // The boxes passed in hold x and z at 0 and 1, while lo and hi hold x, y and z, hence the
        // index 2. Boxes that merely touch count as overlapping.
        auto overlaps = [&lo, &hi](const float* min, const float* max) {
            return min[0] <= hi[0] && max[0] >= lo[0] && min[1] <= hi[2] && max[1] >= lo[2];
        };

        std::vector<float> local;
        for (size_t i = 0; i < triangleBounds.size() / 4; ++i)
            if (overlaps(&triangleBounds[i * 4], &triangleBounds[i * 4 + 2]))
                local.insert(local.end(), triangles.begin() + static_cast<std::ptrdiff_t>(i * 9),
                             triangles.begin() + static_cast<std::ptrdiff_t>(i * 9 + 9));
        // A tile without floor gives false just as a failure does; in both cases the caller leaves
        // the place empty.
        if (local.empty()) return false;
        const int cells = tileCells + 2 * borderCells;
        std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&ctx, *solid, cells, cells, lo, hi, cellSize, kCellHeight))
            return false;
        const int count = static_cast<int>(local.size() / 9);
        // The floor is flat and faces up, so all triangles start as walkable without a slope test.
        std::vector<unsigned char> areas(static_cast<size_t>(count), RC_WALKABLE_AREA);
        if (!rcRasterizeTriangles(&ctx, local.data(), areas.data(), count, *solid, 1)) return false;

        std::unique_ptr<rcCompactHeightfield, CompactDeleter> open(rcAllocCompactHeightfield());
        if (!open || !rcBuildCompactHeightfield(&ctx, kWalkableHeightCells, 1, *solid, *open)) return false;
        // The compact copy holds what the later steps need, so the larger structure is released
        // early.
        solid.reset();
        // Obstacles are cut before the erosion, so that agents keep their radius from them too.
        // Recast's inside test is even-odd, so concave outlines are cut whole.
        for (const Cut& cut : cuts)
            if (overlaps(cut.min, cut.max))
                rcMarkConvexPolyArea(&ctx, cut.verts.data(), static_cast<int>(cut.verts.size() / 3),
                                     -kFloorBelow, kCeiling, RC_NULL_AREA, *open);
        if (radiusCells > 0 && !rcErodeWalkableArea(&ctx, radiusCells, *open)) return false;
        // The order is fixed: the regions grow from the distance field, and the contours trace the
        // regions.
        if (!rcBuildDistanceField(&ctx, *open)) return false;
        if (!rcBuildRegions(&ctx, *open, borderCells, kMinRegionCells, kMergeRegionCells)) return false;

        std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
        // Splits long wall edges at 12 world units. Recast wants that in cells, so a cell size of
        // 0.5 gives 24.
        if (!contours ||
            !rcBuildContours(&ctx, *open, kContourError, static_cast<int>(12.0f / cellSize), *contours))
            return false;
        std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
        if (!polys || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *polys)) return false;
        // Obstacles or erosion may have taken everything. That is a normal empty tile, and leaving
        // here keeps Detour from refusing it and logging an error below.
        if (polys->npolys == 0) return false;
        for (int i = 0; i < polys->npolys; ++i)
            polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

        // Zeroed, so the fields not set below, such as the detail mesh and off-mesh links, count
        // as absent.
        dtNavMeshCreateParams params{};
        params.verts = polys->verts;
        params.vertCount = polys->nverts;
        params.polys = polys->polys;
        params.polyAreas = polys->areas;
        params.polyFlags = polys->flags;
        params.polyCount = polys->npolys;
        params.nvp = polys->nvp;
        // Detour takes these three in world units, not in cells: 3 cells of 0.1 give 0.3.
        params.walkableHeight = kWalkableHeightCells * kCellHeight;
        params.walkableRadius = agentRadius;
        params.walkableClimb = kCellHeight;
        params.tileX = tx;
        params.tileY = ty;
        params.tileLayer = 0;
        // Recast has already taken the border off these bounds, so neighbouring tiles meet edge to
        // edge.
        rcVcopy(params.bmin, polys->bmin);
        rcVcopy(params.bmax, polys->bmax);
        params.cs = cellSize;
        params.ch = kCellHeight;
        params.buildBvTree = true;
        // Detour copies the polygons into one new buffer, so the Recast objects may go when this
        // returns. On success the buffer belongs to the caller, who hands it to a mesh or frees it
        // with dtFree.
        if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
            Log::Error("NavMesh: Detour refused a baked tile (" + std::to_string(polys->npolys) +
                       " polygons, " + std::to_string(polys->nverts) + " corners).");
            return false;
        }
        return true;
    }
};

// Owns the mesh and its query object, which is why copying is disabled.
struct NavMesh::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    int polygonCount = 0;

    // The count is cached, so this has to run again after tiles are replaced. Slots without a
    // header hold no tile.
    void CountPolygons() {
        polygonCount = 0;
        for (int t = 0; t < mesh->getMaxTiles(); ++t)
            if (const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh)->getTile(t);
                tile && tile->header)
                polygonCount += tile->header->polyCount;
    }
    // Bakes tile (tx, ty) in place of the one there.
    bool PutTile(const Bakery& bakery, rcContext& ctx, int tx, int ty, float agentRadius) {
        // The old tile goes first because Detour refuses a second one at the same place. If
        // nothing is walkable there any more, the place stays empty.
        if (dtTileRef old = mesh->getTileRefAt(tx, ty, 0)) mesh->removeTile(old, nullptr, nullptr);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (!bakery.BuildTile(ctx, tx, ty, agentRadius, data, dataSize)) return false;
        // The mesh owns the data only once the tile is added.
        if (dtStatusFailed(mesh->addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return false;
        }
        return true;
    }

    Detour() {
        filter.setIncludeFlags(kWalkFlag);
        filter.setExcludeFlags(0);
    }
    // The query refers to the mesh and is freed before it. Both functions accept null, which
    // matters when an allocation in Bake fails.
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;

    // Finds the closest mesh point within maxDistance. With a limit of 1, a point offset by (0.9,
    // 0.9) lies in the search box but is about 1.27 away and is turned down. The outputs may have
    // been written even when the result is false.
    bool Nearest(Vector2 point, float maxDistance, dtPolyRef& ref, Vector2& nearest) const {
        // Written as a negated comparison so that a NaN distance is refused together with negative
        // ones.
        if (!(maxDistance >= 0.0f) || !std::isfinite(point.x) || !std::isfinite(point.y)) return false;
        float centre[3], extents[3] = {maxDistance, kCeiling, maxDistance}, found[3];
        ToDetour(point, centre);
        ref = 0;
        // Detour reports success with a zero reference when the box holds no polygon, so both are
        // tested.
        if (dtStatusFailed(query->findNearestPoly(centre, extents, &filter, &ref, found)) || !ref)
            return false;
        nearest = FromDetour(found);
        // The search box reaches further than the distance along its diagonals.
        return Vector2::Distance(point, nearest) <= maxDistance + 1e-4f;
    }
};

// Lists the corners counter-clockwise, starting from min as the lower left.
void NavMeshSources::AddWalkableRectangle(Vector2 min, Vector2 max) {
    walkable.push_back({{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}});
}

void NavMeshSources::AddObstacleRectangle(Vector2 min, Vector2 max) {
    obstacles.push_back({{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}});
}

// Bakery and Detour become complete types only in this source, so the code that destroys them has
// to be generated here.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Clear() {
    detour.reset();
    bakery.reset();
}

// Can be true while `detour` exists: a bake whose floor is wholly covered keeps its tile grid
// without polygons.
bool NavMesh::IsEmpty() const {
    return !detour || detour->polygonCount == 0;
}

int NavMesh::PolygonCount() const {
    return detour ? detour->polygonCount : 0;
}

// Counts the tiles that hold polygons, which can be fewer than the places in the grid.
int NavMesh::TileCount() const {
    if (!detour) return 0;
    int count = 0;
    const dtNavMesh& mesh = *detour->mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t)
        if (const dtMeshTile* tile = mesh.getTile(t); tile && tile->header) ++count;
    return count;
}

bool NavMesh::Bake(const NavMeshSources& sources, const NavMeshBuildSettings& wanted) {
    // The old mesh is dropped before anything can fail, so a false result never leaves stale
    // polygons behind.
    Clear();
    settings = wanted;
    // The negated form also catches NaN, which would pass a plain `<` test; the two checks below
    // use it for the same reason.
    if (!(settings.cellSize >= kMinCellSize)) {
        Log::Warning("NavMesh: a cell size of " + std::to_string(settings.cellSize) + " is too fine; " +
                     std::to_string(kMinCellSize) + " is used.");
        settings.cellSize = kMinCellSize;
    }
    if (!(settings.agentRadius >= 0.0f)) settings.agentRadius = 0.0f;
    if (!(settings.sampleDistance >= 0.0f)) settings.sampleDistance = 0.0f;
    // Allows at least one full tile, 128 * 128 = 16384 cells.
    if (settings.maxCells < kTileCells * kTileCells) settings.maxCells = kTileCells * kTileCells;

    auto baking = std::make_unique<Bakery>();
    Bakery& b = *baking;
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    int badOutlines = 0;
    for (const NavOutline& outline : sources.walkable) {
        std::vector<std::array<Vector2, 3>> pieces;
        // Pieces found before a failure are still used, so a bad outline can be walkable in part.
        if (!NavMeshShapes::Triangulate(outline, pieces)) ++badOutlines;
        for (const auto& t : pieces) {
            Vector2 tlo = t[0], thi = t[0];
            // Recast's floor faces +y; seen from there the plane's counter-clockwise turns clockwise.
            for (Vector2 p : {t[0], t[2], t[1]}) {
                float v[3];
                ToDetour(p, v);
                b.triangles.insert(b.triangles.end(), v, v + 3);
                tlo = {std::min(tlo.x, p.x), std::min(tlo.y, p.y)};
                thi = {std::max(thi.x, p.x), std::max(thi.y, p.y)};
            }
            b.triangleBounds.insert(b.triangleBounds.end(), {tlo.x, tlo.y, thi.x, thi.y});
            lo = {std::min(lo.x, tlo.x), std::min(lo.y, tlo.y)};
            hi = {std::max(hi.x, thi.x), std::max(hi.y, thi.y)};
        }
    }
    if (badOutlines > 0)
        Log::Warning(
            "NavMesh: " + std::to_string(badOutlines) +
            " walkable outline(s) have no area, cross themselves or hold a point that is not a number; "
            "they are walkable only in part or not at all.");
    int badObstacles = 0;
    b.SetCuts(sources.obstacles, badObstacles);
    if (badObstacles > 0)
        Log::Warning(
            "NavMesh: " + std::to_string(badObstacles) +
            " obstacle outline(s) have no area or hold a point that is not a number; they cut nothing.");
    // The mesh stays cleared, and without any walkable outline this returns without a message.
    if (b.triangles.empty()) return false;

    // Counts the cells of the whole bounding box, gaps included, in double because the number can
    // exceed an int.
    const double cells =
        static_cast<double>(hi.x - lo.x) * (hi.y - lo.y) / (settings.cellSize * settings.cellSize);
    if (cells > settings.maxCells) {
        // The cell count falls with the square of the cell size. At four times the limit, 0.1
        // becomes 0.1 * 2 * 1.01 = 0.202, which gives about 98% of the limit; the extra 1% absorbs
        // rounding.
        float coarser = settings.cellSize * static_cast<float>(std::sqrt(cells / settings.maxCells)) * 1.01f;
        Log::Warning("NavMesh: the walkable area is too large for a cell size of " +
                     std::to_string(settings.cellSize) + "; it is baked with " + std::to_string(coarser) +
                     ".");
        settings.cellSize = coarser;
    }
    b.cellSize = settings.cellSize;
    // Rounds up so that agents keep at least their radius: 0.45 at a cell size of 0.1 is 4.5 cells
    // and becomes 5. The small subtraction keeps a quotient such as 5.00001, off only by rounding,
    // from becoming 6.
    b.radiusCells = std::min(static_cast<int>(std::ceil(settings.agentRadius / b.cellSize - 1e-4f)), 250);
    b.borderCells = b.radiusCells + 3;
    // Leaves two empty cells around the outermost floor; the tile counts below include it on both
    // sides.
    const float margin = b.cellSize * 2.0f;
    b.origin[0] = lo.x - margin;
    b.origin[1] = -kFloorBelow;
    b.origin[2] = lo.y - margin;
    // Larger tiles mean fewer of them: a grid of 100 by 100 exceeds 4096, so tiles grow to 256
    // cells and the grid becomes 50 by 50.
    for (;;) {
        b.tilesX = static_cast<int>(std::ceil((hi.x - lo.x + 2 * margin) / b.TileSize()));
        b.tilesY = static_cast<int>(std::ceil((hi.y - lo.y + 2 * margin) / b.TileSize()));
        if (b.tilesX * b.tilesY <= kMaxTiles) break;
        b.tileCells *= 2;
    }

    auto baked = std::make_unique<Detour>();
    baked->mesh = dtAllocNavMesh();
    baked->query = dtAllocNavMeshQuery();
    dtNavMeshParams params{};
    rcVcopy(params.orig, b.origin);
    params.tileWidth = params.tileHeight = b.TileSize();
    params.maxTiles = b.tilesX * b.tilesY;
    // Finds the bits needed to number the tiles. Detour keeps at least 10 of the 32 reference bits
    // for the salt, so tile and polygon share 22: 2500 tiles need 12 bits, which leaves 10, or
    // 1024 polygons per tile. A single tile is held at 16 bits.
    int tileBits = 0;
    while ((1 << tileBits) < params.maxTiles)
        ++tileBits;
    params.maxPolys = 1 << std::min(22 - tileBits, 16);
    if (!baked->mesh || !baked->query || dtStatusFailed(baked->mesh->init(&params)) ||
        dtStatusFailed(baked->query->init(baked->mesh, kMaxQueryNodes))) {
        Log::Error("NavMesh: the navigation mesh could not be set up.");
        return false;
    }
    BuildContext ctx;
    for (int ty = 0; ty < b.tilesY; ++ty)
        for (int tx = 0; tx < b.tilesX; ++tx) {
            // The result is ignored because false is also the normal answer for a tile without
            // floor. tileBakes counts those attempts too.
            baked->PutTile(b, ctx, tx, ty, settings.agentRadius);
            ++tileBakes;
        }
    baked->CountPolygons();
    // Kept even when no polygon is left and false is returned, so that ReplaceObstacles can open
    // the floor again later.
    detour = std::move(baked);
    bakery = std::move(baking);
    if (detour->polygonCount == 0) {
        Log::Warning(
            "NavMesh: nothing is left to walk on once obstacles and the agent radius are taken off.");
        return false;
    }
    return true;
}

// `obstacles` is the complete new list, not a change to the old one. The box from min to max has
// to cover both the old and the new place of whatever changed, since tiles outside its reach keep
// their former cuts.
void NavMesh::ReplaceObstacles(const std::vector<NavOutline>& obstacles, Vector2 min, Vector2 max) {
    if (!detour || !bakery) return;
    Bakery& b = *bakery;
    int bad = 0;
    b.SetCuts(obstacles, bad);
    if (bad > 0)
        Log::Warning(
            "NavMesh: " + std::to_string(bad) +
            " obstacle outline(s) have no area or hold a point that is not a number; they cut nothing.");
    // A tile sees obstacles as far as its border reaches.
    const float pad = static_cast<float>(b.borderCells) * b.cellSize;
    const float size = b.TileSize();
    // Clamped to the grid, so a box wholly outside still rebakes the nearest edge tiles.
    auto tileOf = [size](float v, float origin, int count) {
        return std::clamp(static_cast<int>(std::floor((v - origin) / size)), 0, count - 1);
    };
    // With tiles of 12.8 from 0 and a border of 0.8, a change starting at 13 lies in tile 1 but
    // reaches back to 12.2, so tile 0 is rebaked as well.
    const int x0 = tileOf(min.x - pad, b.origin[0], b.tilesX),
              x1 = tileOf(max.x + pad, b.origin[0], b.tilesX);
    // The plane's y is Recast's z, hence origin[2].
    const int y0 = tileOf(min.y - pad, b.origin[2], b.tilesY),
              y1 = tileOf(max.y + pad, b.origin[2], b.tilesY);
    BuildContext ctx;
    for (int ty = y0; ty <= y1; ++ty)
        for (int tx = x0; tx <= x1; ++tx) {
            detour->PutTile(b, ctx, tx, ty, settings.agentRadius);
            ++tileBakes;
        }
    detour->CountPolygons();
}

std::vector<NavOutline> NavMesh::Polygons() const {
    std::vector<NavOutline> out;
    if (!detour) return out;
    const dtNavMesh& mesh = *detour->mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            NavOutline outline;
            // A polygon stores indices into its tile's vertex list, which has three floats per
            // vertex.
            for (int v = 0; v < poly.vertCount; ++v)
                outline.push_back(FromDetour(&tile->verts[poly.verts[v] * 3]));
            out.push_back(std::move(outline));
        }
    }
    return out;
}

bool NavMesh::SamplePosition(Vector2 point, float maxDistance, NavMeshHit& hit) const {
    // Reset first, so a miss leaves a default hit instead of an earlier result.
    hit = {};
    dtPolyRef ref = 0;
    Vector2 nearest;
    if (!detour || !detour->Nearest(point, maxDistance, ref, nearest)) return false;
    hit.position = {nearest.x, nearest.y, 0.0f};
    hit.distance = Vector2::Distance(point, nearest);
    hit.hit = true;
    return true;
}

// Accepts points about a thousandth of a unit off the mesh, to allow for rounding. The mesh is
// already shrunk by the agent radius, so floor close to a wall is not contained.
bool NavMesh::Contains(Vector2 point) const {
    NavMeshHit hit;
    return SamplePosition(point, 1e-3f, hit);
}

// Returns true for a partial path as well, so callers who need to arrive must look at path.status.
bool NavMesh::CalculatePath(Vector2 from, Vector2 to, NavMeshPath& path) const {
    path.ClearCorners();
    if (!detour) return false;
    const Detour& d = *detour;
    dtPolyRef startRef = 0, endRef = 0;
    Vector2 start, end;
    // Both ends are snapped to the mesh, so the path starts at the snapped point rather than at
    // `from`. An end further than sampleDistance from the mesh means no path.
    if (!d.Nearest(from, settings.sampleDistance, startRef, start)) return false;
    if (!d.Nearest(to, settings.sampleDistance, endRef, end)) return false;

    float startPos[3], endPos[3];
    ToDetour(start, startPos);
    ToDetour(end, endPos);
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int polyCount = 0;
    dtStatus status = d.query->findPath(startRef, endRef, startPos, endPos, &d.filter, polys.data(),
                                        &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // Partial when the target lies on a separate island, or when the corridor was cut off at
    // kMaxPathPolys and so does not end in the target's polygon.
    bool partial =
        dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[static_cast<size_t>(polyCount - 1)] != endRef;
    if (partial) {
        // Ends where the reachable part of the mesh comes nearest to the asked point.
        float closest[3];
        if (dtStatusFailed(d.query->closestPointOnPoly(polys[static_cast<size_t>(polyCount - 1)], endPos,
                                                       closest, nullptr)))
            return false;
        dtVcopy(endPos, closest);
    }

    std::vector<float> corners(kMaxCorners * 3);
    int cornerCount = 0;
    // Pulls the polygon corridor tight into corner points, beginning with the start. The two null
    // arguments decline the flags and polygon references of the corners.
    if (dtStatusFailed(d.query->findStraightPath(startPos, endPos, polys.data(), polyCount, corners.data(),
                                                 nullptr, nullptr, &cornerCount, kMaxCorners)) ||
        cornerCount == 0)
        return false;
    path.corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        Vector2 p = FromDetour(&corners[static_cast<size_t>(i) * 3]);
        path.corners.push_back({p.x, p.y, 0.0f});
    }
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

} // namespace engine
