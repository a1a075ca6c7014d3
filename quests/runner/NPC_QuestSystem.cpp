#include "quests/runner/NPC_QuestSystem.h"

engine::Routine NPC_QuestSystem::StartCurrentQuestRoutine() {
    co_return;
}
