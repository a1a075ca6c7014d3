/*
 * Swings a house door at the edges of its opening hours. After a short delay TakeClock finds the
 * clock and sets the door's rotation without a tween; from then on OnFrame compares the hours with
 * isDayTime and plays the tween only when the state has to change. In the hub's always-night mode
 * the door is opened at once and no clock is looked up.
 */
#include "world/hours/HouseTimeController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/tween/TweenUtilities.h"
#include "world/hours/TimeController.h"

void HouseTimeController::OnStart() {
    HubWorld* hub = HubWorld::Current();
    if (hub && hub->GetIsAlwaysNightMode()) {
        AlwaysOpen();
        return;
    }
    StartRoutine(TakeClock());
}

engine::Routine HouseTimeController::TakeClock() {
    co_await engine::WaitForSeconds{ClockDelay};
    HubWorld* hub = HubWorld::Current();
    TimeController* clock = hub && hub->SharedGameData() ? hub->GetGameData()->TimeController() : nullptr;
    if (!clock) co_return; // no clock published: the door is left as the scene built it
    timeController = engine::Ref<TimeController>(clock);
    const bool open = IsInsideOpeningHours();
    TurnDoor(open);
    // Matches the flag to the door just set, so OnFrame does not play the same turn again.
    isDayTime = !open;
}

bool HouseTimeController::IsInsideOpeningHours() const {
    const TimeController* clock = timeController.Get();
    if (!clock) return false;
    // Seconds are left out: with closing hour 16 the door counts as open through all of 16:00 and
    // as shut from 16:01, where t is about 16.017.
    const float t =
        static_cast<float>(clock->CurrentHours()) + static_cast<float>(clock->CurrentMinutes()) / 60.0f;
    return static_cast<float>(hoursToOpen) <= t && t <= static_cast<float>(hoursToClose);
}

void HouseTimeController::OnFrame() {
    // Until TakeClock has stored a clock, the hours have no effect on the door.
    if (isAlwaysOpen || !timeController) return;
    TweenUtilities* tween = door.Get();
    if (!IsInsideOpeningHours()) {
        if (!isDayTime) {
            if (tween) tween->TweenSingleReverse(0);
            isDayTime = true;
        }
    } else if (isDayTime) {
        if (tween) tween->TweenSingle(0);
        isDayTime = false;
    }
}

// Leaves isDayTime alone, so OnFrame lets this opening stand until the hours next change the
// state.
void HouseTimeController::OpenDoorImmediately() {
    if (TweenUtilities* tween = door.Get()) tween->TweenSingle(0);
}

void HouseTimeController::CloseDoorImmediately() {
    closeDoorDelayRoutine.Stop();
    closeDoorDelayRoutine = StartRoutine(CloseDoorDelay());
}

engine::Routine HouseTimeController::CloseDoorDelay() {
    if (TweenUtilities* tween = door.Get()) tween->TweenSingleReverse(0);
    co_await engine::WaitForSeconds{CloseDelay};
}

void HouseTimeController::AlwaysOpen() {
    isAlwaysOpen = true;
    isDayTime = false;
    TurnDoor(true);
}

void HouseTimeController::TurnDoor(bool open) {
    TweenUtilities* tween = door.Get();
    if (!tween) return;
    tween->KillAll(); // a turn still under way would carry the door off the set rotation
    tween->GetTransform().SetLocalEulerAngles({0.0f, open ? OpenAngle : 0.0f, 0.0f});
}
