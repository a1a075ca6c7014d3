#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GridCellView;
class IGridCell;

// The mark of a placed piece of furniture: the root cell it is recorded at, none while it is held.
class HomeDecorationGridItem final : public engine::Component {
public:
    IGridCell* GridCell() const;
    void Init(IGridCell* cell);
    void Remove() { cell.Reset(); }

private:
    engine::Ref<GridCellView> cell;
};
