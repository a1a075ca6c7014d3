/*
 * Keeps an index into its list of request ids and looks the status up in the database when it is
 * needed, so showing and handing in work on the same shared status.
 */
#include "quests/requests/QuestSource.h"
#include "quests/oldest/QuestDisplayer.h"
#include "quests/oldest/QuestStatus.h"
#include "quests/oldest/QuestStatusDataBase.h"

void QuestSource::SelectCurrentQuest() {
    if (!database) return;
    // When all requests are done the index isn't touched; from its initial -1, CurrentQuest then
    // gives null.
    for (std::size_t i = 0; i < quests.size(); ++i)
        if (!database->GetQuestStatus(quests[i])) {
            currentQuestIndex = static_cast<int>(i);
            return;
        }
}

QuestStatus* QuestSource::CurrentQuest() const {
    if (currentQuestIndex < 0 || !database || static_cast<std::size_t>(currentQuestIndex) >= quests.size())
        return nullptr;
    return database->GetQuestWithStatus(quests[static_cast<std::size_t>(currentQuestIndex)]);
}

bool QuestSource::CompleteQuest(ItemsInventory& bag) {
    // Raised for a failed hand-in too, before the bag is looked at.
    InteractionReceived.Invoke();
    QuestStatus* current = CurrentQuest();
    if (!current || !current->TryToComplete(bag)) return false;
    QuestCompleted.Invoke();
    return true;
}

void QuestSource::DisplayQuest() {
    QuestStatus* current = CurrentQuest();
    QuestDisplayer* displayer = questDisplayer.Get();
    // A request whose constraints are still open isn't shown, though it stays the current one.
    if (current && displayer && database && current->IsAvailable(*database))
        displayer->DisplayQuest(*current);
}
