#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// A board object the puzzle pointer clicks; on a touch screen it can also be tapped.
class PointerInteractuable final : public engine::Component {
public:
    bool canInteract = true;
    engine::Event<> eventWhenPointerClicks;

    // Raises the click event while the object can interact.
    void InvokeEvent();

protected:
    void OnCreate() override;
};
