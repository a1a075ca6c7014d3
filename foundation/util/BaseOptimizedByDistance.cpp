/*
 * Measures a box around an object's sprites on creation, registers the object with the distance
 * manager, and switches it off or on when told that it is far or near. The box is not measured
 * again as the object moves; Position shifts its centre instead.
 */
#include "foundation/util/BaseOptimizedByDistance.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/util/OptimizerByDistanceManager.h"

namespace Optimization {

engine::Vector2 BaseOptimizedByDistance::Position() const {
    // With a box centre of x = 10 measured while the object stood at x = 8, moving the object to x
    // = 11 gives 10 + (11 - 8) = 13.
    const engine::Vector3 moved = bounds.center + (GetTransform().Position() - startPosition);
    return {moved.x, moved.y};
}

engine::Vector2 BaseOptimizedByDistance::BoundsSize() const {
    const engine::Vector3 size = bounds.Size();
    return {size.x, size.y};
}

engine::Vector2 BaseOptimizedByDistance::SizeToAdd() const {
    // A 4 by 2 box with 2 by 2 added gives (3, 2).
    return (additionalSizeToAdd + BoundsSize()) * 0.5f;
}

void BaseOptimizedByDistance::Optimized(bool value) {
    if (value == isOptimized) return;
    // Stored before the call, because DoOptimization reads the flag to choose the state.
    isOptimized = value;
    DoOptimization();
}

void BaseOptimizedByDistance::DoOptimization() {
    GetObject().SetActive(!isOptimized);
}

void BaseOptimizedByDistance::CalculateBoundSize() {
    startPosition = GetTransform().Position();
    // Starts as a point at the object's position, so the box contains that position and an object
    // without sprites keeps a zero size.
    bounds = engine::Bounds(startPosition, engine::Vector3::Zero());
    for (const engine::SpriteRenderer* sprite :
         GetObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        const engine::Bounds box = sprite->WorldBounds();
        bounds.Encapsulate(box.Min());
        bounds.Encapsulate(box.Max());
    }
}

void BaseOptimizedByDistance::OnCreate() {
    CalculateBoundSize();
    if (OptimizerByDistanceManager* manager = OptimizerByDistanceManager::Instance()) manager->Add(*this);
}

void BaseOptimizedByDistance::OnDestroy() {
    if (OptimizerByDistanceManager* manager = OptimizerByDistanceManager::Instance()) manager->Remove(*this);
}

} // namespace Optimization
