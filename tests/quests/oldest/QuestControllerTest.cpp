/*
 * Tests the controller that hands out quests to villagers, takes the requested items and pays the
 * rewards after a delay. Quests are registered as assets first; when the controller starts it
 * numbers them by name, matches them with the stored list of completions and gives each villager
 * an active quest or the default talk. A hand-in then changes the bag, the quest, the stored list
 * and the villager's conversation together. For that reason tests register quests and prepare the
 * stored list before they create the controller.
 */
#include "quests/oldest/QuestController.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/platform/KeyValueStore.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "npc/older/NPCController.h"
#include "npc/speech/DialogController.h"
#include "npc/speech/DialogObject.h"
#include "player/PlayerController.h"
#include "quests/oldest/QuestUnlockStatusStore.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestItems.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using testitems::Item;

// Holds what the tests share. The idle and thanks talks are the two conversations handed to the
// controller, and tests compare against these same objects.
class QuestControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    HubRig rig{world};
    ItemsInventory& bag = *rig.hero->inventory;
    std::shared_ptr<ItemData> apple = Item(2, "Apple");
    std::shared_ptr<ItemData> stone = Item(3, "Stone");
    std::shared_ptr<ItemData> kit = Item(9, "Bench Kit");
    std::shared_ptr<DialogObject> idle = Talk("default");
    std::shared_ptr<DialogObject> thanks = Talk("complete");

    // Fixes the slot and the bag's limits before any controller exists. Several results depend on
    // these numbers, such as a stack of 10 kits being full.
    QuestControllerTest() {
        SaveData::current().SlotGuid = "slot";
        bag.inventorySize = 15;
        bag.MaxQntPerObject = 10;
    }

    // Makes a new object each time. Conversations are compared by pointer, so two talks with the
    // same name would still count as different.
    static std::shared_ptr<DialogObject> Talk(const std::string& name) {
        auto talk = std::make_shared<DialogObject>();
        talk->name = name;
        return talk;
    }

    // A request asset under "Quests", registered by name so the store sorts it.
    std::shared_ptr<Quest> AddQuest(const std::string& name, std::shared_ptr<ItemData> item, int goal,
                                    std::vector<Quest::Reward> rewards = {}) {
        auto quest = std::make_shared<Quest>();
        quest->name = name;
        quest->itemToCollect = std::move(item);
        quest->goalValue = goal;
        quest->rewards = std::move(rewards);
        // Every quest gets a talk of its own, so the conversation a villager shows tells which
        // quest it is offering.
        quest->dialog = Talk(name + " talk");
        // Assets are loaded when the controller starts, so this must come before the call to
        // Controller. They stay in the store when the controller is destroyed.
        engine::Resources::Store().Add(std::string("Quests/") + name, quest);
        return quest;
    }

    NPCController& Villager(const std::string& name) {
        engine::Object& object = world.CreateObject(name);
        NPCController& npc = object.AddComponent<NPCController>();
        npc.dialogNPC = engine::Ref<DialogController>(&object.AddComponent<DialogController>());
        return npc;
    }

    // The fields are filled in before the first frame, and stepping that frame lets the controller
    // start. By then the assets, the stored list and the villagers must all be ready.
    QuestController& Controller(std::vector<QuestController::Quests> lists) {
        QuestController& quests = world.CreateObject("Quests").AddComponent<QuestController>();
        quests.gameData = rig.data;
        quests.defaulConversation = idle;
        quests.completeConversation = thanks;
        quests.questInScene = std::move(lists);
        world.StepFrames(1);
        return quests;
    }

    // The order of the quests matters: a villager goes through them from first to last.
    static QuestController::Quests Asks(NPCController& npc, std::vector<std::shared_ptr<Quest>> quests) {
        return {engine::Ref<engine::Object>(&npc.GetObject()), std::move(quests)};
    }

    // Reads the villager's conversation as it is at the moment of the call, so it can be asked
    // again after each step.
    static const std::shared_ptr<DialogObject>& TalkOf(NPCController& npc) {
        return npc.dialogNPC->conversation;
    }

    int Held(const std::shared_ptr<ItemData>& item) const {
        const ItemsInventory::Entry stack = bag.GetItemByItemData(item.get());
        return stack ? stack->quantity : 0;
    }
};

TEST_F(QuestControllerTest, QuestsTakeTheirPlacesByAssetNameWhateverTheOrderTheyWereAddedIn) {
    // Added as C, A, B and expected as A = 0, B = 1, C = 2. The number is also the place in the
    // stored list, so it must not depend on the order of loading.
    std::shared_ptr<Quest> c = AddQuest("C_Quest", stone, 1);
    std::shared_ptr<Quest> a = AddQuest("A_Quest", stone, 1);
    std::shared_ptr<Quest> b = AddQuest("B_Quest", stone, 1);
    QuestController& quests = Controller({});
    ASSERT_EQ(quests.avalibleQuest.size(), 3u);
    EXPECT_EQ(a->idNumber, 0);
    EXPECT_EQ(b->idNumber, 1);
    EXPECT_EQ(c->idNumber, 2);
    EXPECT_EQ(QuestUnlockStatusStore::Read(), (std::vector<int>{0, 0, 0})); // a first start stores zeros
}

TEST_F(QuestControllerTest, AStoredListOfAnotherLengthKeepsItsValuesWherePlacesMatch) {
    struct Case {
        std::vector<int> stored;
        int loaded;
        std::vector<int> expected;
    };
    // Places that exist in both lists keep their value. Three stored values for five quests gain
    // two zeros at the end, and five stored values for three quests lose the last two.
    const Case cases[] = {
        {{1, 0, 1}, 5, {1, 0, 1, 0, 0}},
        {{1, 1, 0, 1, 1}, 3, {1, 1, 0}},
        {{0, 1}, 2, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        std::vector<std::shared_ptr<Quest>> made;
        for (int i = 0; i < c.loaded; ++i)
            made.push_back(AddQuest("Q" + std::to_string(i), stone, 1));
        // Written before the controller exists, since the list is read when it starts.
        QuestUnlockStatusStore::Write(c.stored);
        QuestController& quests = Controller({});
        EXPECT_EQ(quests.QuestStatus, c.expected);
        EXPECT_EQ(QuestUnlockStatusStore::Read(), c.expected);
        for (int i = 0; i < c.loaded; ++i)
            EXPECT_EQ(made[i]->isItCompleted, c.expected[i] == 1);
        // Clears the controller and its assets before the next row. Otherwise the second row, with
        // three quests, would also load Q3 and Q4 from the first.
        world.runtime.Destroy(quests.GetObject());
        world.StepFrames(1);
        for (int i = 0; i < c.loaded; ++i)
            engine::Resources::Store().Remove("Quests/Q" + std::to_string(i));
    }
}

TEST_F(QuestControllerTest, ADamagedStoredListStartsFreshInsteadOfStoppingTheScene) {
    AddQuest("Q0", stone, 1);
    AddQuest("Q1", stone, 1);
    // Goes around the store's own Write to plant text that it cannot read as a list. The
    // controller must log this and start again with one zero per quest, in memory and in the
    // store.
    engine::KeyValueStore::SetString(QuestUnlockStatusStore::Key(), "%%%");
    QuestController& quests = Controller({});
    EXPECT_TRUE(world.log.Contains("Corrupt preference file for QuestUnlockStatus"));
    EXPECT_EQ(quests.QuestStatus, (std::vector<int>{0, 0}));
    EXPECT_EQ(QuestUnlockStatusStore::Read(), (std::vector<int>{0, 0}));
}

TEST_F(QuestControllerTest, AVillagerWaitingOnADependencyOffersItsDefaultTalkEvenWhenALaterQuestIsFree) {
    std::shared_ptr<Quest> first = AddQuest("Q0", stone, 1);
    std::shared_ptr<Quest> other = AddQuest("Q1", apple, 1);
    std::shared_ptr<Quest> later = AddQuest("Q2", apple, 1);
    // Q0 waits for Q1, which is another villager's quest. Q2 has no dependency but stands behind
    // Q0 in the owl's list, so the owl offers nothing rather than skipping ahead.
    first->dependencies = {other};
    NPCController& owl = Villager("Owl");
    NPCController& pig = Villager("Pig");
    Controller({Asks(owl, {first, later}), Asks(pig, {other})});
    EXPECT_EQ(owl.activeQuest, nullptr);
    EXPECT_EQ(TalkOf(owl), idle);
    EXPECT_EQ(pig.activeQuest, other);
    EXPECT_EQ(TalkOf(pig), other->dialog);
}

TEST_F(QuestControllerTest, AHandInTakesTheItemsStoresTheCompletionAndRewardsTwoSecondsLater) {
    std::shared_ptr<Quest> first = AddQuest("Q0", stone, 2, {{kit, 1}, {apple, 3}});
    std::shared_ptr<Quest> second = AddQuest("Q1", apple, 1);
    NPCController& owl = Villager("Owl");
    QuestController& quests = Controller({Asks(owl, {first, second})});
    ASSERT_EQ(owl.activeQuest, first);
    // One more than the goal of 2, so the stone left over shows that the goal was taken and not
    // the whole stack.
    bag.AddItem(stone, 3, false, false);

    quests.CompleteQuest(owl);
    EXPECT_EQ(Held(stone), 1);
    EXPECT_TRUE(first->isItCompleted);
    EXPECT_EQ(TalkOf(owl), thanks);
    // The completion is stored at the hand-in, before the rewards arrive, so it does not depend on
    // the wait being finished.
    EXPECT_EQ(QuestUnlockStatusStore::Read(), (std::vector<int>{1, 0}));
    EXPECT_EQ(Held(kit), 0);

    // Just past the two-second wait. The rewards have arrived and the thanks have given way to the
    // next quest's talk.
    world.StepSeconds(2.1f);
    EXPECT_EQ(Held(kit), 1);
    EXPECT_EQ(Held(apple), 3);
    EXPECT_EQ(owl.activeQuest, second); // the next one of the list
    EXPECT_EQ(TalkOf(owl), second->dialog);
}

TEST_F(QuestControllerTest, TooFewOfTheItemOrNoActiveQuestTakesNothing) {
    std::shared_ptr<Quest> quest = AddQuest("Q0", stone, 3, {{kit, 1}});
    NPCController& owl = Villager("Owl");
    // Not named in any list, so this villager has no active quest. Handing in to it must do
    // nothing.
    NPCController& idleVillager = Villager("Pig");
    QuestController& quests = Controller({Asks(owl, {quest})});
    bag.AddItem(stone, 2, false, false);
    quests.CompleteQuest(owl);
    quests.CompleteQuest(idleVillager);
    EXPECT_EQ(Held(stone), 2);
    EXPECT_FALSE(quest->isItCompleted);
    EXPECT_EQ(QuestUnlockStatusStore::Read(), (std::vector<int>{0}));
}

TEST_F(QuestControllerTest, ABagWithoutRoomForTheRewardsRefusesTheHandInBeforeTakingAnything) {
    std::shared_ptr<Quest> quest = AddQuest("Q0", stone, 2, {{kit, 1}});
    NPCController& owl = Villager("Owl");
    QuestController& quests = Controller({Asks(owl, {quest})});
    // Three slots, filled by the stones, the apple and the rose. Handing in 2 of 5 stones leaves 3
    // in their slot, so the kit would need a fourth.
    bag.inventorySize = 3;
    bag.AddItem(stone, 5, false, false); // stays after the hand-in: frees no entry
    bag.AddItem(apple, 1, false, false);
    bag.AddItem(Item(4, "Rose"), 1, false, false);

    quests.CompleteQuest(owl);
    // Waits past the reward time as well, so a reward that came late despite the refusal would be
    // noticed.
    world.StepSeconds(2.1f);
    EXPECT_EQ(Held(stone), 5);
    EXPECT_FALSE(quest->isItCompleted);
    EXPECT_EQ(QuestUnlockStatusStore::Read(), (std::vector<int>{0}));
    EXPECT_EQ(owl.activeQuest, quest);
    // The refusal comes from a check made beforehand, not from trying to add the kit and failing.
    EXPECT_FALSE(world.log.Contains("Backpack is full"));

    // A hand-in that uses the stack up frees its entry for the reward.
    quest->goalValue = 5;
    quests.CompleteQuest(owl);
    world.StepSeconds(2.1f);
    EXPECT_TRUE(quest->isItCompleted);
    // With the goal raised to 5 the whole stack goes, 5 - 5 = 0, and the kit moves into the freed
    // slot.
    EXPECT_EQ(Held(stone), 0);
    EXPECT_EQ(Held(kit), 1);
}

TEST_F(QuestControllerTest, ARewardStackAtItsLimitRefusesTheHandIn) {
    std::shared_ptr<Quest> quest = AddQuest("Q0", stone, 1, {{kit, 1}});
    NPCController& owl = Villager("Owl");
    QuestController& quests = Controller({Asks(owl, {quest})});
    bag.AddItem(stone, 1, false, false);
    // Already at MaxQntPerObject, so one more would make 11. There are plenty of free slots, but
    // the reward does not start a second stack, and the stone stays in the bag.
    bag.AddItem(kit, 10, false, false);
    quests.CompleteQuest(owl);
    EXPECT_EQ(Held(stone), 1);
    EXPECT_FALSE(quest->isItCompleted);
}

TEST_F(QuestControllerTest, RewardsStillDueWhenTheSceneGoesAreGivenAtOnce) {
    std::shared_ptr<Quest> quest = AddQuest("Q0", stone, 1, {{kit, 2}});
    NPCController& owl = Villager("Owl");
    QuestController& quests = Controller({Asks(owl, {quest})});
    bag.AddItem(stone, 1, false, false);
    quests.CompleteQuest(owl);
    ASSERT_TRUE(quests.RewardPending());
    // Deactivating stops the wait, so the rewards are paid at that moment. No time is stepped
    // before the checks, which would otherwise hide a late payment.
    quests.GetObject().SetActive(false);
    EXPECT_EQ(Held(kit), 2);
    EXPECT_FALSE(quests.RewardPending());
}

TEST_F(QuestControllerTest, TwoHandInsWithinTheWaitEachGetTheirRewards) {
    std::shared_ptr<Quest> owlQuest = AddQuest("Q0", stone, 1, {{kit, 1}});
    std::shared_ptr<Quest> pigQuest = AddQuest("Q1", apple, 1, {{stone, 4}});
    NPCController& owl = Villager("Owl");
    NPCController& pig = Villager("Pig");
    QuestController& quests = Controller({Asks(owl, {owlQuest}), Asks(pig, {pigQuest})});
    bag.AddItem(stone, 1, false, false);
    bag.AddItem(apple, 1, false, false);
    quests.CompleteQuest(owl);
    // The second hand-in falls inside the first one's two seconds. Its own wait ends at about 3.0,
    // and the clock stops at 3.5, after both.
    world.StepSeconds(1.0f);
    quests.CompleteQuest(pig);
    world.StepSeconds(2.5f);
    EXPECT_EQ(Held(kit), 1);
    // The single stone went to the owl, so all 4 come from the pig's reward. A second hand-in that
    // replaced the first would have lost the kit.
    EXPECT_EQ(Held(stone), 4);
    EXPECT_EQ(QuestUnlockStatusStore::Read(), (std::vector<int>{1, 1}));
    // The owl's list has no further quest, so after the thanks it returns to the default talk.
    EXPECT_EQ(TalkOf(owl), idle);
}

TEST_F(QuestControllerTest, TheDeveloperResetForgetsOnlyTheQuestList) {
    AddQuest("Q0", stone, 1);
    QuestController& quests = Controller({});
    // Stores a completion first, so the reset has something to remove.
    quests.SaveQuestStatus(0);
    // Two settings from the same key-value store that have nothing to do with quests. They must
    // survive, so the reset may delete the quest list's key but not empty the whole store.
    engine::KeyValueStore::SetFloat("MusicVolume", 0.3f);
    engine::KeyValueStore::SetInt("SelectedLanguage", 2);
    quests.deleteStoredKeys();
    EXPECT_FALSE(engine::KeyValueStore::HasKey(QuestUnlockStatusStore::Key()));
    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat("MusicVolume"), 0.3f);
    EXPECT_EQ(engine::KeyValueStore::GetInt("SelectedLanguage"), 2);
}

} // namespace
