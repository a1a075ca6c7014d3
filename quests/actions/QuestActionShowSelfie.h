#pragma once
#include "quests/actions/QuestAction.h"

// Unlocks a selfie in the save and lets the hub count the collection.
class QuestActionShowSelfie final : public QuestAction {
public:
    int selfieIndex = 0;

    std::string_view TypeName() const override { return "QuestActionShowSelfie"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
