#pragma once
#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/MaterialProperties.h"
#include <memory>
#include <string>

namespace engine {

class Material;
class SortingGroup;

// Base of everything drawn: visibility, sorting, the shared material, an own copy made on first
// ask and overrides that leave the material alone.
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Drawn when enabled and on an active object.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    const std::shared_ptr<Material>& GetSharedMaterial() const { return sharedMaterial; }
    // Replaces what the renderer draws with; an own copy made earlier is dropped.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own copy, made from the shared material on the first ask; null without one.
    std::shared_ptr<Material> GetMaterial();
    bool HasOwnMaterial() const { return ownsMaterial; }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { overrides = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = overrides; }
    bool HasPropertyBlock() const { return !overrides.IsEmpty(); }
    // What the backend draws with: an override if any, else the material's value.
    float EffectiveFloat(std::string_view property) const;
    Color EffectiveColor(std::string_view property) const;

    // The nearest enabled sorting group above or on this object, if any.
    SortingGroup* ActiveSortingGroup() const;

    virtual Bounds WorldBounds() const;

private:
    std::shared_ptr<Material> sharedMaterial;
    bool ownsMaterial = false;
    MaterialPropertyBlock overrides;
};

} // namespace engine
