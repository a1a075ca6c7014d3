#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

// A placement grid of the house: its cells' points, drawn while the decoration editor runs. The
// cells and the furniture on them arrive with the decoration editor.
class Grid final : public engine::Component {
public:
    float cellSize = 1.0f;
    int columns = 0;
    int rows = 0; // cells from the grid's own position, to the right and up

    bool IsDrawn() const { return drawn; }
    void DrawGrid() { drawn = true; }
    void EraseGrid() { drawn = false; }
    // The nearest cell point to a position, or the fallback for a position outside the grid.
    engine::Vector3 GetNearestPointOnGrid(engine::Vector3 position, engine::Vector3 fallback) const;

private:
    bool drawn = false;
};
