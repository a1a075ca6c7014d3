#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Object;
}

// One cell of the older square placement grid, as far as the hero's shovel digs it.
class GridSpace final : public engine::Component {
public:
    bool FreeSpace = true;
    engine::Ref<engine::Object> CurrentObjectinPlace;
    engine::Vector3 PositionOfThePoint;
};
