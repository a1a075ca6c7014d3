#pragma once
#include "engine/core/Vector2.h"
#include <array>
#include <vector>

namespace engine {

class Collider2D;
class Transform;

using NavOutline = std::vector<Vector2>;

// Outline geometry shared by the mesh baker and the components that feed it.
namespace NavMeshShapes {

// Positive for a counter-clockwise outline.
float SignedArea(const NavOutline& outline);
// Duplicate and closing points dropped; false when what is left has no area, or for a point that
// is not a number.
bool Clean(NavOutline& outline);
// Ear clipping of a simple outline of either winding; triangles come out counter-clockwise. False
// for an outline that Clean refuses, and for a self-crossing one (the triangles found until then
// are kept).
bool Triangulate(NavOutline outline, std::vector<std::array<Vector2, 3>>& out);
// Local points to world XY.
NavOutline ToWorld(const Transform& transform, const NavOutline& local);
// World outlines of an enabled collider's filled shape; an edge collider gives strips of
// `edgeHalfWidth` on each side of its segments. Nothing for a collider that is off or not active.
void ColliderOutlines(const Collider2D& collider, float edgeHalfWidth, std::vector<NavOutline>& out);
// Appends what the collider's outlines are made from (its state and shape fields, not its place),
// so that a watcher can tell a change without building the outlines.
void ColliderKey(const Collider2D& collider, std::vector<float>& key);

} // namespace NavMeshShapes

} // namespace engine
