#pragma once
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/Vector2.h"
#include "engine/navigation/NavMesh.h"
#include <memory>
#include <vector>

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class Scene;

// Keeps one navigation mesh per scene that has walkable surfaces, baked again when its surfaces or
// obstacles change, and steps the agents once per frame after the frame calls and routines.
// Bakes are lazy: a change only marks its scene, and the next query or step bakes it, so a scene
// whose builder adds many surfaces is baked once. Nothing is baked while a scene is being built.
class NavigationSystem final : public System {
public:
    using System::System;
    ~NavigationSystem() override;

    int Order() const override { return -50; } // before animation and the camera rig read the walk
    void OnFrame() override;

    // The scene's mesh, baking first when something changed; none when it has nothing to walk on.
    NavMesh* MeshOf(const Scene& scene);
    // Over every mesh: the nearest point within maxDistance.
    bool SamplePosition(Vector2 point, float maxDistance, NavMeshHit& hit);
    // On the mesh under `from` (see NavMesh::CalculatePath).
    bool CalculatePath(Vector2 from, Vector2 to, NavMeshPath& path);

    // The scene's mesh is baked whole again before the next query or step.
    void MarkDirty(Scene* scene);
    // Only the mesh tiles near that area are baked again, with the obstacles as they now are.
    void MarkDirty(Scene* scene, Vector2 min, Vector2 max);
    // Bakes what was marked and puts every agent back on the meshes.
    void Refresh();
    // Bakes run so far (whole scenes or parts of one), all scenes together.
    int BakeCount() const { return bakes; }

    void Register(NavMeshSurface& surface);
    void Unregister(NavMeshSurface& surface);
    void Register(NavMeshObstacle& obstacle);
    void Unregister(NavMeshObstacle& obstacle);
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);

    // The mesh an agent at `point` stands on, preferring its own scene's, then the active scene's,
    // then the nearest; `hit` is the point it snaps to.
    const NavMesh* MeshUnder(Vector2 point, const Scene* own, NavMeshHit& hit) const;

private:
    struct SceneMesh {
        Scene* scene = nullptr;
        std::unique_ptr<NavMesh> mesh;
        std::vector<NavOutline> layerCuts; // from the surfaces' obstacle layers, at the whole bake
    };
    struct Dirty {
        Scene* scene = nullptr;
        bool whole = false;
        bool area = false;
        Vector2 min, max;
    };

    void Bake(Scene& scene);
    void BakeArea(Scene& scene, Vector2 min, Vector2 max);
    void WatchObstacles();
    void Commit(NavMeshObstacle& obstacle, std::vector<NavOutline> outlines);
    float CellSizeOf(const Scene* scene) const;

    std::vector<SceneMesh> meshes;
    std::vector<Dirty> dirty;
    std::vector<Ref<NavMeshSurface>> surfaces;   // in registration order
    std::vector<Ref<NavMeshObstacle>> obstacles; // in registration order
    std::vector<Ref<NavMeshAgent>> agents;       // stepped in registration order
    bool refreshing = false;
    int bakes = 0;
};

} // namespace engine
