#pragma once
#include "engine/core/Vector3.h"
#include <vector>

namespace engine {

enum class NavMeshPathStatus {
    PathComplete, // ends at the asked point (or the mesh point nearest to it)
    PathPartial,  // the asked point cannot be reached; ends as close to it as the mesh allows
    PathInvalid,  // no path: off the mesh, or nothing near the asked point
};

// The corners of a walk over a navigation mesh, start first. Corners lie on the XY plane (z is 0).
class NavMeshPath {
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // Along the corners.
    float Length() const;
};

} // namespace engine
