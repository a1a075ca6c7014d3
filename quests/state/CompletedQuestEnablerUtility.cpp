/*
 * Applies one quest's completion state to scene objects, at creation and again on each
 * OnQuestEnded heard while active.
 */
#include "quests/state/CompletedQuestEnablerUtility.h"
#include "engine/core/Object.h"
#include "quests/config/QuestConfiguration.h"

void CompletedQuestEnablerUtility::OnCreate() {
    ChangeState();
}

void CompletedQuestEnablerUtility::OnActivate() {
    questEnded = OnQuestEnded.Subscribe([this] { ChangeState(); });
}

void CompletedQuestEnablerUtility::OnDeactivate() {
    questEnded.Release();
}

// Without a quest set this is false, so turnOffObjects stay on.
bool CompletedQuestEnablerUtility::IsConditionFulfilled() const {
    return otherQuest && otherQuest->IsCompleted();
}

void CompletedQuestEnablerUtility::ChangeState() {
    const bool done = IsConditionFulfilled();
    for (const engine::Ref<engine::Object>& object : turnOnObjects)
        if (engine::Object* target = object.Get()) target->SetActive(done);
    for (const engine::Ref<engine::Object>& object : turnOffObjects)
        if (engine::Object* target = object.Get()) target->SetActive(!done);
    // Objects follow the state both ways, but components are only ever disabled here, never
    // enabled again.
    if (!done) return;
    for (const engine::Ref<engine::Component>& component : disableComponents)
        if (engine::Component* target = component.Get()) target->SetEnabled(false);
}
