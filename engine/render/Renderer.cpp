/*
 * Settles what a renderer is drawn with and which group sorts it. Material values are looked up in
 * two steps, this renderer's overrides first and then whichever material it currently holds.
 */
#include "engine/render/Renderer.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial = std::move(material);
    ownsMaterial = false;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (!sharedMaterial) return nullptr;
    if (!ownsMaterial) {
        // The clone takes the shared material's place in this renderer only, so later calls return
        // the same copy and others holding the original see no change.
        sharedMaterial = sharedMaterial->Clone();
        ownsMaterial = true;
    }
    return sharedMaterial;
}

float Renderer::EffectiveFloat(std::string_view property) const {
    int id = MaterialProperties::PropertyToID(property);
    if (const float* v = overrides.FindFloat(id)) return *v;
    return sharedMaterial ? sharedMaterial->GetFloat(id) : 0.0f;
}

Color Renderer::EffectiveColor(std::string_view property) const {
    int id = MaterialProperties::PropertyToID(property);
    if (const Color* v = overrides.FindColor(id)) return *v;
    return sharedMaterial ? sharedMaterial->GetColor(id) : Color::White();
}

SortingGroup* Renderer::ActiveSortingGroup() const {
    // Starts at the renderer's own object and climbs to the root; a disabled group does not end
    // the search.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        for (SortingGroup* g : t->GetObject().GetComponents<SortingGroup>())
            if (g->Enabled()) return g;
    return nullptr;
}

Bounds Renderer::WorldBounds() const {
    return Bounds(GetTransform().Position(), Vector3{});
}

} // namespace engine
