#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void MeshGraphic::UpdateMesh() {
    const RectTransform* rect = GetRectTransform();
    const Vector2 size = rect ? rect->Size() : Vector2{};
    if (!dirty && size.x == builtFor.x && size.y == builtFor.y) return;
    vertices.clear();
    triangles.clear();
    OnPopulateMesh(size);
    builtFor = size;
    dirty = false;
}

} // namespace engine::ui
