/*
 * Lets one completion event out per component, with isCompleted as the latch shared by the check
 * at start, a report made here and a report heard from the set.
 */
#include "quests/state/QuestReporter.h"
#include "foundation/util/CompletedQuestsData.h"

void QuestReporter::OnStart() {
    if (!completedQuestsData) return;
    listener = completedQuestsData->AddQuestCompletedListener(
        [this](const std::string& id) { OnQuestCompletedListener(id); });
    if (completedQuestsData->IsQuestCompleted(questToReport) && !isCompleted) {
        isCompleted = true;
        QuestCompletedFromStart.Invoke();
    }
}

void QuestReporter::OnDestroy() {
    if (completedQuestsData) completedQuestsData->RemoveQuestCompletedListener(listener);
}

void QuestReporter::ReportQuestCompleted() {
    if (isCompleted) return;
    // Set before the quest is added: if adding it calls this object's own listener, that call
    // finds the latch closed and QuestCompleted is not invoked twice.
    isCompleted = true;
    if (completedQuestsData) completedQuestsData->AddCompletedQuest(questToReport);
    QuestCompleted.Invoke();
}

void QuestReporter::OnQuestCompletedListener(const std::string& id) {
    if (id != questToReport || isCompleted) return;
    isCompleted = true;
    QuestCompleted.Invoke();
}
