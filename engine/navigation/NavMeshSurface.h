#pragma once
#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"
#include <vector>

namespace engine {

class Scene;

// Marks walkable ground for its scene's navigation mesh: outlines in the object's local space,
// and optionally the object's own colliders. Every surface of a scene is baked into one mesh, with
// the settings of the first surface; the scene's obstacles are cut out of it. The mesh is baked
// again when a surface or obstacle comes or goes; after changing `polygons` or the fields by hand,
// call BuildNavMesh.
class NavMeshSurface final : public Component {
public:
    std::vector<NavOutline> polygons; // closed outlines, either winding, convex or not
    bool useColliders = false;        // the object's enabled colliders are walkable shapes too
    // Static, solid colliders of this scene on these layers are cut out like obstacles, except
    // those of walking characters. Not watched: call BuildNavMesh after changing them.
    int obstacleLayers = 0;
    float agentRadius = 0.25f;
    float cellSize = 0.15f;
    float sampleDistance = 2.0f; // how far off the mesh agents and destinations are taken onto it

    void AddRectangle(Vector2 center, Vector2 size);
    void AddPolygon(NavOutline outline);
    void ClearShapes();
    // Bakes the scene's mesh again before the next navigation query or step.
    void BuildNavMesh();
    // The scene's mesh (baking first when something changed); none while there is nothing to walk on.
    NavMesh* GetNavMesh();

    NavMeshBuildSettings Settings() const { return {agentRadius, cellSize, sampleDistance}; }
    // World outlines of the walkable shapes.
    void CollectOutlines(std::vector<NavOutline>& out) const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Scene* registeredScene = nullptr;

    friend class NavigationSystem;
};

} // namespace engine
