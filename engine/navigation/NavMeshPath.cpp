/*
 * Sums the distances between neighbouring corners; fewer than two corners give zero.
 */
#include "engine/navigation/NavMeshPath.h"

namespace engine {

float NavMeshPath::Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i)
        length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace engine
