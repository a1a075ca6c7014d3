/*
 * Takes one snapshot of AllObjects(false) at start and does not refresh it afterwards.
 */
#include "foundation/util/ComponentFinderUtility.h"
#include "engine/core/Runtime.h"

void ComponentFinderUtility::OnStart() {
    for (engine::Object* object : GetRuntime().AllObjects(false))
        objectsWithComponent.emplace_back(object);
}
