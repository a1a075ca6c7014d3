#pragma once
#include "engine/core/Component.h"
#include <memory>
#include <string>

namespace engine {
class Material;
}

// A developer's check for sprites left on the renderer's default lit material: each frame while
// enabled in a development build it logs them (only the first with logOnlyOne, then it stops).
class WrongMaterialFinder final : public engine::Component {
public:
    static constexpr const char* wrongMaterialName = "Sprite-Lit-Default";

    bool enableOnAwake = false;
    bool logOnlyOne = true;
    std::shared_ptr<engine::Material> correctMaterial;

    // Gives every such sprite correctMaterial; the number changed.
    int FixWrongMaterials();

protected:
    void OnCreate() override;
    void OnFrame() override;
};
