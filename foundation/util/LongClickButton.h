#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Image;
}

// A button that must be held for requaredHoldTime before it acts; its fill image shows the hold.
// A hold started by a submit has no release and runs to the end unless it is cancelled.
class LongClickButton final : public engine::Component,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerUpHandler,
                              public engine::ui::ISubmitHandler {
public:
    bool pointerDown = false;
    float pointerDownTimer = 0.0f; // scaled seconds held so far
    float requaredHoldTime = 1.0f;
    engine::Event<> onLongClick;
    engine::Ref<engine::ui::Image> fillImage;
    bool isClicked = false;

    void Reset();
    // Alternates: the first call marks the button clicked, the next cancels the hold.
    void ButtonDown();

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnSubmit(engine::ui::PointerEventData& eventData) override;

protected:
    void OnFrame() override;

private:
    void ShowFill();
};
