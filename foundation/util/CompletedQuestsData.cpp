/*
 * Announces a quest only when its id is new to the set, storing it before the event so that
 * listeners already find it completed.
 */
#include "foundation/util/CompletedQuestsData.h"

void CompletedQuestsData::AddCompletedQuest(const std::string& questId) {
    if (!completedQuests.emplace(questId, true).second) return;
    QuestCompleted.Invoke(questId);
}

bool CompletedQuestsData::IsQuestCompleted(const std::string& questId) const {
    return completedQuests.contains(questId);
}

engine::Subscription
CompletedQuestsData::AddQuestCompletedListener(std::function<void(const std::string&)> listener) {
    if (!listener) return {};
    // Subscribed as a copy, since the listener is still needed for the immediate call.
    engine::Subscription token = QuestCompleted.Subscribe(listener);
    listener(std::string());
    return token;
}
