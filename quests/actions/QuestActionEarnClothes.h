#pragma once
#include "quests/actions/QuestAction.h"
#include <memory>

class ItemData;

// Unlocks an outfit of the hero; the item never goes into the bag.
class QuestActionEarnClothes final : public QuestAction {
public:
    static constexpr float WaitAfterFinishedAction = 2.5f;
    std::shared_ptr<ItemData> clothingItem;

    std::string_view TypeName() const override { return "QuestActionEarnClothes"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
