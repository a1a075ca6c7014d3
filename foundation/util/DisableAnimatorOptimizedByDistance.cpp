/*
 * Caches the object's animator on creation and, whenever DoOptimization runs, sets its enabled
 * state to the opposite of isOptimized; without an animator nothing changes.
 */
#include "foundation/util/DisableAnimatorOptimizedByDistance.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

namespace Optimization {

void DisableAnimatorOptimizedByDistance::OnCreate() {
    BaseOptimizedByDistance::OnCreate();
    animator = GetObject().GetComponent<engine::Animator>();
}

void DisableAnimatorOptimizedByDistance::DoOptimization() {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(!isOptimized);
}

} // namespace Optimization
