#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <string>
#include <vector>

class GridSpace;

// The older square placement grid: squares laid out from the grid's own position to the right and
// up while the hero edits, erased when he stops; world pieces snap to its points.
class Grid final : public engine::Component {
public:
    float size = 1.0f; // distance between points
    int colums = 5;
    int rows = 5;
    std::string SquareSpace; // a template carrying a GridSpace; bare squares when empty
    std::vector<engine::Ref<engine::Object>> createdScares;
    std::vector<engine::Ref<GridSpace>> GrisSpaces; // [row * colums + column]

    bool IsDrawn() const { return drawn; }
    // The square at [row, column], or none.
    GridSpace* SpaceAt(int row, int column) const;
    void DrawGrid();
    void EraseGrid();
    void ClearSpaces();
    bool CheckDistanceInRange(engine::Vector3 position) const;
    // The nearest point to a position (halves go to the even neighbour), or the fallback outside.
    engine::Vector3 GetNearestPointOnGrid(engine::Vector3 position, engine::Vector3 originalPosition) const;

protected:
    void OnCreate() override;

private:
    bool drawn = false;
};
