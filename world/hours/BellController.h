#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

// The village bell (tag "VillageBell"): the hub rings it at the bell hour; it swings and tolls.
class BellController final : public engine::Component {
public:
    static constexpr const char* TollSound = "LV_00_TOWN_BELL_DAY_02";
    static constexpr float TollInterval = 2.5f;

    engine::Ref<engine::Animator> BellAnimator; // triggers "RingBell" and "StopBell"
    int numberOfTolls = 3;                      // below 1 still tolls once
    engine::Event<> BellRang;                   // raised as each ringing starts

    void RingBell();

private:
    engine::Routine Tolls();
};
