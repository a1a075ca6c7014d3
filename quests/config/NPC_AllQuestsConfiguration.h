#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <vector>

class QuestCondition;
class QuestConfiguration;

// A newer villager's quests, offered strictly in list order: the first one not completed is the
// only candidate, so a later quest never jumps an open earlier one.
class NPC_AllQuestsConfiguration final : public engine::DataAsset {
public:
    std::vector<std::shared_ptr<QuestConfiguration>> quests;

    const std::vector<std::shared_ptr<QuestConfiguration>>& Quests() const { return quests; }

    // The first quest not completed when its start conditions hold; none otherwise.
    std::shared_ptr<QuestConfiguration> GetCurrentQuest() const;
    // Every condition in order, stopping at the first that fails; an empty list holds.
    static bool AreConditionsFulFilled(const std::vector<std::shared_ptr<QuestCondition>>& conditions);
};
