#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include <vector>

namespace engine {

// A polyline through its points, in world space or in its object's space.
class LineRenderer final : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int PositionCount() const { return static_cast<int>(points.size()); }
    // Growing adds points at the origin; a negative count is taken as 0.
    void SetPositionCount(int count);
    // Out of range: a warning, and nothing changes (or the origin is read).
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { points = positions; }
    const std::vector<Vector3>& GetPositions() const { return points; }
    // A point where it is drawn, whatever space the points are in.
    Vector3 WorldPosition(int index) const;
    Bounds WorldBounds() const override;

private:
    std::vector<Vector3> points;
};

} // namespace engine
