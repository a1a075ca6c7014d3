#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The hero's mirror clone: while active, the hero's walking, facing and pushing are repeated on
// its animator.
class ZadClone final : public engine::Component {
public:
    engine::Ref<engine::Animator> animator; // the clone's own when unset

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
