#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class CraftableButtonController;

// Focusing a recipe button with the keyboard or a gamepad chooses its recipe, as a click does.
class CraftableButtonPressOnSelected final : public engine::Component, public engine::ui::ISelectHandler {
public:
    engine::Ref<CraftableButtonController> controller;

    void OnSelect(engine::ui::PointerEventData& eventData) override;
};
