#pragma once
#include "quests/actions/QuestAction.h"

// Counts a tower floor as solved, its statue shown and its reward taken; never twice.
class QuestActionUnlockTowerIndex final : public QuestAction {
public:
    int id = 0;

    std::string_view TypeName() const override { return "QuestActionUnlockTowerIndex"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
