#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Bounds.h"

namespace Optimization {

// A scene object that the distance optimizer switches off while it is far from the camera. Its box is
// computed once on creation and then only follows the object's displacement.
class BaseOptimizedByDistance : public engine::Component {
public:
    engine::Vector2 additionalSizeToAdd; // extra width and height of the box
    engine::Vector3 startPosition;       // world position when the box was computed
    engine::Bounds bounds;
    bool isOptimized = false; // far and switched off

    engine::Vector2 Position() const;
    engine::Vector2 BoundsSize() const;
    // Half-size of the padded box.
    engine::Vector2 SizeToAdd() const;

    // Calls DoOptimization only on a change.
    void Optimized(bool value);
    virtual void DoOptimization();
    virtual void CalculateBoundSize();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Optimization
