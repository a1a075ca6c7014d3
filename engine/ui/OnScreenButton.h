#pragma once
#include "engine/ui/EventHandlers.h"
#include "engine/ui/OnScreenControl.h"

namespace engine::ui {

// An on-screen button: 1 on its control while pressed, 0 on release.
class OnScreenButton final : public OnScreenControl, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};

} // namespace engine::ui
