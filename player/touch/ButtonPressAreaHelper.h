#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Button;
class RectTransform;
} // namespace engine::ui

// A larger press area for a small button on phones: it sits centred on the button and a click on
// it clicks the button.
class ButtonPressAreaHelper final : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::RectTransform> layoutRect; // its own rectangle when unset

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

protected:
    void OnStart() override;
};
