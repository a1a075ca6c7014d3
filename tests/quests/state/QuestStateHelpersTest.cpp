#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/state/CheckSavedQuestNPC.h"
#include "quests/state/CompletedQuestEnablerUtility.h"
#include "quests/state/SaveDungeonQuestIndexHelper.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class QuestStateHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(std::make_shared<SaveData>());
        quest->id = "DOG_Q1";
    }
    void TearDown() override { SaveData::current(nullptr); }
    engine::Object& Switched(const char* name, bool on) {
        engine::Object& object = world.CreateObject(name);
        object.SetActive(on);
        return object;
    }
    CompletedQuestEnablerUtility& Enabler() {
        engine::Object& holder = world.CreateObject("Enabler");
        holder.SetActive(false);
        CompletedQuestEnablerUtility& enabler = holder.AddComponent<CompletedQuestEnablerUtility>();
        enabler.otherQuest = quest;
        enabler.turnOnObjects = {&flowers};
        enabler.turnOffObjects = {&weeds};
        enabler.disableComponents = {&gate};
        holder.SetActive(true);
        return enabler;
    }

    TestWorld world;
    std::shared_ptr<QuestConfiguration> quest = std::make_shared<QuestConfiguration>();
    engine::Object& flowers = Switched("Flowers", true);
    engine::Object& weeds = Switched("Weeds", false);
    CompletedQuestEnablerUtility& gate =
        world.CreateObject("Gate").AddComponent<CompletedQuestEnablerUtility>();
};

TEST_F(QuestStateHelpersTest, TheEnablerShowsTheQuestsStateAtCreationAndWhenAQuestEnds) {
    CompletedQuestEnablerUtility& enabler = Enabler();
    EXPECT_FALSE(flowers.ActiveSelf());
    EXPECT_TRUE(weeds.ActiveSelf());
    EXPECT_TRUE(gate.Enabled()) << "components stay as they are while the quest is open";
    SaveData::current().NPCQuestData.push_back({"DOG_Q1", 1});
    CompletedQuestEnablerUtility::OnQuestEnded.Invoke();
    EXPECT_TRUE(flowers.ActiveSelf());
    EXPECT_FALSE(weeds.ActiveSelf());
    EXPECT_FALSE(gate.Enabled());
    EXPECT_TRUE(enabler.IsConditionFulfilled());
}

TEST_F(QuestStateHelpersTest, AnEnablerSwitchedOffMissesTheQuestsEndUntilTheNextOne) {
    CompletedQuestEnablerUtility& enabler = Enabler();
    enabler.GetObject().SetActive(false);
    SaveData::current().NPCQuestData.push_back({"DOG_Q1", 1});
    CompletedQuestEnablerUtility::OnQuestEnded.Invoke();
    enabler.GetObject().SetActive(true);
    EXPECT_FALSE(flowers.ActiveSelf()) << "it listens only while active";
    CompletedQuestEnablerUtility::OnQuestEnded.Invoke();
    EXPECT_TRUE(flowers.ActiveSelf());
}

TEST_F(QuestStateHelpersTest, AnEnablerWithoutAQuestOrObjectsKeepsTheOpenState) {
    CompletedQuestEnablerUtility& enabler = Enabler();
    enabler.otherQuest = nullptr;
    enabler.turnOnObjects.clear();
    enabler.turnOnObjects.emplace_back(); // a missing object
    CompletedQuestEnablerUtility::OnQuestEnded.Invoke();
    EXPECT_TRUE(weeds.ActiveSelf());
}

TEST_F(QuestStateHelpersTest, UnlockingATowerFloorTwiceKeepsOneRecord) {
    SaveDungeonQuestIndexHelper& helper =
        world.CreateObject("Floor").AddComponent<SaveDungeonQuestIndexHelper>();
    for (const int index : {0, -1}) {
        helper.towerQuestUnlock = index;
        helper.Unlock();
    }
    EXPECT_TRUE(SaveData::current().Dungeonquest.empty());
    SaveData::current().Dungeonquest = {{30, "Floor", 1, 0, 0}};
    helper.towerQuestUnlock = 30;
    helper.Unlock();
    helper.Unlock();
    ASSERT_EQ(SaveData::current().Dungeonquest.size(), 1u);
    const TowerQuestSaveData& record = SaveData::current().Dungeonquest[0];
    EXPECT_EQ(record.ShowedStatue, 1);
    EXPECT_EQ(record.ItemColected, 1);
    EXPECT_EQ(record.QuestName, "");
}

TEST_F(QuestStateHelpersTest, TheSavedQuestOfAVillagerDecidesTheSceneOnceAtStart) {
    struct Case {
        int done;
        bool inverted;
        bool flowersOn, weedsOn;
        int events;
    };
    const Case cases[] = {{1, false, true, false, 1},
                          {0, false, false, true, 0},
                          {0, true, true, false, 0},
                          {2, false, false, true, 0}};
    for (const Case& c : cases) {
        SaveData::current().NPCQuestData = {{"DOG_Q1", c.done}};
        flowers.SetActive(true);
        weeds.SetActive(false);
        engine::Object& holder = world.CreateObject("Check");
        CheckSavedQuestNPC& check = holder.AddComponent<CheckSavedQuestNPC>();
        check.idKey = "DOG_Q1";
        check.isItInvertet = c.inverted;
        check.objectsToEnable = {&flowers};
        check.objectsToDisable = {&weeds};
        int events = 0;
        engine::Subscription count = check.eventWhenCompleted.Subscribe([&] { ++events; });
        world.StepFrames(1);
        EXPECT_EQ(flowers.ActiveSelf(), c.flowersOn) << c.done << c.inverted;
        EXPECT_EQ(weeds.ActiveSelf(), c.weedsOn) << c.done << c.inverted;
        EXPECT_EQ(events, c.events);
        holder.SetActive(false);
    }
}

} // namespace
