/*
 * Picks the quest to offer from an ordered list by completion state and start conditions.
 */
#include "quests/config/NPC_AllQuestsConfiguration.h"
#include "quests/config/QuestCondition.h"
#include "quests/config/QuestConfiguration.h"

std::shared_ptr<QuestConfiguration> NPC_AllQuestsConfiguration::GetCurrentQuest() const {
    for (const std::shared_ptr<QuestConfiguration>& quest : quests) {
        if (!quest || quest->IsCompleted()) continue;
        // Returns either way: if the second quest is open but its conditions fail, the third is
        // not tried.
        return AreConditionsFulFilled(quest->startQuestConditions) ? quest : nullptr;
    }
    return nullptr;
}

bool NPC_AllQuestsConfiguration::AreConditionsFulFilled(
    const std::vector<std::shared_ptr<QuestCondition>>& conditions) {
    // Null conditions are skipped and so count as holding.
    for (const std::shared_ptr<QuestCondition>& condition : conditions)
        if (condition && !condition->IsConditionFulfilled()) return false;
    return true;
}
