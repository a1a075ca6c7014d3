#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"
#include <vector>

namespace engine::ui {

// A graphic that builds its own mesh: coloured vertices around its rectangle's pivot, in canvas units
// before scale, and triangles of three vertex indices. The mesh is rebuilt when it is marked dirty
// or the rectangle's size changes, before it is drawn.
class MeshGraphic : public Graphic {
public:
    struct Vertex {
        Vector2 position;
        Color color;
    };

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles() const { return triangles; }
    // Builds the mesh for the rectangle as it is now, when it is stale.
    void UpdateMesh();
    void SetVerticesDirty() { dirty = true; }

protected:
    // Fills `vertices` and `triangles` (both cleared) for a rectangle of that size.
    virtual void OnPopulateMesh(Vector2 rectSize) = 0;

    std::vector<Vertex> vertices;
    std::vector<int> triangles;

private:
    bool dirty = true;
    Vector2 builtFor{-1.0f, -1.0f};
};

} // namespace engine::ui
