#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

// A one-shot delay a scene can wire: Wait, then actionsAfterWait. A call during a wait is ignored.
class Waiter final : public engine::Component {
public:
    engine::Event<> actionsAfterWait;
    bool waiting = false;

    void Wait(float seconds);

protected:
    void OnDeactivate() override { waiting = false; }

private:
    engine::Routine WaitThenAct(float seconds);
    engine::RoutineSlot wait;
};
