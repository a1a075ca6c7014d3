/*
 * Builds a grid of cells from its width, height and cell size, then finds cells by index, by
 * distance or by one cursor step. Every lookup goes through GetCellAtValues, which is the one
 * place that checks bounds. Drawing and hiding switch the cells' parent and keep isShowing and the
 * hold on the hero in step with each other.
 */
#include "activities/decoration/GridView.h"
#include "activities/decoration/GridCellView.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include <algorithm>
#include <cmath>

engine::Vector3 GridView::Position() const {
    return GetTransform().Position();
}

void GridView::Build() {
    if (built) return;
    built = true;
    // A negative size would turn into a huge count in the cast below; clamped to 0 it gives an
    // empty grid.
    width = std::max(width, 0);
    heigh = std::max(heigh, 0);
    cells.assign(static_cast<std::size_t>(width * heigh), {});
    // With no cellsParent the cells hang under the grid's own object, which DrawGrid and HideGrid
    // do not switch.
    engine::Object& parent = cellsParent ? *cellsParent : GetObject();
    const engine::Vector3 origin = Position();
    for (int y = 0; y < heigh; ++y) {
        for (int x = 0; x < width; ++x) {
            engine::Object* made = cellTemplate.empty()
                                       ? nullptr
                                       : GetRuntime().InstantiateAsChild(cellTemplate, parent.transform);
            if (!made) made = &parent.CreateChild("Cell");
            GridCellView* cell = made->GetComponent<GridCellView>();
            if (!cell) cell = &made->AddComponent<GridCellView>();
            made->name = "Cell_" + std::to_string(x) + "_" + std::to_string(y);
            cell->Initialize(x, y,
                             origin + engine::Vector3(cellSize.x * static_cast<float>(x),
                                                      cellSize.y * static_cast<float>(y), 0.0f));
            // Columns lie one after another: with heigh 5, cell [2, 3] is at 2 * 5 + 3 = 13.
            // GetCellAtValues must use the same formula.
            cells[static_cast<std::size_t>(x * heigh + y)] = engine::Ref<GridCellView>(cell);
            // The raise is an offset to the position given in Initialize, so it has to follow it.
            // With heigh 6, rows 4 and 5 are raised.
            if (IsWall(y)) cell->AddToPosition({0.0f, WallRaise, 0.0f});
        }
        HideGrid();
    }
}

IGridCell* GridView::Cells(int x, int y) const {
    return GetCellAtValues(x, y);
}

GridCellView* GridView::GetCellAtValues(int x, int y) const {
    // Checked per axis, since a y equal to heigh would otherwise land on the bottom cell of the
    // next column.
    if (x < 0 || y < 0 || x >= width || y >= heigh) return nullptr;
    const std::size_t at = static_cast<std::size_t>(x * heigh + y);
    // Width and height can be set without rebuilding, so the index is also held against the cells
    // really made.
    return at < cells.size() ? cells[at].Get() : nullptr;
}

IGridCell* GridView::GetNearestCell(engine::Vector3 position) const {
    IGridCell* nearest = nullptr;
    float best = 0.0f;
    for (int y = 0; y < heigh; ++y)
        for (int x = 0; x < width; ++x) {
            GridCellView* cell = GetCellAtValues(x, y);
            if (!cell) continue;
            const engine::Vector3 d = cell->Position() - position;
            const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            // The strict comparison keeps the first of equally near cells, the lowest row and then
            // the leftmost. A grid without cells gives none.
            if (!nearest || distance < best) {
                nearest = cell;
                best = distance;
            }
        }
    return nearest;
}

IGridCell* GridView::GetNextCell(IGridCell& currentCell, Direction direction,
                                 engine::Vector2 selectorSize) const {
    int x = currentCell.X(), y = currentCell.Y();
    switch (direction) {
    case Direction::Up:
        ++y;
        break;
    case Direction::Down:
        --y;
        break;
    case Direction::Left:
        --x;
        break;
    case Direction::Right:
        ++x;
        break;
    }
    const int sizeX = static_cast<int>(selectorSize.x), sizeY = static_cast<int>(selectorSize.y);
    // The last root column is width - sizeX: on a grid 8 wide, a footprint of 3 stops at x = 5,
    // and a step right from there returns the same cell.
    if (x < 0)
        x = 0;
    else if (x > width - sizeX)
        x = width - sizeX;
    if (y < 0)
        y = 0;
    else if (y > heigh - sizeY)
        y = heigh - sizeY;
    // A footprint wider or higher than the grid has no valid range: it stays where it is.
    IGridCell* next = GetCellAtValues(x, y);
    return next ? next : &currentCell;
}

bool GridView::IsAtTopLimit(const IGridCell& currentCell, engine::Vector2 selectorSize) const {
    // With heigh 6, a footprint 2 high is at the limit from y = 4 upwards.
    return currentCell.Y() + static_cast<int>(selectorSize.y) >= heigh;
}

void GridView::ToggleGrid() {
    if (isShowing)
        HideGrid();
    else
        DrawGrid();
}

void GridView::DrawGrid() {
    if (engine::Object* parent = cellsParent.Get()) parent->SetActive(true);
    isShowing = true;
    hold.Hold();
}

void GridView::HideGrid() {
    if (engine::Object* parent = cellsParent.Get()) parent->SetActive(false);
    isShowing = false;
    hold.Release();
}
