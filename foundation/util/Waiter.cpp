#include "foundation/util/Waiter.h"

void Waiter::Wait(float seconds) {
    if (waiting) return;
    wait = StartRoutine(WaitThenAct(seconds));
}

engine::Routine Waiter::WaitThenAct(float seconds) {
    waiting = true;
    co_await engine::WaitForSeconds{seconds};
    actionsAfterWait.Invoke();
    // Cleared only after the event, so a listener that calls Wait from inside it is ignored.
    waiting = false;
}
