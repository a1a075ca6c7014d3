#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

// Keeps its object's up direction pointing at a target, as the hook hangs toward the rod tip.
class LookAtTarget final : public engine::Component {
public:
    engine::Transform* target = nullptr;

protected:
    void OnFrame() override;
};
