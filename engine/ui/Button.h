#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A control that raises onClick when clicked, tapped or submitted while interactable.
class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;

    // A click from code: raised only while the button is active and interactable, as a player's would be.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(PointerEventData& eventData) override;
};

} // namespace engine::ui
