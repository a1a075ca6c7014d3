#pragma once
#include "engine/core/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// Queries over the navigation meshes of the current runtime's loaded scenes.
class Navigation {
public:
    // The nearest mesh point within maxDistance of `source`, on any mesh.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance);
    // A straight path on the mesh under `source` (see NavMesh::CalculatePath).
    static bool CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path);
};

} // namespace engine
