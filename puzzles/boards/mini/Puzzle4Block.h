#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include <string>

// One of the memory board's four buttons: it shines when shown or pressed, and tells the board
// which it is when released.
class Puzzle4Block final : public engine::Component,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerUpHandler {
public:
    static constexpr float PressScale = 0.8f;

    std::string shineAnimation = "Shine";
    int tokenId = 0;
    engine::Vector3 originalSize;

    void Pressed();
    void Released();
    // The trigger on the button's first child, which carries the shine.
    void Shine();
    void OnPointerDown(engine::ui::PointerEventData&) override { Pressed(); }
    void OnPointerUp(engine::ui::PointerEventData&) override { Released(); }

protected:
    void OnStart() override;
};
