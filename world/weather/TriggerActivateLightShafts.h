#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// A zone that switches the interface's light shafts on while the hero stands in it by day.
class TriggerActivateLightShafts final : public engine::Component {
public:
    static constexpr int FirstEntryHour = 7;
    static constexpr int FirstShaftHour = 6;
    static constexpr int LastHour = 17;

    bool routineActive = false;
    bool stateHasChanged = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine ZoneRoutine();
};
