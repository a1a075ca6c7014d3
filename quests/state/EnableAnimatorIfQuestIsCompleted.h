#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class Animator;
}
class QuestConfiguration;

// Starts an object's animation once a villager's quest is done; never stops it.
class EnableAnimatorIfQuestIsCompleted final : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<QuestConfiguration> quest;

protected:
    void OnActivate() override;
};
