#pragma once
#include "engine/ui/EventHandlers.h"
#include "engine/ui/OnScreenControl.h"

namespace engine::ui {

// An on-screen stick: while pressed, the pointer's offset from the press point divided by
// movementRange (at most length 1) goes to its control; release sends (0, 0).
class OnScreenStick final : public OnScreenControl, public IPointerDownHandler, public IPointerUpHandler {
public:
    float movementRange = 50.0f; // screen pixels for a full push

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    Vector2 CurrentValue() const { return value; }

protected:
    void OnFrame() override;
    void OnDeactivate() override;

private:
    int pointerId = 0;
    bool held = false;
    Vector2 start;
    Vector2 value;
};

} // namespace engine::ui
