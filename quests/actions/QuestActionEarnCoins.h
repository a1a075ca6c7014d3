#pragma once
#include "quests/actions/QuestAction.h"

// Shows the coins above the hero, then adds them to what he carries (capped).
class QuestActionEarnCoins final : public QuestAction {
public:
    int amount = 10;

    // An authored amount of 0 or less counts as 1 and is written back.
    int Amount();

    std::string_view TypeName() const override { return "QuestActionEarnCoins"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
