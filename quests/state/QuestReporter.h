#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <memory>
#include <string>

class CompletedQuestsData;

// Reports one quest id to the completed-quest set and tells the scene, once, that it is done,
// whether it is reported here or elsewhere.
class QuestReporter final : public engine::Component {
public:
    engine::Event<> QuestCompleted;
    engine::Event<> QuestCompletedFromStart;
    std::shared_ptr<CompletedQuestsData> completedQuestsData;
    std::string questToReport;

    bool IsCompleted() const { return isCompleted; }
    void ReportQuestCompleted();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnQuestCompletedListener(const std::string& id);

    bool isCompleted = false;
    engine::Subscription listener;
};
