#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshShapes.h"
#include <limits>
#include <memory>
#include <vector>

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.25f;   // the walkable area keeps this far from its borders and obstacles
    float cellSize = 0.15f;      // bake resolution, world units
    float sampleDistance = 2.0f; // how far off the mesh a point is still taken onto it
    int maxCells = 8 << 20;      // a larger area is baked with coarser cells
};

// What a mesh is baked from: world outlines on the XY plane, of either winding.
struct NavMeshSources {
    std::vector<NavOutline> walkable;
    std::vector<NavOutline> obstacles; // cut out of the walkable area

    void AddWalkableRectangle(Vector2 min, Vector2 max);
    void AddObstacleRectangle(Vector2 min, Vector2 max);
};

struct NavMeshHit {
    Vector3 position;
    float distance = std::numeric_limits<float>::infinity();
    bool hit = false;
};

// A walkable area on the XY plane baked with Recast, answering queries with Detour. Overlapping
// walkable outlines merge; obstacles are cut out; the area then shrinks by the agent radius, so
// paths keep that clearance. Z plays no part: points are read and given on the plane. The mesh is
// baked in square tiles, so a change of obstacles bakes again only the tiles it touches.
class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces what was baked. An area with nothing walkable left bakes an empty mesh (with a
    // warning when there were walkable outlines), on which every query fails.
    bool Bake(const NavMeshSources& sources, const NavMeshBuildSettings& settings = {});
    // New obstacles for the walkable area baked last; only the tiles near the area between `min`
    // and `max` (where obstacles came, went or moved) are baked again.
    void ReplaceObstacles(const std::vector<NavOutline>& obstacles, Vector2 min, Vector2 max);
    void Clear();

    bool IsEmpty() const;
    int PolygonCount() const;
    int TileCount() const;
    // Tiles baked so far, whole bakes included.
    int TileBakeCount() const { return tileBakes; }
    const NavMeshBuildSettings& Settings() const { return settings; }
    // The mesh polygons' outlines, for drawing and checks.
    std::vector<NavOutline> Polygons() const;

    // The mesh point nearest to `point` within maxDistance.
    bool SamplePosition(Vector2 point, float maxDistance, NavMeshHit& hit) const;
    bool Contains(Vector2 point) const;
    // A straight path between the mesh points nearest to both ends, each taken within the
    // sample distance. Partial when `to` cannot be reached: it then ends at the reachable point
    // nearest to it. False, with an invalid path, when either end is too far off the mesh.
    bool CalculatePath(Vector2 from, Vector2 to, NavMeshPath& path) const;

private:
    struct Detour;
    struct Bakery;
    std::unique_ptr<Detour> detour;
    std::unique_ptr<Bakery> bakery; // what the tiles are baked from, kept for partial bakes
    NavMeshBuildSettings settings;
    int tileBakes = 0;
};

} // namespace engine
