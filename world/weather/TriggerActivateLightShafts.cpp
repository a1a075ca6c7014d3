/*
 * Ties the light shafts to the player's presence in a trigger zone and to the hour. Entering
 * starts a coroutine that checks both each frame. Leaving only clears flags, and the coroutine
 * requests the fade-out on its next pass and ends. stateHasChanged records that the shafts were
 * switched on, so the fade-in is requested once.
 */
#include "world/weather/TriggerActivateLightShafts.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "world/hours/TimeController.h"
#include "world/weather/LightShaftsController.h"

namespace {
// -1 without a clock, which no hour test accepts.
int Hour() {
    HubWorld* hub = HubWorld::Current();
    const TimeController* clock = hub ? hub->GetTimeController() : nullptr;
    return clock ? clock->CurrentHours() : -1;
}
LightShaftsController* Shafts() {
    HubHud* hub = HubHud::Current();
    return hub ? hub->GetLightShaftsController() : nullptr;
}
} // namespace

void TriggerActivateLightShafts::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    const int hour = Hour();
    if (hour < FirstEntryHour || hour > LastHour) return;
    routineActive = true;
    StartRoutine(ZoneRoutine());
}

void TriggerActivateLightShafts::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    routineActive = false;
    stateHasChanged = false;
}

engine::Routine TriggerActivateLightShafts::ZoneRoutine() {
    for (;;) {
        if (!routineActive) {
            if (LightShaftsController* shafts = Shafts()) shafts->DeactivateNormal();
            co_return;
        }
        const int hour = Hour();
        // Entry needs hour 7 or later, but a player who stays overnight gets the shafts back at 6.
        // They went off at 18, which cleared stateHasChanged and so allows the new fade-in.
        if (hour < FirstShaftHour || hour > LastHour) {
            if (hour > LastHour && stateHasChanged) {
                stateHasChanged = false;
                if (LightShaftsController* shafts = Shafts()) shafts->DeactivateNormal();
            }
        } else if (!stateHasChanged) {
            stateHasChanged = true;
            if (LightShaftsController* shafts = Shafts()) shafts->ActivateNormal();
        }
        co_await engine::NextFrame{};
    }
}
