#pragma once
#include "engine/core/Resources.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"
#include "quests/older/DialogueNPCs.h"
#include "quests/older/DialogueZad.h"
#include "quests/story/NPCActionsAfterReward.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine
class ItemData;
class ItemsInventory;
class NPCInteractionWindow;

// What an older villager's quest asks for and the lines of its talk.
struct QuestInfo {
    struct ItemsRequirements {
        std::shared_ptr<ItemData> item;
        int qnt = 1;
        Enums::TypeOfFlower typeOfFlower = Enums::TypeOfFlower::ArumLily; // flower quests read the item's own
    };
    Enums::TypeOfQuest type = Enums::TypeOfQuest::Gather;
    std::vector<ItemsRequirements> items;
    int reqMoneyForQuest = 0;
    std::vector<DialogueNPCs> dialogueNpc;               // the villager's lines of the request
    std::vector<DialogueNPCs> dialogueNpcQuestCompleted; // and of its thanks
    std::vector<DialogueZad> dialogueZad;                // the hero's picture lines, before the villager's
};

// What the villager gives once the quest is met.
struct RewardAfterQuest {
    int qntOfHearts = 0;
    std::vector<std::shared_ptr<ItemData>> items; // one of each
    int money = 0;
    int increaseWalletLimit = 0; // above 0: the new limit of carried coins
    Enums::NpcEmotions emotionToDsiplay = Enums::NpcEmotions::Happy;

    int QntOfHearts() const { return qntOfHearts; }
    int Money() const { return money; }
};

// One quest of an older villager: its requirement by type, its rewards, its prerequisites and the
// quests it closes along with itself. Completion lives in the save record named by IdKey.
class QuestSaveData final : public engine::DataAsset {
public:
    static constexpr const char* ForestScene = "000_Forest";
    std::string IdKey;
    bool questCompleted = false; // refreshed from the save by the villager's list
    Enums::TypeOfQuestImage typeOfQuest = Enums::TypeOfQuestImage::Regular;
    bool questReadyToClaim = false;
    int towerIndexReqOptional = -1;
    QuestInfo quest;
    std::vector<std::shared_ptr<QuestSaveData>> requirements;
    RewardAfterQuest rewards;
    bool isClothing = false;
    int clothingToGiveIndex = 0;
    int newBehaviourSetToAssign = 0;
    bool isLoopQuest = false;
    std::vector<std::shared_ptr<QuestSaveData>> questsDependantToMarkAsCompleted;
    bool paneoCamRequired = false;
    engine::Vector3 paneoCamPos;
    bool canCompleteSideStory = false;
    std::shared_ptr<engine::Sprite> spriteSideStory;
    bool hasCoronyaEvent = false;
    std::string coronyaEventIndex;
    bool hasSceneEvent = false;
    NPCActionsAfterReward::ActionToActivate sceneEventToTrigger =
        NPCActionsAfterReward::ActionToActivate::HanzoActivatePedestal;

    // Whether the requirement is met now; the gathering types take what they ask for.
    bool CheckQuest();
    bool ChecKInventory(bool take);
    bool CheckInventoryForFlowers(bool take);
    bool CheckMoney();
    bool CheckBankMoney() const;
    // Whether the bag takes every reward once the hand-over has left it.
    bool CheckIfWillHaveAvailableSpace() const;
    void GiveReward();
    void MarkQuestAsCompleted();
    void MarkQuestAsIncomplete();
    void CoronyaEvent();

    // The same checks on a given bag and give-item window (none: nothing picked there).
    bool ChecKInventory(ItemsInventory& bag, const NPCInteractionWindow* window, bool take);
    bool CheckInventoryForFlowers(ItemsInventory& bag, bool take);
    bool CheckIfWillHaveAvailableSpace(const ItemsInventory& bag) const;
};
