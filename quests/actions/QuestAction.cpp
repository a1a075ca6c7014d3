/*
 * Runs an action's sequence on the runner between a start hook and a finish hook.
 */
#include "quests/actions/QuestAction.h"
#include "quests/runner/NPC_QuestSystem.h"

engine::Routine QuestAction::StartActionRoutine(NPC_QuestSystem& runner) {
    questController = engine::Ref<NPC_QuestSystem>(&runner);
    OnActionStarted();
    co_await runner.StartRoutine(ActionRoutine());
    OnActionFinished();
}
