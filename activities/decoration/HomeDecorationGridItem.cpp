/*
 * Remembers a piece's root cell; a root that is null or no GridCellView leaves none.
 */
#include "activities/decoration/HomeDecorationGridItem.h"
#include "activities/decoration/GridCellView.h"

IGridCell* HomeDecorationGridItem::GridCell() const {
    return cell.Get();
}

void HomeDecorationGridItem::Init(IGridCell* root) {
    cell = engine::Ref<GridCellView>(dynamic_cast<GridCellView*>(root));
}
