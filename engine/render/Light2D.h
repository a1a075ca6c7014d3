#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

enum class Light2DType { Global, Point, Freeform, Sprite };

// A 2D light: a global tint or a point light fading out to its outer radius.
class Light2D final : public Component {
public:
    Light2DType lightType = Light2DType::Point;
    float intensity = 1.0f;
    Color color = Color::White();
    float pointLightInnerRadius = 0.0f;
    float pointLightOuterRadius = 1.0f;
};

} // namespace engine
