#include "screens/hud/ViewTimeClock.h"
#include "engine/core/Transform.h"
#include "foundation/core/GameData.h"
#include "world/hours/TimeController.h"

float ViewTimeClock::HandAngle(float hours, float offset) {
    float h = hours + offset;
    // One correction only, as a clock a few hours off midnight needs.
    if (h < 0.0f)
        h += 24.0f;
    else if (h >= 24.0f)
        h -= 24.0f;
    return -(h / 24.0f * 360.0f);
}

void ViewTimeClock::OnStart() {
    if (!gameData) return;
    clockAssigned = gameData->AddTimeControllerListener([this] {
        if (gameData) timeController = engine::Ref<TimeController>(gameData->TimeController());
    });
}

void ViewTimeClock::OnFrame() {
    const TimeController* clock = timeController.Get();
    if (!clock || !handPivot) return;
    handPivot->SetLocalEulerAngles({0.0f, 0.0f, HandAngle(clock->CurrentFractionHours(), hoursOffest)});
}

void ViewTimeClock::OnDestroy() {
    if (gameData) gameData->RemoveTimeControllerListener(clockAssigned);
}
