#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>
#include <vector>

class ItemData;
class ItemsInventory;
class NPC_AllQuestsConfiguration;
class NPC_DialogsSystem;
class QuestAction;
class QuestCondition;
class QuestConfiguration;

// A newer villager's quest runner: walks the villager's current quest from its start actions
// through the bag check and the hand-over to its completion or cancellation actions.
class NPC_QuestSystem final : public engine::Component {
public:
    std::shared_ptr<NPC_AllQuestsConfiguration> questsConfiguration; // may be none
    engine::Ref<NPC_DialogsSystem> dialog;                           // may be none
    std::string npcName;                                             // given by the villager at start
    std::vector<std::shared_ptr<ItemData>> selectedItemsToGive;      // chosen in this hand-over, in order
    bool areAllGiveableItemsSelected = false;
    bool isVerbose = true;

    NPC_DialogsSystem* Dialog() const { return dialog.Get(); }
    const std::string& questNPCName() const { return npcName; }
    void SetUp(const std::string& name) { npcName = name; }

    bool HasQuest() const;
    std::shared_ptr<QuestConfiguration> GetCurrentQuest() const;
    bool CanStartCurrentQuest() const;
    static bool AreConditionsFulFilled(const std::vector<std::shared_ptr<QuestCondition>>& conditions);
    void ShowQuestTypeInfo();
    void ShowRequireItemsDialog(QuestConfiguration& quest);
    void ShowQuickQuestRequirements();

    // The caller checks CanStartCurrentQuest first and waits for the end.
    engine::Routine StartCurrentQuestRoutine();
    engine::Routine RunActionsRoutine(std::vector<std::shared_ptr<QuestAction>> actions);

    // Whether the rewards would not fit once the hand-over has emptied what it empties. Besides
    // counting free entries, a reward that joins a stack must keep it within the stack limit.
    static bool IsBagFullAfterItemExchange(QuestConfiguration& quest, const ItemsInventory& bag,
                                           const std::string& logPrefix = {});

    void OpenSelectItemWindow();
    void SelectItem();
    void CloseSelectItemWindow();

protected:
    void OnDeactivate() override;

private:
    void Trace(const std::string& line) const;

    std::shared_ptr<QuestConfiguration> runningQuest; // the quest of the routine under way
    bool closedByRunner = false;
    engine::Subscription giveItem;
    engine::Subscription windowClosed;
};
