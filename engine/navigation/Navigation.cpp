/*
 * Forwards both static queries to the navigation system of the current runtime, looked up anew on
 * each call. Only x and y are passed on, so the z of the given points has no influence.
 */
#include "engine/navigation/Navigation.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

bool Navigation::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) {
    return Runtime::Current().GetSystem<NavigationSystem>().SamplePosition({source.x, source.y}, maxDistance,
                                                                           hit);
}

bool Navigation::CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path) {
    return Runtime::Current().GetSystem<NavigationSystem>().CalculatePath({source.x, source.y},
                                                                          {target.x, target.y}, path);
}

} // namespace engine
