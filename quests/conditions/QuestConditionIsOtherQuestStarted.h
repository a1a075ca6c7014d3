/*
 * Declares a condition that depends on one other quest having been started. With no link it fails,
 * and ContentProblem returns a text saying so.
 */
#pragma once
#include "quests/config/QuestCondition.h"
#include <memory>

class QuestConfiguration;

class QuestConditionIsOtherQuestStarted final : public QuestCondition {
public:
    std::shared_ptr<QuestConfiguration> otherQuest;

    bool IsConditionFulfilled() override;
    std::string_view TypeName() const override { return "QuestConditionIsOtherQuestStarted"; }
    void VisitFields(QuestFieldVisitor& fields) override;
    std::string ContentProblem() const override { return otherQuest ? "" : "it names no quest"; }
};
