#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

class IGridCell;

// A decoration grid: cells [x, y] from its origin to the right and up.
class IGrid {
public:
    // The grid's own four steps, numbered from 0.
    enum class Direction { Up, Down, Left, Right };

    virtual ~IGrid() = default;

    virtual engine::Vector3 CellSize() const = 0;
    virtual int Width() const = 0;
    virtual void Width(int value) = 0;
    virtual int Height() const = 0;
    virtual void Height(int value) = 0;
    virtual engine::Vector3 Position() const = 0;
    // The cell at [x, y], or none off the grid.
    virtual IGridCell* Cells(int x, int y) const = 0;
    virtual bool IsShowing() const = 0;
    virtual engine::Vector3 GetNearestPosition(engine::Vector3 position) const = 0;
    virtual IGridCell* GetNearestCell(engine::Vector3 position) const = 0;
    // One step from the cell, kept so that a footprint of `selectorSize` stays on the grid.
    virtual IGridCell* GetNextCell(IGridCell& currentCell, Direction direction,
                                   engine::Vector2 selectorSize) const = 0;
    virtual void ToggleGrid() = 0;
    virtual void HideGrid() = 0;
    virtual void DrawGrid() = 0;
    virtual void DeleteGrid() = 0;
};
