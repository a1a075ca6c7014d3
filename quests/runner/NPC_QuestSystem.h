#pragma once
#include "engine/core/Component.h"
#include <string>

// A villager's quest runner, as far as its talk asks today: it has no quest list yet, so it never
// offers a quest and the villager holds a conversation instead.
class NPC_QuestSystem final : public engine::Component {
public:
    std::string npcName; // given by the villager at start

    bool HasQuest() const { return false; }
    bool CanStartCurrentQuest() const { return false; }
    void ShowQuestTypeInfo() {}
    engine::Routine StartCurrentQuestRoutine();
};
