#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "quests/oldest/Quest.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class DialogObject;
class GameData;
class ItemsInventory;
class NPCController;

// The request quests of a scene's older villagers: every quest under "Quests" in one completion list
// kept in the preferences of the slot in play, and each villager offering the first of its quests
// that is still open (or its default talk while that one waits on another quest).
class QuestController final : public engine::Component {
public:
    static constexpr const char* QuestsFolder = "Quests";
    static constexpr float RewardDelaySeconds = 2.0f;

    struct Quests {
        engine::Ref<engine::Object> NPC;            // carries an NPCController
        std::vector<std::shared_ptr<Quest>> quests; // in offering order
    };

    std::shared_ptr<GameData> gameData;
    std::shared_ptr<DialogObject> defaulConversation;
    std::shared_ptr<DialogObject> completeConversation;
    std::vector<Quests> questInScene;
    std::vector<std::shared_ptr<Quest>> avalibleQuest;
    std::vector<int> QuestStatus; // 1 completed, 0 not, one per loaded quest

    // Hands in the villager's active quest when the hero's bag holds enough of its item and has room
    // for its rewards; otherwise nothing is taken.
    void CompleteQuest(NPCController& villager);
    void SaveQuestStatus(int index);
    void GiveReward(const std::vector<Quest::Reward>& rewards, ItemsInventory& bag);
    void SetUpQuest();
    // A developer's reset: forgets the slot's completion list, and no other preference.
    void deleteStoredKeys();

    bool RewardPending() const { return !pendingRewards.empty(); }

protected:
    void OnStart() override;
    // Rewards still waiting for their moment are given at once rather than lost.
    void OnDeactivate() override;

private:
    void UpdateLocalQuestStatus();
    void CheckQuestStatus();
    void SetUpCompleteFlags();
    ItemsInventory* Bag() const;
    engine::Routine GiveRewardRoutine();
    void GivePendingRewards();

    std::vector<std::vector<Quest::Reward>> pendingRewards; // oldest first, each 2 s after its hand-in
};
