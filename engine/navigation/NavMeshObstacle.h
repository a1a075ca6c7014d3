#pragma once
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshShapes.h"
#include <vector>

namespace engine {

class Scene;

// Cuts its object's shape out of its scene's navigation mesh: the object's solid colliders and
// any outlines given in its local space. Watched every navigation step: once it has moved, been
// resized or had its colliders switched, the mesh tiles around its old and new shape are baked
// again, by default only after it has held still for a moment, so that a moving one is not baked
// in every frame.
class NavMeshObstacle final : public Component {
public:
    bool useColliders = true;         // the object's enabled, non-trigger colliders
    std::vector<NavOutline> polygons; // more outlines, in the object's local space
    bool carveOnlyStationary = true;
    float carvingTimeToStationary = 0.5f; // real seconds without change before a new shape is cut

    // World outlines; edge colliders become strips of `edgeHalfWidth` on each side.
    void CollectOutlines(float edgeHalfWidth, std::vector<NavOutline>& out) const;
    // Everything the outlines are made from: the world placement, the outlines given and the
    // colliders' state and fields. Equal keys give equal outlines.
    void ShapeKey(std::vector<float>& key) const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Scene* registeredScene = nullptr;
    std::vector<NavOutline> baked;    // what the scene's mesh is cut with
    std::vector<NavOutline> lastSeen; // a shape not baked yet, and since when it has held
    double lastSeenSince = 0.0;
    std::vector<float> lastKey; // of lastSeen
    bool changed = false;       // lastSeen is not what the mesh is cut with

    friend class NavigationSystem;
};

} // namespace engine
