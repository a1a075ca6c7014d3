/*
 * Wraps a quest's hand-in so that the event is raised on the call that turns the status to
 * completed, not on later ones.
 */
#include "quests/oldest/QuestStatus.h"
#include "quests/oldest/QuestData.h"
#include "quests/oldest/QuestStatusDataBase.h"

bool QuestStatus::TryToComplete(ItemsInventory& bag) {
    if (isCompleted) return true;
    // Without a quest the status stays open.
    isCompleted = quest && quest->CompleteQuest(bag);
    if (!isCompleted) return false;
    QuestCompleted.Invoke(*this);
    return true;
}

bool QuestStatus::IsAvailable(const QuestStatusDataBase& database) const {
    return !quest || database.ConstraintsMet(*quest);
}
