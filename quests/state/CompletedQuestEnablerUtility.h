#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>
#include <vector>

namespace engine {
class Object;
}
class QuestConfiguration;

// Switches scene objects by one villager quest's completion: at creation, and whenever any quest
// ends while it is active.
class CompletedQuestEnablerUtility final : public engine::Component {
public:
    // Raised by the quest runner after any quest's completion actions.
    static inline engine::Event<> OnQuestEnded;

    std::shared_ptr<QuestConfiguration> otherQuest;
    std::vector<engine::Ref<engine::Object>> turnOnObjects;
    std::vector<engine::Ref<engine::Object>> turnOffObjects;
    std::vector<engine::Ref<engine::Component>> disableComponents;

    void ChangeState();
    bool IsConditionFulfilled() const;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Subscription questEnded;
};
