#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The house's grids as a room: the blocker of its door, shown while the hero decorates outside the
// decoration area so he cannot walk out mid-edit.
class GridsController final : public engine::Component {
public:
    engine::Ref<engine::Object> DoorBLock;
};
