#pragma once
#include "quests/config/QuestFunction.h"

// A test a quest makes before it is offered or fulfilled. Its enabled flag is never consulted: a
// disabled condition is evaluated like any other.
class QuestCondition : public QuestFunction {
public:
    virtual bool IsConditionFulfilled() = 0;
};
