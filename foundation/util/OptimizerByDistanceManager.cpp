/*
 * Keeps a list of optimizable objects and tells each one every frame whether it is far from the
 * main camera. Objects enter and leave through Add and Remove, and what being far means for them
 * is left to their Optimized method. OnCreate settles which manager is the live one and fixes the
 * ratio that OnFrame scales by zoom.
 */
#include "foundation/util/OptimizerByDistanceManager.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "foundation/util/BaseOptimizedByDistance.h"
#include <algorithm>
#include <cmath>

namespace Optimization {

OptimizerByDistanceManager* OptimizerByDistanceManager::Instance() {
    if (OptimizerByDistanceManager* live = instance.Get()) return live;
    if (!engine::Runtime::HasCurrent()) return nullptr;
    OptimizerByDistanceManager* found =
        engine::Runtime::Current().FindObjectOfType<OptimizerByDistanceManager>();
    // May store null when none is found; the next call then searches again.
    instance = found;
    return found;
}

void OptimizerByDistanceManager::OnCreate() {
    // Instance() may find this very object or another loaded manager; only in the second case does
    // this one give way, taking its whole object with it.
    if (OptimizerByDistanceManager* live = Instance(); live && live != this) {
        engine::Destroy(GetObject());
        return;
    }
    instance = this;
    // Taken before OnFrame starts overwriting maxDistance: the default (25, 20) divided by 6 gives
    // about (4.17, 3.33).
    distanceRatio = maxDistance / ReferenceOrthographicSize;
    originalMaxDistance = maxDistance;
    RefreshCamera();
}

void OptimizerByDistanceManager::OnDestroy() {
    // A duplicate being destroyed must not clear the live manager's slot.
    if (instance.Get() == this) instance.Reset();
}

void OptimizerByDistanceManager::Add(BaseOptimizedByDistance& optimizable) {
    optimizables.emplace_back(&optimizable);
}

void OptimizerByDistanceManager::Remove(BaseOptimizedByDistance& optimizable) {
    std::erase_if(optimizables, [&](const engine::Ref<BaseOptimizedByDistance>& r) {
        // Also drops references whose objects are already gone.
        return !r || r.Get() == &optimizable;
    });
}

void OptimizerByDistanceManager::RefreshCamera() {
    cam = engine::Camera::Main();
}

engine::Vector3 OptimizerByDistanceManager::Position() const {
    engine::Camera* camera = cam.Get();
    return camera ? camera->GetTransform().Position() : engine::Vector3();
}

void OptimizerByDistanceManager::OnFrame() {
    if (!cam) RefreshCamera();
    engine::Camera* camera = cam.Get();
    if (!camera) return;
    // At orthographic size 9 the default limits grow to (37.5, 30).
    maxDistance = distanceRatio * camera->orthographicSize;
    const engine::Vector3 c = Position();
    // A copy: switching an object off or on may make it register or leave.
    const std::vector<engine::Ref<BaseOptimizedByDistance>> walk = optimizables;
    for (const engine::Ref<BaseOptimizedByDistance>& ref : walk) {
        BaseOptimizedByDistance* o = ref.Get();
        if (!o) continue;
        const engine::Vector2 p = o->Position();
        const engine::Vector2 size = o->additionalSizeToAdd + o->BoundsSize();
        // Measured to the object's near edge, and one axis is enough. With the camera at x = 0, a
        // limit of 25 and a width of 6, an object at x = 27 is near (24) and one at x = 29 is far
        // (26).
        const bool far = std::fabs(p.x - c.x) - size.x / 2.0f > maxDistance.x ||
                         std::fabs(p.y - c.y) - size.y / 2.0f > maxDistance.y;
        o->Optimized(far);
    }
}

} // namespace Optimization
