#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Re-arms a door-enter object whenever this object is switched off, so that object runs its own
// deactivation and activation handling.
class DeactivateGatesEnabled final : public engine::Component {
public:
    engine::Ref<engine::Object> DoorEnterObject;

protected:
    void OnDeactivate() override;
};
