#pragma once
#include "quests/actions/QuestAction.h"
#include <memory>

class ItemData;

// Puts a reward into the hero's bag with his pick-up bubble.
class QuestActionEarnItem final : public QuestAction {
public:
    static constexpr float WaitAfterGettingItem = 2.5f;
    std::shared_ptr<ItemData> item;
    int count = 1;

    // An authored count of 0 or less counts as 1 and is written back.
    int Count();

    std::string_view TypeName() const override { return "QuestActionEarnItem"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
