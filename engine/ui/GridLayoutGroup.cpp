/*
 * Places children in equal cells, filling one row before starting the next. PreferredSize and
 * SetLayout both take their column count from ColumnsFor, so the size asked for agrees with the
 * placing. In flexible mode that count follows the rectangle's current width, and so the preferred
 * height does too.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include <algorithm>
#include <cmath>

namespace engine::ui {

int GridLayoutGroup::ColumnsFor(int childCount) const {
    // Both counts are raised to at least 1, which keeps the division and the clamp below valid for
    // an empty grid.
    int n = std::max(1, childCount);
    int count = std::max(1, constraintCount);
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        return count;
    case GridConstraint::FixedRowCount:
        // Rounds up: 7 children in 2 rows need (7 + 2 - 1) / 2 = 4 columns.
        return (n + count - 1) / count;
    case GridConstraint::Flexible:
        break;
    }
    RectTransform* rect = Rect();
    float width = rect ? rect->Size().x - padding.left - padding.right : 0.0f;
    float pitch = cellSize.x + spacing.x;
    // A row has one gap fewer than cells, so one spacing is added to the width first: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from
    // losing a column that just fits.
    int fit = pitch > 0.0f ? static_cast<int>(std::floor((width + spacing.x + 1e-3f) / pitch)) : 1;
    return std::clamp(fit, 1, n);
}

int GridLayoutGroup::ColumnCount() const {
    return ColumnsFor(static_cast<int>(LayoutChildren().size()));
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    int cols = ColumnsFor(n);
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // Columns left empty take no width: 3 children with 5 fixed columns ask for 3 columns.
    int usedCols = std::min(cols, std::max(n, 1));
    float w = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::SetLayout() {
    RectTransform* rect = Rect();
    if (!rect) return;
    std::vector<RectTransform*> children = LayoutChildren();
    int cols = ColumnsFor(static_cast<int>(children.size()));
    Vector2 size = rect->Size();
    Vector2 need = PreferredSize();
    Vector2 align = AlignmentFraction();
    // Spare room is never negative, so a grid too large for its rectangle starts at the padding
    // and overflows on the far side.
    Vector2 start{padding.left + std::max(0.0f, size.x - need.x) * align.x,
                  padding.top + std::max(0.0f, size.y - need.y) * align.y};
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % cols;
        int row = static_cast<int>(i) / cols;
        Vector2 topLeft{start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)};
        PlaceChild(*children[i], topLeft, cellSize);
    }
}

} // namespace engine::ui
