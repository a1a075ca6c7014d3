#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "puzzles/boards/unicorn/UnicornLaserRules.h"

// A unicorn board's goal: reports the first beam to reach it, until a failed check re-arms it.
class GoalLaserUnicornPuzzle final : public engine::Component {
public:
    engine::Event<> checkFinishEvent;

    void CheckPuzzleFinished() {
        if (goal.Arrive()) checkFinishEvent.Invoke();
    }
    void Rearm() { goal.Rearm(); }
    bool Active() const { return goal.Active(); }

private:
    LaserGoal goal;
};
