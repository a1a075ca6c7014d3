/*
 * Keeps a set of objects on only while the clock is inside an hour window. OnStart switches them
 * off and subscribes to the hub's clock. Each hour change then goes through IsInsideWindow, and
 * the objects are touched only when the answer differs from isEnabled.
 */
#include "world/hours/EnableObjOnHour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWorld.h"
#include "world/hours/TimeController.h"

// The end hour is outside: 20 to 6 holds 23 and 5 but not 6. Equal hours give an empty window.
bool EnableObjOnHour::IsInsideWindow(int hour, int hourToEnable, int hourToDisable) {
    if (hourToEnable <= hourToDisable) return hourToEnable <= hour && hour < hourToDisable;
    return hour >= hourToEnable || hour < hourToDisable;
}

void EnableObjOnHour::OnStart() {
    if (HubWorld* hub = HubWorld::Current()) timeController = hub->GetTimeController();
    isEnabled = false;
    SetObjects(false);
    TimeController* clock = timeController.Get();
    if (!clock) {
        engine::Log::Warning("EnableObjOnHour on " + GetObject().name +
                                 " found no game clock on the hub; its objects stay off.",
                             &GetObject());
        return;
    }
    // Subscribing also calls the listener at once, so a start inside the window switches the
    // objects on here; isEnabled must already be false by then.
    hourListener = clock->AddHourChangedListener([this](int hour) { CheckHourToEnableDisable(hour); });
}

void EnableObjOnHour::CheckHourToEnableDisable(int /*hour*/) {
    const TimeController* clock = timeController.Get();
    if (!clock) return;
    const bool inside = IsInsideWindow(clock->CurrentHours(), hourToEnable, hourToDisable);
    if (inside == isEnabled) return;
    SetObjects(inside);
    isEnabled = inside;
}

void EnableObjOnHour::SetObjects(bool active) {
    for (const engine::Ref<engine::Object>& object : objsToEnable)
        if (engine::Object* target = object.Get()) target->SetActive(active);
}

void EnableObjOnHour::OnDestroy() {
    hourListener.Release();
}
