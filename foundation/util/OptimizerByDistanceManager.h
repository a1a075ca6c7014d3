#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include <vector>

namespace engine {
class Camera;
}

namespace Optimization {

class BaseOptimizedByDistance;

// One per scene: switches registered objects off while they are far from the main camera and on
// again as it approaches. The allowed distance is set for a camera of orthographic size 6 and
// follows its zoom.
class OptimizerByDistanceManager : public engine::Component {
public:
    static constexpr float ReferenceOrthographicSize = 6.0f;

    engine::Vector2 maxDistance{25.0f, 20.0f}; // recomputed every frame from distanceRatio
    std::vector<engine::Ref<BaseOptimizedByDistance>> optimizables;
    engine::Ref<engine::Camera> cam;
    engine::Vector2 distanceRatio;
    engine::Vector2 originalMaxDistance;

    // The stored manager, else the first one among the loaded objects (then stored).
    static OptimizerByDistanceManager* Instance();

    void Add(BaseOptimizedByDistance& optimizable);
    void Remove(BaseOptimizedByDistance& optimizable);
    void RefreshCamera();
    engine::Vector3 Position() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    static inline engine::Ref<OptimizerByDistanceManager> instance;
};

} // namespace Optimization
