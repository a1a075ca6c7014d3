/*
 * Checks what quest rewards and changes do to the save, the hero and the bag: hearts, coins, tower
 * floors, schedules, topics, clothes and items. The actions go through an NPC_QuestSystem named
 * NPC_DOG_01, the friend whose level the hearts raise. Tests prepare SaveData::current(), queue
 * actions with Run, which also steps the world, and then read the results back.
 */
#include "activities/wardrobe/ZadClothing.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "player/PlayerController.h"
#include "quests/actions/QuestActionChangeNPCBehaviour.h"
#include "quests/actions/QuestActionChangeNPCIdeology.h"
#include "quests/actions/QuestActionEarnClothes.h"
#include "quests/actions/QuestActionEarnCoins.h"
#include "quests/actions/QuestActionEarnHearts.h"
#include "quests/actions/QuestActionEarnItem.h"
#include "quests/actions/QuestActionUnlockTowerIndex.h"
#include "quests/actions/QuestActionWaitForSeconds.h"
#include "quests/runner/NPC_QuestSystem.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class QuestActionTest : public ::testing::Test {
protected:
    // Runs the actions as the runner does and gives them time to end.
    void Run(std::vector<std::shared_ptr<QuestAction>> actions, float seconds = 4.0f) {
        // Starting the routine is not enough: the actions need world time to finish, so a caller
        // may check results once Run returns.
        runner->StartRoutine(runner->RunActionsRoutine(std::move(actions)));
        world.StepSeconds(seconds);
    }

    TestWorld world;
    // Must stay ahead of rig, whose constructor runs the callback that sets it. The hero pointer
    // below is read from the finished rig and so has to follow it.
    NPC_QuestSystem* runner = nullptr;
    HubRig rig{world, {}, [this](HubRig& built) {
                   runner = &built.CreateObject("Dog").AddComponent<NPC_QuestSystem>();
                   runner->npcName = "NPC_DOG_01";
               }};
    PlayerController* hero = rig.hero;
};

// The hearts total grows by the levels the friend actually gained, never past three.
TEST_F(QuestActionTest, HeartsRaiseTheFriendshipUpToThreeAndTheTotalByWhatWasGained) {
    struct Case {
        const char* name;
        int level; // -1: no record yet
        int amount;
        int level_after;
        int total_gain;
    };
    // Level 2 plus 2 would be 4, is cut to 3, and so adds 1 to the total: 5 becomes 6. A level
    // already above three is left as it is, not pulled down.
    const Case cases[] = {
        {"level 2 plus 2", 2, 2, 3, 1},        {"level 3 plus 2", 3, 2, 3, 0},
        {"no record plus 2", -1, 2, 2, 2},     {"amount 0 counts as 1", 0, 0, 1, 1},
        {"beyond three: nothing", 4, 1, 4, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SaveData& save = SaveData::current();
        save.FriendshipLevels.clear();
        save.HeartsCollected = 5;
        // With -1 the list stays empty, and the action has to create the record that the size
        // check below expects.
        if (test.level >= 0) save.FriendshipLevels.push_back({"NPC_DOG_01", test.level, 0});
        auto hearts = std::make_shared<QuestActionEarnHearts>();
        hearts->amount = test.amount;
        Run({hearts});
        ASSERT_EQ(save.FriendshipLevels.size(), 1u);
        EXPECT_EQ(save.FriendshipLevels[0].level, test.level_after);
        EXPECT_EQ(save.HeartsCollected, 5 + test.total_gain);
    }
}

TEST_F(QuestActionTest, CoinsAreCappedAtWhatTheHeroMayCarry) {
    // 995 plus 10 would be 1005; both the carried coins and the saved ones must end at 999.
    hero->coins(995);
    auto coins = std::make_shared<QuestActionEarnCoins>();
    coins->amount = 10;
    Run({coins});
    EXPECT_EQ(hero->coins(), 999);
    EXPECT_EQ(SaveData::current().PlayerCoins, 999);
}

// The tower floor is recorded once, however often the quest pays it.
TEST_F(QuestActionTest, ATowerFloorIsUnlockedOnce) {
    auto floor = std::make_shared<QuestActionUnlockTowerIndex>();
    floor->id = 20;
    // The same action is queued twice in one run, so the second pass meets the record written by
    // the first.
    Run({floor, floor});
    ASSERT_EQ(SaveData::current().Dungeonquest.size(), 1u);
    const TowerQuestSaveData& record = SaveData::current().Dungeonquest[0];
    EXPECT_EQ(record.ID, 20);
    // The three flags are added up: each one set to 1 gives 3.
    EXPECT_EQ(record.IsItDone + record.ShowedStatue + record.ItemColected, 3);
}

TEST_F(QuestActionTest, ScheduleAndTopicChangesReachEveryRecordOfTheKeyAndCreateNone) {
    SaveData& save = SaveData::current();
    // The dog has two records with the pig's between them, so stopping at the first match or
    // touching the neighbour would show.
    save.NPCBehavioursSavedata = {{"NPC_DOG_01", 0, 1, 4}, {"NPC_PIG_01", 0, 1, 4}, {"NPC_DOG_01", 0, 0, 2}};
    save.NPCDialogSaveData = {{"NPC_DOG_01", "Generic"}, {"NPC_DOG_01", "Generic"}};
    auto schedule = std::make_shared<QuestActionChangeNPCBehaviour>();
    schedule->npcKey = "NPC_DOG_01";
    schedule->newSetIndex = 2;
    schedule->setRandom = true;
    auto topic = std::make_shared<QuestActionChangeNPCIdeology>();
    topic->npcKey = "NPC_DOG_01";
    topic->newIdeologyID = "Happy";
    auto stranger = std::make_shared<QuestActionChangeNPCIdeology>();
    // There is no dialog record for this key, and the action must not add one; the list still has
    // two entries at the end.
    stranger->npcKey = "NPC_CAT_01";
    std::vector<std::string> told;
    engine::Subscription listener =
        NPC_Behaviours::OnUpdateBehaviour.Subscribe([&told](int set, const std::string& key, bool random) {
            told.push_back(key + " " + std::to_string(set) + (random ? " random" : ""));
        });
    Run({schedule, topic, stranger}, 0.5f);
    // The event is raised once for each matching record, hence the same message twice.
    EXPECT_EQ(told, (std::vector<std::string>{"NPC_DOG_01 2 random", "NPC_DOG_01 2 random"}));
    for (int i : {0, 2}) {
        EXPECT_EQ(save.NPCBehavioursSavedata[i].behaviourSetIndex, 2);
        EXPECT_EQ(save.NPCBehavioursSavedata[i].currentBehaviour, 0);
        EXPECT_EQ(save.NPCBehavioursSavedata[i].isOnRandomBehaviourSet, 1);
    }
    EXPECT_EQ(save.NPCBehavioursSavedata[1].behaviourSetIndex, 1);
    EXPECT_EQ(save.NPCDialogSaveData[0].idelogyID, "Happy");
    EXPECT_EQ(save.NPCDialogSaveData[1].idelogyID, "Happy");
    EXPECT_EQ(save.NPCDialogSaveData.size(), 2u);
}

// A pause of no length is skipped like a switched-off action; an outfit is not an item.
TEST_F(QuestActionTest, EmptyPausesAreSkippedAndOutfitsStayOutOfTheBag) {
    QuestActionWaitForSeconds pause;
    pause.waitTime = 0;
    EXPECT_FALSE(pause.Enabled());
    pause.waitTime = 2;
    EXPECT_TRUE(pause.Enabled());

    auto hat = std::make_shared<ItemData>();
    hat->id = 7;
    hat->isClothing = true;
    hat->indexToUnlock = 3;
    // The hero needs a clothing component here, since the outfit goes to it and not to the
    // inventory.
    hero->clothingSystem = &hero->GetObject().AddComponent<ZadClothing>();
    auto clothes = std::make_shared<QuestActionEarnClothes>();
    clothes->clothingItem = hat;
    Run({clothes});
    EXPECT_TRUE(hero->inventory->Items().empty());
    ASSERT_EQ(SaveData::current().ClothingSystem.size(), 1u);
    // What is stored is indexToUnlock, 3, and not the item id, 7.
    EXPECT_EQ(SaveData::current().ClothingSystem[0].outfitsUnlocked, std::vector<int>{3});
}

// A reward the bag refuses is not silently lost: the refusal is logged as an error.
TEST_F(QuestActionTest, ARefusedItemRewardIsLoggedAsAnError) {
    struct Capture final : engine::LogSink {
        int errors = 0;
        void Write(const engine::LogEntry& entry) override {
            // The comparison adds 1 for an error and 0 for other levels.
            errors += entry.level == engine::LogLevel::Error;
        }
    } capture;
    auto apple = std::make_shared<ItemData>();
    apple->id = 2;
    hero->inventory->MaxQntPerObject = 10;
    // Fills the apples up to the limit of 10, so that one more must be refused.
    hero->inventory->AddItem(apple, 10, false, false);
    auto reward = std::make_shared<QuestActionEarnItem>();
    reward->item = apple;
    // A count of 0 is raised to 1 when the action runs, so it still tries to give an apple.
    reward->count = 0;
    engine::Log::AddSink(&capture);
    Run({reward});
    // The log holds a pointer to a local object, so the sink has to be taken out before the test
    // ends. Adding it just before Run also keeps earlier errors out of the count.
    engine::Log::RemoveSink(&capture);
    EXPECT_EQ(reward->count, 1);
    EXPECT_EQ(capture.errors, 1);
    EXPECT_EQ(hero->inventory->GetItemByItemData(apple.get())->Quantity(), 10);
}

} // namespace
