#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class BoxCollider2D;
}
class Grid;
class ItemSource;

// A world piece that lives on an older square grid: it snaps to the grid's points and the squares
// it stands on know it.
class GridObject final : public engine::Component {
public:
    engine::Ref<Grid> GridScene;
    engine::Vector3 LastSavedGrid;
    engine::Ref<ItemSource> itemToGrid;
    int RowIndex = 0;
    int ColumIndex = 0;
    engine::Ref<engine::BoxCollider2D> Colider;
    bool restarPostAtStart = true;

    void SetPosition(engine::Vector3 position, engine::Vector3 originalPosition);
    void KeepPosition();
    engine::Vector3 ReturnLastGrid() const { return LastSavedGrid; }
    bool CanMoveTheObject(engine::Vector3 direction) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine FindGrid();
};
