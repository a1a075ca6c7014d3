/*
 * Gives the navigation system what it needs to cut an object out of the mesh: world outlines, and
 * a flat list of floats to compare with the previous one. The component registers itself on
 * activation and unregisters on deactivation; the system decides when to bake.
 */
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider2D.h"

namespace engine {

void NavMeshObstacle::CollectOutlines(float edgeHalfWidth, std::vector<NavOutline>& out) const {
    for (const NavOutline& local : polygons)
        out.push_back(NavMeshShapes::ToWorld(GetTransform(), local));
    if (useColliders)
        for (const Collider2D* collider : GetObject().GetComponents<Collider2D>())
            if (!collider->isTrigger) NavMeshShapes::ColliderOutlines(*collider, edgeHalfWidth, out);
}

void NavMeshObstacle::ShapeKey(std::vector<float>& key) const {
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    for (int i = 0; i < 16; ++i)
        key.push_back(m.m[i]);
    for (const NavOutline& local : polygons) {
        // The point count goes first, so that the same points divided differently between outlines
        // give another key.
        key.push_back(static_cast<float>(local.size()));
        for (Vector2 p : local)
            key.insert(key.end(), {p.x, p.y});
    }
    key.push_back(useColliders ? 1.0f : 0.0f);
    if (useColliders)
        for (const Collider2D* collider : GetObject().GetComponents<Collider2D>())
            NavMeshShapes::ColliderKey(*collider, key);
}

void NavMeshObstacle::OnActivate() {
    GetRuntime().GetSystem<NavigationSystem>().Register(*this);
}

void NavMeshObstacle::OnDeactivate() {
    // FindSystem can come back null, and then there is nothing to leave.
    if (auto* system = GetRuntime().FindSystem<NavigationSystem>()) system->Unregister(*this);
}

} // namespace engine
