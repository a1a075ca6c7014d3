#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

// Temporary changes to the hero's body; the maze's small doors shrink him while he passes.
class StatusEffects final : public engine::Component {
public:
    engine::Transform* target =
        nullptr; // the hero's body, a child of his object; his own transform when unset

    bool IsScaled() const { return isScaled; }

    void ScaleDown();
    void ResetScale();

private:
    engine::Transform& Target() const;

    bool isScaled = false;
};
