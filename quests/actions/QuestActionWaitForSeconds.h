#pragma once
#include "quests/actions/QuestAction.h"

// A pause; one of no length counts as switched off.
class QuestActionWaitForSeconds final : public QuestAction {
public:
    int waitTime = 1;

    bool Enabled() const override { return enabled && waitTime > 0; }
    std::string_view TypeName() const override { return "QuestActionWaitForSeconds"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
