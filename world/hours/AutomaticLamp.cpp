/*
 * Turns the game clock's hours into two scene events, one for hours inside the configured
 * intervals and one for hours outside them. The registry announces the clock, so the clock need
 * not exist yet when this component starts; OnHourChanged then sorts each hour it hears of. Both
 * subscriptions call back into this object, so they are kept as members and released on
 * destruction.
 */
#include "world/hours/AutomaticLamp.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWorld.h"
#include "world/hours/TimeController.h"

void AutomaticLamp::OnStart() {
    if (!gameData)
        if (HubWorld* hub = HubWorld::Current()) gameData = hub->SharedGameData();
    if (!gameData) {
        engine::Log::Warning("AutomaticLamp on " + GetObject().name + " has no registry; set its gameData.",
                             &GetObject());
        return;
    }
    registryListener = gameData->AddTimeControllerListener([this] { OnTimeControllerAssigned(); });
}

void AutomaticLamp::OnTimeControllerAssigned() {
    TimeController* clock = gameData ? gameData->TimeController() : nullptr;
    if (!clock) return;
    timeController = engine::Ref<TimeController>(clock);
    hourListener = clock->AddHourChangedListener([this](int hour) { OnHourChanged(hour); });
    OnHourChanged(clock->CurrentHours());
}

void AutomaticLamp::OnHourChanged(int hour) {
    for (const engine::Vector2& interval : turnOnIntervals) {
        // The cast drops fractions, so 18.9..23.5 covers hours 18 to 23. A night across midnight
        // needs two entries, such as 20..23 and 0..5.
        const int from = static_cast<int>(interval.x);
        const int to = static_cast<int>(interval.y);
        if (from <= hour && hour <= to) {
            // Only the first matching interval decides.
            if (from != to)
                HourChangedInsideInterval.Invoke();
            else
                HourChangedOutsideInterval.Invoke();
            return;
        }
    }
    HourChangedOutsideInterval.Invoke();
}

void AutomaticLamp::OnDestroy() {
    hourListener.Release();
    registryListener.Release();
}
