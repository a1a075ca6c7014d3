#pragma once
#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

class ItemsInventory;
class QuestReward;
class RequestData;

// A request record: the items asked for, the requests that must be done first, and what it gives.
class QuestData final : public engine::DataAsset {
public:
    engine::Event<QuestData&> QuestCompleted;
    std::string id;
    std::vector<std::string> constraints;
    std::vector<std::shared_ptr<RequestData>> requests;
    std::vector<std::string> conversations;            // stored only
    std::vector<std::shared_ptr<QuestReward>> rewards; // stored only

    const std::string& Id() const { return id; }
    const std::vector<std::string>& Constraints() const { return constraints; }
    const std::vector<std::shared_ptr<RequestData>>& Requests() const { return requests; }
    const std::vector<std::string>& Conversations() const { return conversations; }
    const std::vector<std::shared_ptr<QuestReward>>& Rewards() const { return rewards; }

    // Every request held in one stack of at least its quantity (the bag's first stack of the item).
    bool CanBeCompleted(const ItemsInventory& bag) const;
    // Raises the completion first, then takes the requested items; false, and nothing changed, when
    // the bag is short.
    bool CompleteQuest(ItemsInventory& bag);
};
