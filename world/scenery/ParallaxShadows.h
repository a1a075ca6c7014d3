#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Object;
}

// Moves a shadow layer along with the camera, scaled by a speed and the frame time.
class ParallaxShadows final : public engine::Component {
public:
    float parallaxSpeed = 0.0f;
    engine::Ref<engine::Object> mainCamTransform; // the main camera's object
    engine::Vector3 lastCameraPos;

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    void TakeCamera();
};
