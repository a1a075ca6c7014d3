#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}
class Grid;

// A room's older square grids, handed to the hero a moment after the room starts, and the blocker
// of its door, shown while he edits so he cannot walk out mid-edit.
class GridsController final : public engine::Component {
public:
    engine::Ref<Grid> GroundGrid;
    engine::Ref<Grid> WallGrid;
    engine::Ref<engine::Object> DoorBLock;

protected:
    void OnStart() override;

private:
    engine::Routine HandToHero();
};
