/*
 * Snaps a world piece to a square grid and tells whether it can step to a neighbouring square. The
 * grid is picked shortly after start from those the hero holds; while GridScene is none, moves do
 * nothing and no step is allowed. LastSavedGrid carries the last snapped point from SetPosition to
 * KeepPosition, while the row and column are written by the GridSpace the piece enters.
 */
#include "activities/decoration/GridObject.h"
#include "activities/decoration/Grid.h"
#include "activities/decoration/GridSpace.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/faces/HeroBody.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include <string>

void GridObject::OnCreate() {
    itemToGrid = engine::Ref<ItemSource>(GetObject().GetComponent<ItemSource>());
    LastSavedGrid = GetTransform().Position();
}

void GridObject::OnStart() {
    StartRoutine(FindGrid());
}

engine::Routine GridObject::FindGrid() {
    co_await engine::WaitForSeconds{0.01f};
    if (!itemToGrid) itemToGrid = engine::Ref<ItemSource>(GetObject().GetComponent<ItemSource>());
    if (const HeroBody* hero = HeroBody::Current()) {
        const ItemSource* source = itemToGrid.Get();
        const ItemData* item = source ? source->Item() : nullptr;
        // In the editor area the hero's current grid wins, even for a wall piece. Elsewhere
        // goesOnWall picks the wall grid, and a piece with no item falls to the ground grid.
        Grid* grid = hero->GetInEditorArea()                    ? hero->GetCurrentGrid()
                     : (item && item->customization.goesOnWall) ? hero->GetGameGridWall()
                                                                : hero->GetGameGrid();
        // The room hands the hero its grids only half a second in: a piece its scene set on a grid
        // keeps that one rather than lose it to a hero who has none yet.
        if (grid) GridScene = engine::Ref<Grid>(grid);
    }
    if (const Grid* grid = GridScene.Get(); grid && restarPostAtStart) {
        // Off the grid's rectangle it stays where it is, not at the world's origin.
        const engine::Vector3 here = GetTransform().Position();
        const engine::Vector3 point = grid->GetNearestPointOnGrid(here, here);
        GetTransform().SetPosition(point);
        engine::Log::Info(GetObject().name + " snapped to its grid at " + std::to_string(point.x) + ", " +
                              std::to_string(point.y),
                          &GetObject());
    }
}

void GridObject::SetPosition(engine::Vector3 position, engine::Vector3 originalPosition) {
    const Grid* grid = GridScene.Get();
    if (!grid) return;
    LastSavedGrid = grid->GetNearestPointOnGrid(position, originalPosition);
    GetTransform().SetPosition(LastSavedGrid);
}

void GridObject::KeepPosition() {
    // Snaps the saved point afresh and leaves LastSavedGrid unchanged, so a piece moved elsewhere
    // comes back to it.
    if (const Grid* grid = GridScene.Get())
        GetTransform().SetPosition(grid->GetNearestPointOnGrid(LastSavedGrid, LastSavedGrid));
}

bool GridObject::CanMoveTheObject(engine::Vector3 direction) const {
    const Grid* grid = GridScene.Get();
    if (!grid) return false;
    // A square the grid does not have counts as taken.
    auto freeAt = [grid](int row, int column) {
        const GridSpace* space = grid->SpaceAt(row, column);
        return space && space->FreeSpace;
    };
    // A blocked sideways step falls through to the vertical tests, so a diagonal can still pass on
    // its y part: with (-1, 1) and the left square taken, the answer rests on the square at
    // RowIndex + 1.
    if (direction.x < 0.0f && ColumIndex > 0 && freeAt(RowIndex, ColumIndex - 1)) return true;
    if (direction.x > 0.0f && ColumIndex < grid->colums - 2 && freeAt(RowIndex, ColumIndex + 1)) return true;
    if (direction.y < 0.0f) return RowIndex > 0 && freeAt(RowIndex - 1, ColumIndex);
    if (direction.y > 0.0f) return RowIndex < grid->rows - 1 && freeAt(RowIndex + 1, ColumIndex);
    return false;
}
