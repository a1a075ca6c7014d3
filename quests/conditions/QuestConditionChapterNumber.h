/*
 * Declares a quest condition with one configurable number; at its default of 0, chapter 0 is
 * already enough.
 */
#pragma once
#include "quests/config/QuestCondition.h"

// Holds from the required chapter on.
class QuestConditionChapterNumber final : public QuestCondition {
public:
    int requiredChapter = 0;

    bool IsConditionFulfilled() override;
    std::string_view TypeName() const override { return "QuestConditionChapterNumber"; }
    void VisitFields(QuestFieldVisitor& fields) override;
};
