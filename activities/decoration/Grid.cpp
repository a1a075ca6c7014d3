/*
 * Lays out placement squares from the object's own position and snaps world positions to their
 * points. DrawGrid creates the squares and records them twice: createdScares holds each one made,
 * for erasing and clearing, while GrisSpaces holds those reachable by row and column through
 * SpaceAt. EraseGrid destroys the squares, and should come between two draws because DrawGrid adds
 * to createdScares without emptying it.
 */
#include "activities/decoration/Grid.h"
#include "activities/decoration/GridSpace.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include <cmath>
#include <string>

namespace {

// Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2.
float RoundHalfToEven(float value) {
    // Relies on the default floating-point rounding mode; std::round would send halves away from
    // zero instead.
    return std::nearbyint(value);
}

} // namespace

void Grid::OnCreate() {
    GrisSpaces.assign(static_cast<std::size_t>(std::max(rows, 0) * std::max(colums, 0)), {});
}

GridSpace* Grid::SpaceAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rows || column >= colums) return nullptr;
    // Rows follow one another: with 5 columns, row 2 and column 1 is slot 11. The size check below
    // is still needed because rows and colums are public and can change after the array was sized.
    const std::size_t at = static_cast<std::size_t>(row * colums + column);
    return at < GrisSpaces.size() ? GrisSpaces[at].Get() : nullptr;
}

bool Grid::CheckDistanceInRange(engine::Vector3 position) const {
    const engine::Vector3 origin = GetTransform().Position();
    // The left and lower edges belong to the grid and the right and upper ones do not. With size
    // 1, 5 columns and origin x 10, x may run from 10 to just under 15. z is not checked.
    return origin.x <= position.x && position.x < origin.x + size * static_cast<float>(colums) &&
           origin.y <= position.y && position.y < origin.y + size * static_cast<float>(rows);
}

engine::Vector3 Grid::GetNearestPointOnGrid(engine::Vector3 position,
                                            engine::Vector3 originalPosition) const {
    // Written as a negation so that a NaN size is refused along with zero and negative ones,
    // before the divisions below.
    if (!(size > 0.0f) || !CheckDistanceInRange(position)) return originalPosition;
    const engine::Vector3 origin = GetTransform().Position();
    // Rounding is done relative to the origin, so the points move with the grid. With size 1 and
    // origin x 10, 12.5 becomes 2.5, rounds to 2 and gives 12.
    const engine::Vector3 local = position - origin;
    return {RoundHalfToEven(local.x / size) * size + origin.x,
            RoundHalfToEven(local.y / size) * size + origin.y,
            RoundHalfToEven(local.z / size) * size + origin.z};
}

void Grid::DrawGrid() {
    drawn = true;
    // A step of zero would never bring the loops below to their end.
    if (!(size > 0.0f)) return;
    const std::size_t cells = static_cast<std::size_t>(std::max(rows, 0) * std::max(colums, 0));
    if (GrisSpaces.size() != cells) GrisSpaces.assign(cells, {});
    const engine::Vector3 origin = GetTransform().Position();
    int i = 0, indexBase = 0;
    for (float x = 0.0f; x < static_cast<float>(colums); x += size, ++i) {
        int j = 0;
        for (float y = 0.0f; y < static_cast<float>(rows); y += size, ++j) {
            const engine::Vector3 point = GetNearestPointOnGrid({origin.x + x, origin.y + y, 0.0f}, {});
            engine::Object* made =
                SquareSpace.empty() ? nullptr : GetRuntime().Instantiate(SquareSpace, point);
            if (!made) {
                made = &GetObject().CreateChild("Square");
                made->transform.SetPosition(point);
            }
            made->transform.SetParent(&GetTransform(), true);
            made->name = "Square_" + std::to_string(j) + "_" + std::to_string(i);
            createdScares.emplace_back(made);
            GridSpace* space = made->GetComponent<GridSpace>();
            if (!space) space = &made->AddComponent<GridSpace>();
            space->RowIndex = j;
            space->ColumIndex = i;
            space->PositionOfThePoint = point;
            // Index counts up each column, unlike GrisSpaces, which goes along rows. With 5 rows
            // and 5 columns at size 1, row 2 of column 1 has Index 7 but lies in slot 11.
            space->Index = indexBase + j;
            // Only a size of 1 fills the array exactly; other squares are drawn but not indexed.
            if (j < rows && i < colums)
                GrisSpaces[static_cast<std::size_t>(j * colums + i)] = engine::Ref<GridSpace>(space);
        }
        indexBase += j;
    }
}

void Grid::EraseGrid() {
    drawn = false;
    for (const engine::Ref<engine::Object>& square : createdScares)
        if (engine::Object* made = square.Get()) engine::Destroy(*made);
    createdScares.clear();
}

// Hides previews and restores colours while the squares themselves stay in place.
void Grid::ClearSpaces() {
    for (const engine::Ref<engine::Object>& square : createdScares)
        if (GridSpace* space = square ? square->GetComponent<GridSpace>() : nullptr) {
            if (engine::Object* preview = space->PreviewObject.Get()) preview->SetActive(false);
            space->ChangeToNormalColor();
        }
}
