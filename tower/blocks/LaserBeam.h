#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include <functional>
#include <vector>

// The beam's rule, free of the scene: traced from an origin along a direction, reflected off every
// hit until a beam-stopping wall, the hit limit or empty space ends it. What was hit is an opaque
// handle the caller gives back through its ray.
namespace laser {

using Target = const void*;

struct RayHit {
    bool hit = false;
    engine::Vector2 point;
    engine::Vector2 normal;
    Target target = nullptr;
    bool stopsBeam = false; // a "StopLaserWall"
};

using Ray = std::function<RayHit(engine::Vector2 origin, engine::Vector2 direction, float length)>;

struct Hit {
    engine::Vector2 point;
    Target target = nullptr;
    bool last = false; // the beam's last segment ends here
    bool stopsBeam = false;
};

struct Path {
    std::vector<engine::Vector3> line; // the drawn points, the origin first
    std::vector<Hit> hits;
};

// Past a reflection the next ray starts one unit out, so a mirror never hits itself again.
inline constexpr float RestartDistance = 1.0f;

Path Trace(engine::Vector2 origin, engine::Vector2 direction, int maxReflections, float maxLength,
           const Ray& ray);

// The eye target the beam holds open from frame to frame. An eye is opened by any hit on it and
// closed only when the beam's last segment ends on something else; a beam ending in empty space
// leaves it as it is.
class EyeKeeper {
public:
    struct Change {
        Target open = nullptr;  // turn this eye on
        Target close = nullptr; // turn this eye off
    };

    // Whether the hit target is an eye, whether the eye kept is open, whether the hit one is.
    Change AtHit(const Hit& hit, bool targetIsEye, bool keptIsOn, bool targetIsOn);
    Target Kept() const { return kept; }

private:
    Target kept = nullptr;
};

} // namespace laser
