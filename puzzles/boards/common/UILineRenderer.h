#pragma once
#include "engine/core/Vector2.h"
#include "engine/ui/MeshGraphic.h"
#include <vector>

// A line through points on an interface rectangle divided in a grid, built as a strip of quads of
// the graphic's colour.
class UILineRenderer final : public engine::ui::MeshGraphic {
public:
    struct GridSize {
        int x = 1;
        int y = 1;
    };

    GridSize gridSize;
    std::vector<engine::Vector2> points; // in grid cells
    float width = 0.0f;
    float height = 0.0f;
    float unitWidth = 0.0f;
    float unitHeight = 0.0f;
    float thickness = 10.0f;

    // Builds the strip for a rectangle of that size, from the points as they are now.
    void Rebuild(engine::Vector2 rectSize);
    // The same for the object's own rectangle (none: an empty size), and again whenever it is drawn
    // with another size.
    void Rebuild();

protected:
    void OnPopulateMesh(engine::Vector2 rectSize) override;
};
