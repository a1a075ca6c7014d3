/*
 * Acts only at activation: a quest completed while the component is already active switches
 * nothing on here.
 */
#include "quests/state/EnableAnimatorIfQuestIsCompleted.h"
#include "engine/animation/Animator.h"
#include "quests/config/QuestConfiguration.h"

void EnableAnimatorIfQuestIsCompleted::OnActivate() {
    if (!quest || !quest->IsCompleted()) return;
    if (engine::Animator* target = animator.Get()) target->SetEnabled(true);
}
