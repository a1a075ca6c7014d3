/*
 * Declares a condition that depends on the completion of one other quest. A missing link makes it
 * fail and is also what ContentProblem reports.
 */
#pragma once
#include "quests/config/QuestCondition.h"
#include <memory>

class QuestConfiguration;

class QuestConditionIsOtherQuestCompleted final : public QuestCondition {
public:
    std::shared_ptr<QuestConfiguration> otherQuest;

    bool IsConditionFulfilled() override;
    std::string_view TypeName() const override { return "QuestConditionIsOtherQuestCompleted"; }
    void VisitFields(QuestFieldVisitor& fields) override;
    std::string ContentProblem() const override { return otherQuest ? "" : "it names no quest"; }
};
