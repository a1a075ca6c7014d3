/*
 * Stores a polyline's points with range checks and places them in world space for drawing and
 * bounds.
 */
#include "engine/render/LineRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include <algorithm>
#include <string>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count is clamped before the cast, which would otherwise turn it into a huge size.
    points.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer.SetPosition index " + std::to_string(index) + " is out of bounds (" +
                         std::to_string(PositionCount()) + " points); set the position count first.",
                     &GetObject());
        return;
    }
    points[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer.GetPosition index " + std::to_string(index) + " is out of bounds.",
                     &GetObject());
        return {};
    }
    return points[static_cast<size_t>(index)];
}

Vector3 LineRenderer::WorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    return useWorldSpace ? p : GetTransform().TransformPoint(p);
}

Bounds LineRenderer::WorldBounds() const {
    // Without points the box has zero size at the object; returning here also keeps
    // WorldPosition(0) from logging a warning.
    if (points.empty()) return Bounds(GetTransform().Position(), Vector3{});
    // Starting from the first point keeps the world origin out of the box unless the line reaches
    // it.
    Bounds b(WorldPosition(0), Vector3{});
    for (int i = 1; i < PositionCount(); ++i)
        b.Encapsulate(WorldPosition(i));
    return b;
}

} // namespace engine
