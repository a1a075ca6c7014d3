#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

class Camera;
class ParticleSystem;

// How a live particle shows on a camera's screen: a round dot of the system's start size in the
// particle's colour, drawn out into a streak behind it while it moves fast (rain, sparks). Screen
// pixels, bottom-left origin; both painters draw the same marks.
class ParticleMark {
public:
    Vector2 head;        // where the particle is
    Vector2 tail;        // where it was a moment ago; the head for a dot
    float radius = 1.0f; // pixels
    Color color;

    // A dot never grows past this share of the screen height, so a big start size stays a dot.
    static constexpr float kMaxRadiusOfScreen = 1.0f / 40.0f;
    // How far back a streak reaches: the way the particle moves in this time.
    static constexpr float kStreakSeconds = 0.04f;

    // The marks of a system's live particles, oldest first; none when the camera does not see it.
    static std::vector<ParticleMark> Of(const ParticleSystem& system, const Camera& camera);

    // Calls visit(x, y) for every pixel of a width x height screen whose centre lies within the
    // radius of the segment from tail to head.
    template <class Visit> void Scan(int width, int height, Visit&& visit) const;
};

template <class Visit> void ParticleMark::Scan(int width, int height, Visit&& visit) const {
    if (!std::isfinite(head.x + head.y + tail.x + tail.y + radius) || radius <= 0.0f) return;
    const int x0 =
        std::max(0, static_cast<int>(std::floor(std::max(std::min(head.x, tail.x) - radius, -1.0f))));
    const int x1 = std::min(width, static_cast<int>(std::ceil(std::min(std::max(head.x, tail.x) + radius,
                                                                       static_cast<float>(width)))));
    const int y0 =
        std::max(0, static_cast<int>(std::floor(std::max(std::min(head.y, tail.y) - radius, -1.0f))));
    const int y1 = std::min(height, static_cast<int>(std::ceil(std::min(std::max(head.y, tail.y) + radius,
                                                                        static_cast<float>(height)))));
    const Vector2 along = head - tail;
    const float lengthSq = along.x * along.x + along.y * along.y;
    const float r2 = radius * radius;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f - tail.x, static_cast<float>(y) + 0.5f - tail.y};
            float t = lengthSq > 0.0f ? (p.x * along.x + p.y * along.y) / lengthSq : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            const float ex = p.x - along.x * t, ey = p.y - along.y * t;
            if (ex * ex + ey * ey <= r2) visit(x, y);
        }
}

} // namespace engine
