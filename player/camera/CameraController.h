#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// A plain smoothed follow: after every frame's updates the camera closes part of the way to its
// target, the part growing with the frame time.
class CameraController final : public engine::Component {
public:
    engine::Ref<engine::Object> currentTarget;
    engine::Ref<engine::Object> cameraTransform; // its own object when unset
    float cameraSpeed = 1.0f;

    static constexpr float CameraDepth = -10.0f;

protected:
    void OnLateFrame() override;
};
