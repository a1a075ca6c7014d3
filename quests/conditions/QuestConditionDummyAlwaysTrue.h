/*
 * Holds on every call without reading any state, so it never blocks a quest.
 */
#pragma once
#include "quests/config/QuestCondition.h"

class QuestConditionDummyAlwaysTrue final : public QuestCondition {
public:
    bool IsConditionFulfilled() override { return true; }
    std::string_view TypeName() const override { return "QuestConditionDummyAlwaysTrue"; }
};
