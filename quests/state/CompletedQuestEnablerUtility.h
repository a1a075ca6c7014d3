#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Scene objects that follow the state of quests; told whenever any villager's quest has ended.
class CompletedQuestEnablerUtility final : public engine::Component {
public:
    static inline engine::Event<> OnQuestEnded;
};
