#pragma once
#include "engine/core/Component.h"
#include <memory>

namespace engine {
class Material;
}

// Switches the glow of an outline material; scene events call it.
class SetOutlineValues final : public engine::Component {
public:
    std::shared_ptr<engine::Material> mat;

    void EnableGlow();
    void DisableGlow();
};
