#pragma once
#include "quests/actions/QuestAction.h"

// Unlocks a selfie, lets the hub count the collection and shows the picture for 5 s.
class QuestActionShowSelfie final : public QuestAction {
public:
    int selfieIndex = 0;

    std::string_view TypeName() const override { return "QuestActionShowSelfie"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
