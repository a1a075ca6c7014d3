#pragma once
#include "quests/actions/QuestAction.h"
#include <string>

// Switches a villager's schedule set in every record of its key; creates none.
class QuestActionChangeNPCBehaviour final : public QuestAction {
public:
    std::string npcKey;
    int newSetIndex = 0;
    bool setRandom = false;

    std::string_view TypeName() const override { return "QuestActionChangeNPCBehaviour"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
