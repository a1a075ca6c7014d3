/*
 * Gives two object lists opposite active states, depending on whether the quest rule holds. The
 * start first sets the not-completed look, then the completed one if the rule is already met, and
 * only then listens for later reports. The listener goes through the same rule check and never
 * switches back.
 */
#include "quests/state/QuestDependant.h"
#include "engine/core/Object.h"
#include "foundation/util/CompletedQuestsData.h"
#include <algorithm>

bool QuestDependant::AreAllQuestsCompleted() const {
    auto done = [this](const std::string& id) {
        return completedQuestsData && completedQuestsData->IsQuestCompleted(id);
    };
    // An empty quest list makes all_of true and any_of false, so with requireAll the completed
    // look shows at start.
    return requireAll ? std::all_of(quests.begin(), quests.end(), done)
                      : std::any_of(quests.begin(), quests.end(), done);
}

void QuestDependant::Show(bool completed) {
    for (const engine::Ref<engine::Object>& object : objectsToEnable)
        if (engine::Object* target = object.Get()) target->SetActive(completed);
    for (const engine::Ref<engine::Object>& object : objectsToDisable)
        if (engine::Object* target = object.Get()) target->SetActive(!completed);
}

void QuestDependant::OnStart() {
    Show(false);
    if (AreAllQuestsCompleted()) {
        Show(true);
        QuestCompletedOnStart.Invoke();
    }
    if (completedQuestsData)
        listener = completedQuestsData->AddQuestCompletedListener(
            [this](const std::string& id) { OnQuestCompleted(id); });
}

void QuestDependant::OnDestroy() {
    if (completedQuestsData) completedQuestsData->RemoveQuestCompletedListener(listener);
}

void QuestDependant::OnQuestCompleted(const std::string& id) {
    // Foreign ids are dropped first, or each would fire the event again once the rule holds.
    if (std::find(quests.begin(), quests.end(), id) == quests.end() || !AreAllQuestsCompleted()) return;
    Show(true);
    QuestCompleted.Invoke();
}
