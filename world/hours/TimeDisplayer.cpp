/*
 * Subscribes to the registry for the clock and rewrites the text from it every frame, doing
 * nothing while the registry, the clock or the text is absent.
 */
#include "world/hours/TimeDisplayer.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameData.h"
#include "world/hours/TimeController.h"
#include <cstdio>

namespace {
std::string TwoDigits(int value) {
    char out[16];
    // Two is the least width, not the most: 7 gives 07 and 123 gives 123, so a long day count is
    // not cut.
    std::snprintf(out, sizeof out, "%02d", value);
    return out;
}
} // namespace

std::string TimeDisplayer::Describe(const TimeController& clock) {
    // The rate in its shortest decimal form: 1, 0.5, 60.
    char rate[32];
    std::snprintf(rate, sizeof rate, "%g", static_cast<double>(clock.minutesPerSecond));
    return TwoDigits(clock.CurrentDay()) + "d " + TwoDigits(clock.CurrentHours()) + "h " +
           TwoDigits(clock.CurrentMinutes()) + "m " + TwoDigits(clock.CurrentSeconds()) + "s  1s = " + rate +
           "m";
}

void TimeDisplayer::OnStart() {
    if (!gameData) return;
    clockAssigned = gameData->AddTimeControllerListener([this] {
        if (gameData) timeController = engine::Ref<TimeController>(gameData->TimeController());
    });
}

void TimeDisplayer::OnFrame() {
    const TimeController* clock = timeController.Get();
    engine::ui::Text* text = txtTime.Get();
    if (clock && text) text->text = Describe(*clock);
}

void TimeDisplayer::OnDestroy() {
    // The listener captures this object, so it is taken off the registry before the object goes
    // away.
    if (gameData) gameData->RemoveTimeControllerListener(clockAssigned);
}
