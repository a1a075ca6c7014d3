#pragma once
#include "engine/core/Event.h"
#include <memory>

class ItemsInventory;
class QuestData;
class QuestStatusDataBase;

// A request record at run time: done once its items were handed in, for the rest of the run.
class QuestStatus {
public:
    engine::Event<QuestStatus&> QuestCompleted;
    std::shared_ptr<QuestData> quest;
    bool isCompleted = false;

    QuestStatus() = default;
    explicit QuestStatus(std::shared_ptr<QuestData> data) : quest(std::move(data)) {}

    const std::shared_ptr<QuestData>& Quest() const { return quest; }
    bool IsCompleted() const { return isCompleted; }

    // True at once when already done; otherwise hands the items in.
    bool TryToComplete(ItemsInventory& bag);
    bool IsAvailable(const QuestStatusDataBase& database) const;
};
