/*
 * Measures in the x-y plane how near a segment comes to a closed outline, so that tests can check
 * walked positions and path legs against obstacle shapes by plain geometry.
 * SegmentToOutlineDistance first tries both ends with InsideOutline, then each edge with
 * SegmentsCross, and otherwise returns the smallest distance from an end of one segment to the
 * other.
 */
#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include <algorithm>
#include <cmath>
#include <vector>

// Plane geometry for checking paths against obstacle outlines.
inline engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

inline float PointToSegmentDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
    engine::Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // A segment of no length gives t = 0, so a point can be passed as a segment with equal ends.
    // For a = (0, 0), b = (4, 0), p = (6, 1), t is 24 / 16 = 1.5, clamped to 1.
    float t = len2 > 0.0f ? std::clamp(engine::Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return engine::Vector2::Distance(p, a + ab * t);
}

inline bool SegmentsCross(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d) {
    auto side = [](engine::Vector2 o, engine::Vector2 p, engine::Vector2 q) {
        return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
    };
    float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

inline bool InsideOutline(engine::Vector2 p, const std::vector<engine::Vector2>& outline) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        engine::Vector2 a = outline[i], b = outline[j];
        // The first test rules out level edges, so the division never has b.y equal to a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// 0 when the segment touches or enters the outline.
inline float SegmentToOutlineDistance(engine::Vector2 a, engine::Vector2 b,
                                      const std::vector<engine::Vector2>& outline) {
    if (InsideOutline(a, outline) || InsideOutline(b, outline)) return 0.0f;
    float best = 1e30f;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        engine::Vector2 c = outline[j], d = outline[i];
        if (SegmentsCross(a, b, c, d)) return 0.0f;
        best = std::min({best, PointToSegmentDistance(c, a, b), PointToSegmentDistance(d, a, b),
                         PointToSegmentDistance(a, c, d), PointToSegmentDistance(b, c, d)});
    }
    return best;
}
