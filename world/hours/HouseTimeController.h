#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class TimeController;
class TweenUtilities;

// A house door that stands open in its opening hours and shut outside them. Villagers may open or
// close it by hand; the hours act only when they change the state, so they never undo that.
class HouseTimeController final : public engine::Component {
public:
    static constexpr float ClockDelay = 0.1f;
    static constexpr float CloseDelay = 1.5f;
    static constexpr float OpenAngle = 90.0f; // about the vertical axis; closed is no rotation

    engine::Ref<TweenUtilities> door; // entry 0 turns the door open forwards, shut backwards
    int hoursToOpen = 9;              // both ends inclusive
    int hoursToClose = 16;
    engine::Ref<TimeController> timeController;
    bool isDayTime = true; // true while the hours hold the door shut
    bool isAlwaysOpen = false;
    engine::RoutineSlot closeDoorDelayRoutine;

    void OpenDoorImmediately();
    void CloseDoorImmediately();
    void AlwaysOpen();
    bool IsInsideOpeningHours() const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Routine TakeClock();
    engine::Routine CloseDoorDelay();
    void TurnDoor(bool open);
};
