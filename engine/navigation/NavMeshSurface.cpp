/*
 * Collects an object's walkable outlines and tells the navigation system about changes; the system
 * does the baking. The shape methods edit polygons and then call BuildNavMesh, which only marks
 * the scene, so several edits with no query in between share one bake. The system sets
 * registeredScene; while it is null, edits are kept but nothing is marked.
 */
#include "engine/navigation/NavMeshSurface.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider2D.h"
#include <cmath>

namespace engine {

void NavMeshSurface::AddRectangle(Vector2 center, Vector2 size) {
    Vector2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    polygons.push_back({center + Vector2{-h.x, -h.y}, center + Vector2{h.x, -h.y}, center + Vector2{h.x, h.y},
                        center + Vector2{-h.x, h.y}});
    BuildNavMesh();
}

void NavMeshSurface::AddPolygon(NavOutline outline) {
    polygons.push_back(std::move(outline));
    BuildNavMesh();
}

void NavMeshSurface::ClearShapes() {
    polygons.clear();
    BuildNavMesh();
}

void NavMeshSurface::BuildNavMesh() {
    if (registeredScene) GetRuntime().GetSystem<NavigationSystem>().MarkDirty(registeredScene);
}

// The mesh belongs to the system, and a later bake can replace it, so the pointer should not be
// held on to.
NavMesh* NavMeshSurface::GetNavMesh() {
    if (!registeredScene) return nullptr;
    return GetRuntime().GetSystem<NavigationSystem>().MeshOf(*registeredScene);
}

void NavMeshSurface::CollectOutlines(std::vector<NavOutline>& out) const {
    for (const NavOutline& local : polygons)
        out.push_back(NavMeshShapes::ToWorld(GetTransform(), local));
    // Unlike in an obstacle, triggers count here too. An edge collider becomes a strip one cell
    // wide on each side.
    if (useColliders)
        for (const Collider2D* collider : GetObject().GetComponents<Collider2D>())
            NavMeshShapes::ColliderOutlines(*collider, cellSize, out);
}

void NavMeshSurface::OnActivate() {
    GetRuntime().GetSystem<NavigationSystem>().Register(*this);
}

void NavMeshSurface::OnDeactivate() {
    if (auto* system = GetRuntime().FindSystem<NavigationSystem>()) system->Unregister(*this);
}

} // namespace engine
