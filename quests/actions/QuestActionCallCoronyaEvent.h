#pragma once
#include "quests/actions/QuestAction.h"
#include <string>

// Calls one event of the guide's chain; does not wait for its scenes.
class QuestActionCallCoronyaEvent final : public QuestAction {
public:
    std::string coronyaEventIndex;

    std::string_view TypeName() const override { return "QuestActionCallCoronyaEvent"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
