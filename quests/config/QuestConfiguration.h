#pragma once
#include "engine/core/Resources.h"
#include "foundation/core/Enums.h"
#include "quests/config/QuestGiveItemConfiguration.h"
#include <memory>
#include <string>
#include <vector>

class ItemsInventory;
class QuestAction;
class QuestCondition;

// One quest of a newer villager: when it is offered, what fulfils it, what the hero hands over and
// the actions of each outcome. Its started and completed states live in the save record in play,
// found by its id.
class QuestConfiguration final : public engine::DataAsset {
public:
    using Conditions = std::vector<std::shared_ptr<QuestCondition>>;
    using Actions = std::vector<std::shared_ptr<QuestAction>>;

    std::string id; // the save key, compared exactly
    Enums::TypeOfQuestImage questType = Enums::TypeOfQuestImage::Regular;
    Conditions startQuestConditions;
    Actions startQuestActions;
    Conditions completeQuestConditions;
    bool forceNotFullBagToComplete = false; // a bag without a free entry always counts as full
    QuestGiveItemConfiguration giveItemsConfiguration;
    Actions onBagFullActions;
    Actions onCompletedActions;
    Actions onCancelledActions;

    const std::string& ID() const { return id; }
    Enums::TypeOfQuestImage QuestType() const { return questType; }
    const Conditions& StartQuestConditions() const { return startQuestConditions; }
    const Actions& StartQuestActions() const { return startQuestActions; }
    const Conditions& CompleteQuestConditions() const { return completeQuestConditions; }
    bool ForceNotFullBagToComplete() const { return forceNotFullBagToComplete; }
    QuestGiveItemConfiguration& GiveItemsConfiguration() { return giveItemsConfiguration; }
    const Actions& OnBagFullActions() const { return onBagFullActions; }
    const Actions& OnCompletedActions() const { return onCompletedActions; }
    const Actions& OnCancelledActions() const { return onCancelledActions; }

    // From the first record with this id of each save list; no record means no.
    bool IsCompleted() const;
    bool IsStarted() const;
    // Set the first record with this id, or append one.
    void MarkAsCompleted() const;
    void MarkAsStarted() const;

    // Entries that name at least one item.
    int NumberOfItemsRequiredToGive() const;
    bool DoesQuestRequireGiveItems() const { return NumberOfItemsRequiredToGive() > 0; }
    // How many bag stacks the hand-over is expected to empty: an entry counts when one of its
    // options is held in exactly its amount and none is held in more. The hero's bag when none given.
    int NumberOfItemsInTheInventoryThatWillBeRemovedAfterGiven(const ItemsInventory& bag);
    int NumberOfItemsInTheInventoryThatWillBeRemovedAfterGiven();
    // Enabled item rewards among the completion actions: actions, not items; outfits do not count.
    int NumberOfRewardItems() const;
};
