#pragma once
#include <vector>

namespace engine {

class Object;
class Runtime;

// Sibling indices from the root down: a later path draws on top.
std::vector<int> HierarchyPath(const Object& object, const Runtime& runtime);

} // namespace engine
