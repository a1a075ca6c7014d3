#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "quests/config/QuestFunction.h"

class NPC_QuestSystem;

// One step of a quest's outcome, run as a timed sequence on the villager's runner, which it can
// reach for the villager's bubbles and name.
class QuestAction : public QuestFunction {
public:
    engine::Ref<NPC_QuestSystem> questController; // the runner of the latest run

    // Starts the action's own sequence on the runner and waits for its end.
    engine::Routine StartActionRoutine(NPC_QuestSystem& runner);

protected:
    virtual engine::Routine ActionRoutine() = 0;
    virtual void OnActionStarted() {}
    virtual void OnActionFinished() {}
};
