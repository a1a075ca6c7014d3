#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

class DialogObject;
class ItemData;

// A request of an older villager: bring so many of an item. Kept under "Quests"; its place in that
// folder (by asset name) is its place in the completion list.
class Quest final : public engine::DataAsset {
public:
    enum class TypeOfQuest { Gather = 0, Talk = 1 };
    struct Reward {
        std::shared_ptr<ItemData> item;
        int quantity = 1;
    };

    TypeOfQuest Type = TypeOfQuest::Gather; // stored only
    std::shared_ptr<DialogObject> dialog;   // offered while the quest is active
    int idNumber = 0;                       // assigned at load
    std::string title;
    std::string description;
    int goalValue = 1;
    std::shared_ptr<ItemData> itemToCollect;
    std::vector<Reward> rewards;
    std::vector<std::shared_ptr<Quest>> dependencies;
    bool isItCompleted = false;
    int currentValue = 0; // stored only

    void ResetRuntimeState() override { isItCompleted = false; }
};
