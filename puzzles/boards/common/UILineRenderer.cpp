/*
 * Turns grid points into a flat mesh: a segment gives four vertices, two per end, and index
 * triples join them into quads. The sized Rebuild clears both lists first, because OnPopulateMesh
 * only appends.
 */
#include "puzzles/boards/common/UILineRenderer.h"
#include <cmath>
#include <numbers>

void UILineRenderer::Rebuild() {
    SetVerticesDirty();
    UpdateMesh();
}

void UILineRenderer::Rebuild(engine::Vector2 rectSize) {
    vertices.clear();
    triangles.clear();
    OnPopulateMesh(rectSize);
}

void UILineRenderer::OnPopulateMesh(engine::Vector2 rectSize) {
    width = rectSize.x;
    height = rectSize.y;
    // A grid of no cells would divide by zero; it counts as one cell.
    unitWidth = width / static_cast<float>(gridSize.x > 0 ? gridSize.x : 1);
    unitHeight = height / static_cast<float>(gridSize.y > 0 ? gridSize.y : 1);
    if (points.size() < 2) return;

    const float half = thickness / 2.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vector2 a = points[i];
        const engine::Vector2 b = points[i + 1];
        // The added 90 degrees turn the offset across the segment: one running straight right
        // gives (0, half), so its vertices lie below and above the line.
        const float degrees = std::atan2((b.y - a.y) * unitHeight, (b.x - a.x) * unitWidth) * 180.0f /
                                  std::numbers::pi_v<float> +
                              90.0f;
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // (±half, 0) turned by the angle about the view axis.
        const engine::Vector2 side{half * std::cos(radians), half * std::sin(radians)};
        for (const engine::Vector2 point : {a, b}) {
            const engine::Vector2 at{point.x * unitWidth, point.y * unitHeight};
            vertices.push_back({{at.x - side.x, at.y - side.y}, color});
            vertices.push_back({{at.x + side.x, at.y + side.y}, color});
        }
    }
    // Quads also bridge the joints between segments. Three points give 8 vertices and last = 2:
    // quads start at vertices 0, 2 and 4, the middle one filling the bend.
    const int last = 2 * static_cast<int>(points.size()) - 4;
    for (int k = 0; k <= last; ++k) {
        const int b = 2 * k;
        triangles.insert(triangles.end(), {b, b + 1, b + 3, b + 3, b + 2, b});
    }
}
