#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <string>

namespace engine::ui {
class Text;
}

// A developer read-out of the frame time and rate. Outside a development build it removes its
// own object when it starts.
class FPSDisplay final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;
    engine::Color labelColor = engine::Color::White();
    float deltaTime = 0.0f; // the smoothed frame time

    // "16.7 ms (60 fps)"
    static std::string Describe(float frameSeconds);

protected:
    void OnStart() override;
    void OnFrame() override;
};
