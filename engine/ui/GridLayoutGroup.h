#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, row by row from the top left. A fixed column count below 1 counts
// as 1.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vector2 PreferredSize() const override;
    // Columns the grid uses for its current children and width.
    int ColumnCount() const;

private:
    int ColumnsFor(int childCount) const;
};

} // namespace engine::ui
