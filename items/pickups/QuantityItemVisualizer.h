#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <string>

namespace engine::ui {
class Text;
}

// The number shown over a stack lying in the world.
class QuantityItemVisualizer final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> qntText;

    void SetText(const std::string& text);
};
