/*
 * Edits a collider's outline paths and turns them into convex parts. Each path is shifted by the
 * offset, stripped of closing repeats, checked for area and turned counter-clockwise, since the
 * convexity and ear tests read a left turn as positive. A small convex outline becomes one part;
 * the others are cut into triangles. Bad paths are reported without stopping the paths after them.
 */
#include "engine/physics/PolygonCollider2D.h"
#include "engine/core/Log.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr size_t kMaxConvexPoints = Collider2D::Part::kMaxPoints;
constexpr float kMinArea = 1e-6f;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a,
// zero when the three are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise. The square (0,0), (1,0), (1,1), (0,1) sums to 2
// and gives 1; listed backwards it gives -1.
float SignedArea(const std::vector<Vector2>& pts) {
    float area = 0.0f;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        Vector2 a = pts[i], b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Counter-clockwise outline with no turn the other way.
bool IsConvex(const std::vector<Vector2>& pts) {
    for (size_t i = 0, n = pts.size(); i < n; ++i)
        if (Cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) < -1e-7f) return false;
    return true;
}

// Needs a counter-clockwise triangle. Points on its border count as inside, so an outline point
// touching a candidate ear blocks it.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise outline. Returns false when no ear is left (a
// self-crossing outline); the triangles found until then are kept.
bool Triangulate(std::vector<Vector2> pts, std::vector<std::vector<Vector2>>& out) {
    while (pts.size() > 3) {
        bool clipped = false;
        for (size_t i = 0, n = pts.size(); i < n; ++i) {
            Vector2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            // A reflex or straight corner cannot be an ear.
            if (Cross(a, b, c) <= 0.0f) continue;
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                blocked = InsideTriangle(pts[j], a, b, c);
            }
            if (blocked) continue;
            out.push_back({a, b, c});
            pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase shifted the indices and shortened the outline, so the search restarts with
            // a fresh n.
            break;
        }
        if (!clipped) return false;
    }
    // Three points in line may be left at the end; such a sliver is dropped and still counts as
    // success.
    if (std::fabs(SignedArea(pts)) > kMinArea) out.push_back(pts);
    return true;
}

} // namespace

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) {
        Log::Warning("PolygonCollider2D.SetPathCount: a negative count is taken as 0.", &GetObject());
        count = 0;
    }
    std::vector<std::vector<Vector2>> resized = paths;
    resized.resize(static_cast<size_t>(count));
    paths = std::move(resized);
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= PathCount()) return {};
    return paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) {
        Log::Warning("PolygonCollider2D.SetPath: index " + std::to_string(index) + " is negative.",
                     &GetObject());
        return;
    }
    std::vector<std::vector<Vector2>> changed = paths;
    // The gap is filled with empty paths: setting index 3 on one path leaves 1 and 2 empty, and
    // BuildParts reports and skips those until they get points.
    if (index >= PathCount()) changed.resize(static_cast<size_t>(index) + 1);
    changed[static_cast<size_t>(index)] = std::move(points);
    paths = std::move(changed);
}

void PolygonCollider2D::BuildParts(std::vector<Part>& out) const {
    for (const std::vector<Vector2>& path : paths) {
        std::vector<Vector2> pts;
        pts.reserve(path.size());
        for (Vector2 p : path)
            if (pts.empty() || (p - pts.back()).SqrMagnitude() > 1e-10f) pts.push_back(p + offset);
        // The outline closes itself, so a last point repeating the first would only add a
        // zero-length edge.
        while (pts.size() > 1 && (pts.front() - pts.back()).SqrMagnitude() <= 1e-10f)
            pts.pop_back();
        float area = pts.size() >= 3 ? SignedArea(pts) : 0.0f;
        if (std::fabs(area) <= kMinArea) {
            ReportBadShape("a path has no area");
            continue;
        }
        if (area < 0.0f) std::reverse(pts.begin(), pts.end());
        std::vector<std::vector<Vector2>> pieces;
        // A convex outline with more points than a part can hold is triangulated too.
        if (pts.size() <= kMaxConvexPoints && IsConvex(pts))
            pieces.push_back(std::move(pts));
        else if (!Triangulate(std::move(pts), pieces))
            ReportBadShape("a path crosses itself; only part of it is solid");
        for (const auto& piece : pieces) {
            Part& part = out.emplace_back();
            for (Vector2 p : piece)
                part.Add(p);
        }
    }
}

} // namespace engine
