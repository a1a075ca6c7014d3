/*
 * Walks from the object up to its root, then reverses the indices; a root has no parent, so the
 * runtime supplies its index.
 */
#include "engine/core/HierarchyPath.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include <algorithm>

namespace engine {

std::vector<int> HierarchyPath(const Object& object, const Runtime& runtime) {
    std::vector<int> path;
    for (const Object* o = &object; o; o = o->Parent())
        path.push_back(o->Parent() ? o->transform.SiblingIndex() : runtime.RootSiblingIndex(*o));
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace engine
