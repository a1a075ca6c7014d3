/*
 * Turns live particles into screen-space dots and streaks for one camera.
 */
#include "engine/render/ParticleMark.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

std::vector<ParticleMark> ParticleMark::Of(const ParticleSystem& system, const Camera& camera) {
    std::vector<ParticleMark> marks;
    const unsigned layer = static_cast<unsigned>(system.GetObject().layer) & 31u;
    if (!(camera.cullingMask & (1u << layer)) || system.Particles().empty()) return marks;
    const float height = static_cast<float>(camera.PixelHeight());
    // Half the height is orthographicSize units: 1080 pixels at size 5 give 108 per unit.
    const float pixelsPerUnit =
        camera.orthographicSize > 0.0f ? height / (2.0f * camera.orthographicSize) : 0.0f;
    float radius = 0.5f * system.startSize * pixelsPerUnit;
    // A start size of 1 then gives radius 54, cut to 1080 / 40 = 27. The inner max keeps the upper
    // bound from falling below 0.75 on screens under 30 pixels high.
    radius = std::isfinite(radius) ? std::clamp(radius, 0.75f, std::max(0.75f, height * kMaxRadiusOfScreen))
                                   : 0.75f;
    marks.reserve(system.Particles().size());
    for (const ParticleSystem::Particle& p : system.Particles()) {
        const Vector3 head = camera.WorldToScreenPoint(p.position);
        const Vector3 back = camera.WorldToScreenPoint(p.position - p.velocity * kStreakSeconds);
        ParticleMark mark;
        mark.head = {head.x, head.y};
        mark.tail = {back.x, back.y};
        // Slow particles stay dots: a streak shorter than the dot would only smear it.
        const Vector2 d = mark.head - mark.tail;
        // At speed 5 the streak is 5 * 0.04 * 108 = 21.6 pixels, shorter than 27, so it collapses
        // to a dot.
        if (d.x * d.x + d.y * d.y < radius * radius) mark.tail = mark.head;
        mark.radius = radius;
        mark.color = p.color;
        marks.push_back(mark);
    }
    return marks;
}

} // namespace engine
