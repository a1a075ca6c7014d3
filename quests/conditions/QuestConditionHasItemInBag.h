#pragma once
#include "quests/config/QuestCondition.h"
#include <memory>

class ItemData;
class ItemsInventory;

// Holds when one single bag stack of the item holds at least the count; stacks are not added up.
class QuestConditionHasItemInBag final : public QuestCondition {
public:
    std::shared_ptr<ItemData> item;
    int requiredCount = 1;

    // An authored count of 0 or less counts as 1 and is written back.
    int RequiredCount();
    bool IsConditionFulfilled() override;
    bool IsFulfilledBy(const ItemsInventory& bag);
    std::string_view TypeName() const override { return "QuestConditionHasItemInBag"; }
    void VisitFields(QuestFieldVisitor& fields) override;
};
