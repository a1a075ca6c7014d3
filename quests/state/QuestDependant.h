#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class CompletedQuestsData;

// Switches scene objects once all (or any) of its quest ids are in the completed-quest set: at
// start, and each time one of its ids is reported.
class QuestDependant final : public engine::Component {
public:
    std::shared_ptr<CompletedQuestsData> completedQuestsData;
    std::vector<std::string> quests;
    bool requireAll = true;
    std::vector<engine::Ref<engine::Object>> objectsToEnable;
    std::vector<engine::Ref<engine::Object>> objectsToDisable;
    engine::Event<> QuestCompletedOnStart;
    engine::Event<> QuestCompleted;

    bool AreAllQuestsCompleted() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnQuestCompleted(const std::string& id);
    void Show(bool completed);

    engine::Subscription listener;
};
