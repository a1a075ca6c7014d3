#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Light2D;
}

// A boss room's thunder: after a random pause its light flashes twice, a short flash and a longer
// one, and the next thunder is drawn, for as long as the room is active.
class BossRoomLightController final : public engine::Component {
public:
    engine::Ref<engine::Light2D> thunderLight;
    float minTime = 3.0f;
    float maxTime = 6.0f;
    bool thunderCalled = false;

    // Whether the flashes of the thunder in flight have begun.
    bool IsFlashing() const { return flashing; }

protected:
    void OnFrame() override;
    void OnDeactivate() override;

private:
    engine::Routine Thunder();
    engine::Routine Ramp(float length, bool rising);
    void SetIntensity(float value);

    engine::RoutineSlot thunder;
    bool flashing = false;
};
