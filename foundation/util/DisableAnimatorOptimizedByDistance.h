#pragma once
#include "engine/core/Ref.h"
#include "foundation/util/BaseOptimizedByDistance.h"

namespace engine {
class Animator;
}

namespace Optimization {

// Far from the camera only the object's animation state machine stops; the object stays on.
class DisableAnimatorOptimizedByDistance : public BaseOptimizedByDistance {
public:
    engine::Ref<engine::Animator> animator; // looked up on creation

    void DoOptimization() override;

protected:
    void OnCreate() override;
};

} // namespace Optimization
