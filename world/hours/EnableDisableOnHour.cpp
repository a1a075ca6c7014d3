/*
 * Puts the objects into the state that fits the current hour, once, shortly after activation.
 * OnActivate starts a delayed routine that finds the clock through the registry and switches the
 * objects. OnDeactivate stops that routine, so an activation shorter than the delay changes
 * nothing.
 */
#include "world/hours/EnableDisableOnHour.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWorld.h"
#include "world/hours/TimeController.h"

void EnableDisableOnHour::OnActivate() {
    enableRoutine = StartRoutine(ActivationRoutine());
}

void EnableDisableOnHour::OnDeactivate() {
    enableRoutine.Stop();
}

engine::Routine EnableDisableOnHour::ActivationRoutine() {
    co_await engine::WaitForSeconds{ActivationDelay};
    if (!gameData)
        if (HubWorld* hub = HubWorld::Current()) gameData = hub->SharedGameData();
    const TimeController* clock = gameData ? gameData->TimeController() : nullptr;
    // Without a clock the objects keep the state they have.
    if (!clock) co_return;
    const int hour = clock->CurrentHours();
    // With hours 8 and 18, hours 8 and 12 switch the objects on, while 18 and 20 switch them off.
    if (hour == hourToEnable)
        SetObjects(true);
    else if (hour == hourToDisable)
        SetObjects(false);
    else
        SetObjects(hourToEnable < hour && hour < hourToDisable);
}

void EnableDisableOnHour::CheckHourToChangeBehaviour(int hour) {
    if (hour == hourToEnable) SetObjects(true);
    if (hour == hourToDisable) SetObjects(false);
}

void EnableDisableOnHour::SetObjects(bool active) {
    for (const engine::Ref<engine::Object>& object : objects)
        if (engine::Object* target = object.Get()) target->SetActive(active);
}
