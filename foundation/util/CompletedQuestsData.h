#pragma once
#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include <functional>
#include <map>
#include <string>
#include <vector>

// The quest ids completed while the application runs, shared by quest reporters and the objects that
// depend on them. Never saved; cleared on a return to the title so one slot never sees another's.
class CompletedQuestsData final : public engine::DataAsset {
public:
    engine::Event<const std::string&> QuestCompleted;
    std::map<std::string, bool> completedQuests; // every value is true
    std::vector<std::string> testQuests;         // not used

    void AddCompletedQuest(const std::string& questId);
    bool IsQuestCompleted(const std::string& questId) const;
    // Called at once with "" so that the listener evaluates the current state.
    [[nodiscard]] engine::Subscription
    AddQuestCompletedListener(std::function<void(const std::string&)> listener);
    void RemoveQuestCompletedListener(engine::Subscription& listener) { listener.Release(); }

    // Empties the set; listeners stay subscribed.
    void ClearCompletedQuests() { completedQuests.clear(); }
    void ResetRuntimeState() override { ClearCompletedQuests(); }
};
