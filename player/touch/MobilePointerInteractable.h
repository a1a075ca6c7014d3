#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include <limits>

class PointerInteractuable;

// Lets a finger tap a board object directly. Taps on any such object are at least a second apart,
// so a tap that lands on two objects, or a double tap, acts once.
class MobilePointerInteractable final : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    engine::Ref<PointerInteractuable> interactuable;
    // Game time of the last accepted tap, shared by every tappable object.
    static inline float timeOfLastInput = std::numeric_limits<float>::lowest();
    static constexpr float timeBetweenInputs = 1.0f;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;

protected:
    void OnCreate() override;
};
