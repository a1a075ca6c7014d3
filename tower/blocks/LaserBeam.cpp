/*
 * Computes the beam's path as a chain of rays and decides at each hit whether an eye opens or
 * closes. Trace asks the caller's ray for a contact, mirrors the heading and goes on until a miss,
 * a stopping target or the hit limit. EyeKeeper takes such hits one at a time and only returns the
 * change, which the caller must apply.
 */
#include "tower/blocks/LaserBeam.h"
#include <cmath>

namespace laser {

namespace {

float Length(engine::Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

} // namespace

Path Trace(engine::Vector2 origin, engine::Vector2 direction, int maxReflections, float maxLength,
           const Ray& ray) {
    Path path;
    path.line.push_back({origin.x, origin.y, 0.0f});
    if (!ray) return path;
    const int limit = maxReflections < 1 ? 1 : maxReflections;
    engine::Vector2 position = origin;
    engine::Vector2 heading = direction;
    for (int segment = 1;; ++segment) {
        const RayHit hit = ray(position, heading, maxLength);
        if (!hit.hit) {
            const float length = Length(heading);
            // A near-zero heading gives a zero vector instead of a division by zero.
            const engine::Vector2 unit = length > 0.00001f
                                             ? engine::Vector2{heading.x / length, heading.y / length}
                                             : engine::Vector2{};
            path.line.push_back({position.x + unit.x * maxLength, position.y + unit.y * maxLength, 0.0f});
            return path;
        }
        // A beam-stopping wall makes this segment the beam's last, whichever it is.
        const int allowed = hit.stopsBeam ? 1 : limit;
        // With a limit of 3, segment 3 gives 4 > 3 and is the last; at a stopping wall even
        // segment 1 gives 2 > 1.
        const bool last = segment + 1 > allowed;
        const float along = heading.x * hit.normal.x + heading.y * hit.normal.y;
        // Mirrors the heading about a unit normal: (1, -1) on normal (0, 1) has along = -1 and
        // becomes (1, 1).
        heading = {heading.x - 2.0f * along * hit.normal.x, heading.y - 2.0f * along * hit.normal.y};
        const float length = Length(heading);
        position = hit.point;
        if (length > 0.00001f) {
            position.x += heading.x / length * RestartDistance;
            position.y += heading.y / length * RestartDistance;
        }
        path.line.push_back({hit.point.x, hit.point.y, 0.0f});
        path.hits.push_back({hit.point, hit.target, last, hit.stopsBeam});
        if (last) return path;
    }
}

EyeKeeper::Change EyeKeeper::AtHit(const Hit& hit, bool targetIsEye, bool keptIsOn, bool targetIsOn) {
    Change change;
    if (targetIsEye) {
        kept = hit.target;
        if (!targetIsOn) change.open = hit.target;
    } else if (kept && keptIsOn && hit.last) {
        change.close = kept;
        kept = nullptr;
    }
    return change;
}

} // namespace laser
