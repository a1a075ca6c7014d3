#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"

// The memory board's start: pressed it shrinks, released it starts the board and goes away.
class StartButton final : public engine::Component,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
public:
    static constexpr float PressScale = 0.8f;

    engine::Vector3 originalSize;

    void OnClickDown();
    void OnClickUp();
    void OnPointerDown(engine::ui::PointerEventData&) override { OnClickDown(); }
    void OnPointerUp(engine::ui::PointerEventData&) override { OnClickUp(); }

protected:
    void OnStart() override;
};
