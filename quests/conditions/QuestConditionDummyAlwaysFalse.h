#pragma once
#include "quests/config/QuestCondition.h"

// Never holds: keeps a quest from being offered or fulfilled.
class QuestConditionDummyAlwaysFalse final : public QuestCondition {
public:
    bool IsConditionFulfilled() override { return false; }
    std::string_view TypeName() const override { return "QuestConditionDummyAlwaysFalse"; }
};
