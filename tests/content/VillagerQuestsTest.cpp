/*
 * Registers the game's content in a bare test world and checks the dog's quest list as plain data:
 * no scene is entered and no quest is run. The fixture's constructor does the registering, so the
 * test body can look up the list, the items and the event at once. Actions and conditions are cast
 * to the type expected at their position, which makes the order of those lists part of what is
 * tested.
 */
#include "content/data/VillagerQuests.h"
#include "content/ContentPack.h"
#include "content/data/Items.h"
#include "content/scenes/overworld/VillageDay.h"
#include "content/scenes/overworld/VillagersVillage.h"
#include "engine/core/Resources.h"
#include "items/catalogue/ItemData.h"
#include "quests/actions/QuestActionCallWorldEvent.h"
#include "quests/actions/QuestActionChangeNPCBehaviour.h"
#include "quests/actions/QuestActionEarnClothes.h"
#include "quests/actions/QuestActionEarnCoins.h"
#include "quests/actions/QuestActionEarnHearts.h"
#include "quests/actions/QuestActionEarnItem.h"
#include "quests/actions/QuestActionShowDialogue.h"
#include "quests/conditions/QuestConditionGetSaveDataValue.h"
#include "quests/conditions/QuestConditionIsOtherQuestCompleted.h"
#include "quests/config/NPC_AllQuestsConfiguration.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/events/WorldEvent.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class VillagerQuestsTest : public ::testing::Test {
protected:
    TestWorld world;
    VillagerQuestsTest() { content::RegisterContent(world.runtime); }
};

// The dog's two requests as the pack writes them, read with every line used: wood for coins, a
// heart and apples, then a rose for the straw hat once the first is done.
TEST_F(VillagerQuestsTest, TheDogsRequestsReadAsWritten) {
    // Counted before any lookup, so that both zeros speak for the registration alone.
    EXPECT_EQ(world.log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
    const std::shared_ptr<NPC_AllQuestsConfiguration> list = content::FindQuestList(content::DogId);
    ASSERT_TRUE(list);
    // The size is asserted because quests[0] and quests[1] are read below; a mere expectation
    // would carry on and index past the end.
    ASSERT_EQ(list->quests.size(), 2u);
    QuestConfiguration& first = *list->quests[0];
    EXPECT_EQ(first.id, "DOG_Q1");
    ASSERT_EQ(first.giveItemsConfiguration.itemsToGive.size(), 1u);
    EXPECT_EQ(first.giveItemsConfiguration.itemsToGive[0].options.at(0), content::FindItem(111));
    EXPECT_EQ(first.giveItemsConfiguration.itemsToGive[0].Amount(), 3);
    ASSERT_EQ(first.onCompletedActions.size(), 7u);
    // The pointer cast gives null on a wrong type and fails this check only. The reference casts
    // below throw std::bad_cast instead, which ends the test.
    EXPECT_TRUE(dynamic_cast<QuestActionShowDialogue*>(first.onCompletedActions[0].get()));
    EXPECT_EQ(dynamic_cast<QuestActionEarnCoins&>(*first.onCompletedActions[1]).amount, 20);
    EXPECT_EQ(dynamic_cast<QuestActionEarnHearts&>(*first.onCompletedActions[2]).amount, 1);
    auto& apples = dynamic_cast<QuestActionEarnItem&>(*first.onCompletedActions[3]);
    EXPECT_EQ(apples.item, content::FindItem(2));
    EXPECT_EQ(apples.count, 2);
    auto& bell = dynamic_cast<QuestActionCallWorldEvent&>(*first.onCompletedActions[5]);
    // A second load of the same path has to compare equal to the event the action holds, so
    // raising either one is heard by the same listeners.
    EXPECT_EQ(bell.worldEvent, engine::Resources::Load<WorldEvent>(content::DogThanksEventPath));
    auto& day = dynamic_cast<QuestActionChangeNPCBehaviour&>(*first.onCompletedActions[6]);
    EXPECT_EQ(day.newSetIndex, 1);
    auto& line = dynamic_cast<QuestActionShowDialogue&>(*first.startQuestActions.at(0));
    EXPECT_TRUE(line.headSprite);
    EXPECT_EQ(line.dialogueKey, "Dog_Q1_Ask");

    QuestConfiguration& second = *list->quests[1];
    // Compared with the list's own entry rather than by id, so the condition has to refer to the
    // first quest itself.
    EXPECT_EQ(
        dynamic_cast<QuestConditionIsOtherQuestCompleted&>(*second.startQuestConditions.at(0)).otherQuest,
        list->quests[0]);
    EXPECT_EQ(dynamic_cast<QuestConditionGetSaveDataValue&>(*second.startQuestConditions.at(1)).propertyName,
              "currentChapter");
    auto& hat = dynamic_cast<QuestActionEarnClothes&>(*second.onCompletedActions.at(1));
    ASSERT_TRUE(hat.clothingItem);
    EXPECT_TRUE(hat.clothingItem->isClothing);
}

} // namespace
