#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Canvas;
}

// Switches off a canvas that the phone build does not show.
class HideCanvasOnMobile final : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> canvas;

protected:
    void OnCreate() override;
};
