#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Collider2D;
}

// Colliders that come on a moment after their object is shown, and go off as it hides.
class ColliderEnablerOnTime final : public engine::Component {
public:
    float timeToEnableColliders = 1.0f;
    std::vector<engine::Ref<engine::Collider2D>> colliders;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine EnableLater();
    void SetColliders(bool enabled);

    engine::RoutineSlot pending;
};
