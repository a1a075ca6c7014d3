#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include <string>

// A digit of the code lock: it shrinks while pressed and appends its digits when released.
class NumberButton final : public engine::Component,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerUpHandler {
public:
    static constexpr float PressScale = 0.8f;

    engine::Vector3 originalSize;
    std::string number;

    void Pressed();
    void Released();
    // A click or a touch on the button's own collider.
    void OnPointerDown(engine::ui::PointerEventData&) override { Pressed(); }
    void OnPointerUp(engine::ui::PointerEventData&) override { Released(); }

protected:
    void OnCreate() override;
};
