/*
 * Turns collider shapes and hand-given outlines into plain polygons in world XY, and splits
 * polygons into triangles. ColliderOutlines picks a shape by the collider's dynamic type; circles
 * are built in world space directly, the others go through ToWorld. ColliderKey follows the same
 * branches but only records the inputs, so a shape field that starts to affect ColliderOutlines
 * has to be added there as well. Triangulate works on its own copy, runs Clean first and relies on
 * the counter-clockwise order it then sets up.
 */
#include "engine/navigation/NavMeshShapes.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include <algorithm>
#include <cmath>

namespace engine::NavMeshShapes {

namespace {

constexpr float kMinArea = 1e-6f;
constexpr int kCircleSides = 24;

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a, zero when the three are in line. For (0,0), (1,0), (0,1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a counter-clockwise triangle. Points on an edge count as inside, so a vertex that merely
// touches a candidate ear blocks it.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Adds sides + 1 points, since both end angles are included.
void AddArc(NavOutline& out, Vector2 centre, float radius, float fromDegrees, float toDegrees, int sides) {
    for (int i = 0; i <= sides; ++i) {
        float a =
            (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(sides)) *
            Mathf::Deg2Rad;
        out.push_back(centre + Vector2{std::cos(a), std::sin(a)} * radius);
    }
}

// The larger axis of the object's scale sets a round shape's radius, as in the physics world.
float RoundScale(const Transform& t) {
    Vector3 s = t.LossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

} // namespace

// Shoelace sum with the last point joined back to the first; an empty outline gives 0.
float SignedArea(const NavOutline& pts) {
    float area = 0.0f;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        Vector2 a = pts[i], b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

bool Clean(NavOutline& outline) {
    NavOutline pts;
    pts.reserve(outline.size());
    for (Vector2 p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            outline.clear();
            return false;
        }
        // The limit is on the squared distance: points no more than 1e-5 apart merge into the
        // first of them.
        if (pts.empty() || (p - pts.back()).SqrMagnitude() > 1e-10f) pts.push_back(p);
    }
    while (pts.size() > 1 && (pts.front() - pts.back()).SqrMagnitude() <= 1e-10f)
        pts.pop_back();
    outline = std::move(pts);
    // The shortened outline has been written back even when the answer is false.
    return outline.size() >= 3 && std::fabs(SignedArea(outline)) > kMinArea;
}

bool Triangulate(NavOutline pts, std::vector<std::array<Vector2, 3>>& out) {
    if (!Clean(pts)) return false;
    if (SignedArea(pts) < 0.0f) std::reverse(pts.begin(), pts.end());
    // Each round removes one point or gives up, so the loop ends. An outline of n points gives at
    // most n - 2 triangles.
    while (pts.size() > 3) {
        bool clipped = false;
        for (size_t i = 0, n = pts.size(); i < n; ++i) {
            Vector2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            float turn = Cross(a, b, c);
            // The outline turns right here; such a reflex corner cannot be an ear.
            if (turn < 0.0f) continue;
            if (turn == 0.0f) { // a straight run: the middle point adds nothing
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                blocked = InsideTriangle(pts[j], a, b, c);
            }
            if (blocked) continue;
            out.push_back({a, b, c});
            pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) return false;
    }
    // The last three points may lie on a line; then no triangle is added, but the result is still
    // true.
    if (pts.size() == 3 && std::fabs(SignedArea(pts)) > kMinArea) out.push_back({pts[0], pts[1], pts[2]});
    return true;
}

NavOutline ToWorld(const Transform& transform, const NavOutline& local) {
    Matrix4x4 m = transform.LocalToWorldMatrix();
    NavOutline out;
    out.reserve(local.size());
    for (Vector2 p : local) {
        Vector3 w = m.MultiplyPoint(Vector3{p.x, p.y, 0.0f});
        out.push_back({w.x, w.y});
    }
    return out;
}

void ColliderOutlines(const Collider2D& collider, float edgeHalfWidth, std::vector<NavOutline>& out) {
    if (!collider.IsActiveAndEnabled()) return;
    const Transform& t = collider.GetTransform();
    const Vector2 o = collider.offset;
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        float hx = std::fabs(box->size.Get().x) * 0.5f, hy = std::fabs(box->size.Get().y) * 0.5f;
        if (hx > 0.0f && hy > 0.0f)
            out.push_back(ToWorld(
                t, {o + Vector2{-hx, -hy}, o + Vector2{hx, -hy}, o + Vector2{hx, hy}, o + Vector2{-hx, hy}}));
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        if (circle->radius > 0.0f) {
            Vector3 c = t.TransformPoint(Vector3{o.x, o.y, 0.0f});
            NavOutline ring;
            // The arc stops one step short of a full turn: 24 sides are 15 degrees each, so the 24
            // points run from 0 to 345 degrees and the first is not repeated.
            AddArc(ring, {c.x, c.y}, circle->radius * RoundScale(t), 0.0f, 360.0f - 360.0f / kCircleSides,
                   kCircleSides - 1);
            out.push_back(std::move(ring));
        }
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider2D*>(&collider)) {
        const bool vertical = capsule->direction == CapsuleCollider2D::Direction::Vertical;
        const float across = std::fabs(vertical ? capsule->size.Get().x : capsule->size.Get().y);
        const float along = std::fabs(vertical ? capsule->size.Get().y : capsule->size.Get().x);
        if (across > 0.0f) {
            const float r = across * 0.5f;
            // Distance from the capsule's centre to the centre of each round end. A vertical 1 by
            // 3 capsule has r 0.5 and half 1; one shorter than it is wide gets half 0 and becomes
            // a circle.
            const float half = std::max(0.0f, along * 0.5f - r);
            // Built in local space, where the ends are round; uneven scale stretches it like the sprite.
            NavOutline local;
            Vector2 axis = vertical ? Vector2{0.0f, 1.0f} : Vector2{1.0f, 0.0f};
            // The first arc has to bulge along +axis: 0 to 180 degrees when vertical, -90 to 90
            // when horizontal. The second goes on from that angle, so the two join into one
            // counter-clockwise outline.
            float base = vertical ? 0.0f : -90.0f;
            AddArc(local, o + axis * half, r, base, base + 180.0f, kCircleSides / 2);
            AddArc(local, o - axis * half, r, base + 180.0f, base + 360.0f, kCircleSides / 2);
            out.push_back(ToWorld(t, local));
        }
    } else if (auto* polygon = dynamic_cast<const PolygonCollider2D*>(&collider)) {
        for (const NavOutline& path : polygon->paths) {
            NavOutline local;
            local.reserve(path.size());
            for (Vector2 p : path)
                local.push_back(p + o);
            out.push_back(ToWorld(t, local));
        }
    } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&collider)) {
        NavOutline world;
        // Points go to world space before the strips are widened, so the object's scale does not
        // change edgeHalfWidth.
        for (Vector2 p : edge->points)
            world.push_back(ToWorld(t, {p + o}).front());
        for (size_t i = 1; i < world.size(); ++i) {
            Vector2 a = world[i - 1], b = world[i];
            Vector2 along = (b - a).Normalized();
            // Without a direction there is no side vector either, so such a segment gives no
            // strip.
            if (along == Vector2{}) continue;
            Vector2 side = Vector2{-along.y, along.x} * edgeHalfWidth;
            along = along * edgeHalfWidth;
            // Pushed out by the half width at both ends too, so that strips of neighbouring
            // segments overlap at their shared point. From (0,0) to (2,0) with 0.1, the strip
            // spans x -0.1 to 2.1 and y -0.1 to 0.1.
            out.push_back({a - along - side, b + along - side, b + along + side, a - along + side});
        }
    }
}

void ColliderKey(const Collider2D& collider, std::vector<float>& key) {
    const bool on = collider.IsActiveAndEnabled();
    key.insert(key.end(), {on ? 1.0f : 0.0f, collider.isTrigger ? 1.0f : 0.0f});
    // The fields of a switched-off collider stay out of the key, so editing them does not count as
    // a change until it is on.
    if (!on) return;
    key.insert(key.end(), {collider.offset.Get().x, collider.offset.Get().y});
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        // The leading number differs per shape type, which keeps two types with equal fields
        // apart.
        key.insert(key.end(), {1.0f, box->size.Get().x, box->size.Get().y});
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        key.insert(key.end(), {2.0f, circle->radius});
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider2D*>(&collider)) {
        key.insert(key.end(), {3.0f, capsule->size.Get().x, capsule->size.Get().y,
                               capsule->direction == CapsuleCollider2D::Direction::Vertical ? 0.0f : 1.0f});
    } else if (auto* polygon = dynamic_cast<const PolygonCollider2D*>(&collider)) {
        key.push_back(4.0f);
        for (const NavOutline& path : polygon->paths) {
            key.push_back(static_cast<float>(path.size()));
            for (Vector2 p : path)
                key.insert(key.end(), {p.x, p.y});
        }
    } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&collider)) {
        key.insert(key.end(), {5.0f, static_cast<float>(edge->points.size())});
        for (Vector2 p : edge->points)
            key.insert(key.end(), {p.x, p.y});
    }
}

} // namespace engine::NavMeshShapes
