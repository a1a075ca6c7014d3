#pragma once
#include "engine/core/Component.h"
#include <string>

namespace engine {

// Sorts every renderer below it as one unit, at its own layer and order.
class SortingGroup final : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

} // namespace engine
