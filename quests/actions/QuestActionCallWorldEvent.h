#pragma once
#include "quests/actions/QuestAction.h"
#include <memory>

class WorldEvent;

// Raises a world event and waits while a listener acts on it.
class QuestActionCallWorldEvent final : public QuestAction {
public:
    std::shared_ptr<WorldEvent> worldEvent;

    std::string_view TypeName() const override { return "QuestActionCallWorldEvent"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
