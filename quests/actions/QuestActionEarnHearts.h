#pragma once
#include "quests/actions/QuestAction.h"

// Raises the villager's friendship, up to 3 hearts; the hearts total grows by the levels gained.
class QuestActionEarnHearts final : public QuestAction {
public:
    static constexpr int MaxLevel = 3;
    int amount = 1;

    // An authored amount of 0 or less counts as 1 and is written back.
    int Amount();

    std::string_view TypeName() const override { return "QuestActionEarnHearts"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
