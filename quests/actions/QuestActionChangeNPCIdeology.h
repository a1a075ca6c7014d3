#pragma once
#include "quests/actions/QuestAction.h"
#include <string>

// Gives a villager's next conversations a new topic, in every record of its key.
class QuestActionChangeNPCIdeology final : public QuestAction {
public:
    std::string npcKey;
    std::string newIdeologyID;

    std::string_view TypeName() const override { return "QuestActionChangeNPCIdeology"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
