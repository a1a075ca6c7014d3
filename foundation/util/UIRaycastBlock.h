#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/EventHandlers.h"

// An interface element whose press counts only where no world object of the blocked layers lies
// under the pointer.
class UIRaycastBlock final : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    engine::Event<> buttonDown;
    engine::LayerMask blockedLayer;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;

private:
    static constexpr float reach = 100.0f;
};
