#include "npc/villagers/NPC_Behaviours.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/NPCBehaviourData.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class NPC_BehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(std::make_shared<SaveData>());
        hub.timeController = engine::Ref<TimeController>(&clock);
        clock.SetTime(13);
        data->behaviourSets = {
            {{{"sleep", 0, true}, {"market", 8, false}}},
            {{{"home", 0, true}, {"beach", 10, false}, {"fish", 12, false}, {"dinner", 19, true}}},
        };
        schedule.idKey = "Earl";
        schedule.behaviourData = data;
    }

    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    TimeController& clock = world.Spawn<TimeController>();
    NPC_Behaviours& schedule = world.Spawn<NPC_Behaviours>();
    std::shared_ptr<NPCBehaviourData> data = std::make_shared<NPCBehaviourData>();
};

TEST_F(NPC_BehavioursTest, ASetOutsideTheDataIsIgnored) {
    for (int bad : {-1, 2, 7}) {
        schedule.ChangeBehaviourSet(bad, true);
        EXPECT_EQ(schedule.CurrentBehaviourSet(), 0) << bad;
        EXPECT_FALSE(schedule.IsExternalChange()) << bad;
    }
    EXPECT_TRUE(SaveData::current().NPCBehavioursSavedata.empty());
    schedule.behaviourData = nullptr;
    schedule.ChangeBehaviourSet(0, false);
    EXPECT_FALSE(schedule.IsExternalChange());
}

TEST_F(NPC_BehavioursTest, ANewSetTakesTheStepOfTheHourAndIsSaved) {
    schedule.ChangeBehaviourSet(1, true);
    EXPECT_EQ(schedule.CurrentBehaviourSet(), 1);
    EXPECT_EQ(schedule.CurrentBehaviour(), 2); // "fish" from 12
    EXPECT_TRUE(schedule.IsExternalChange());
    ASSERT_EQ(SaveData::current().NPCBehavioursSavedata.size(), 1u);
    const NpcBehaviourSetSaveData& record = SaveData::current().NPCBehavioursSavedata[0];
    EXPECT_EQ(record.idKey, "Earl");
    EXPECT_EQ(record.behaviourSetIndex, 1);
    EXPECT_EQ(record.currentBehaviour, 2);
    EXPECT_EQ(record.isOnRandomBehaviourSet, 1);
}

TEST_F(NPC_BehavioursTest, ItsOwnRecordIsRewrittenAndOthersAreLeftAlone) {
    SaveData::current().NPCBehavioursSavedata = {{"Didi", 0, 1, 1}, {"Earl", 1, 1, 3}};
    clock.SetTime(5);
    schedule.ChangeBehaviourSet(0, false);
    const auto& records = SaveData::current().NPCBehavioursSavedata;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].behaviourSetIndex, 1);
    EXPECT_EQ(records[1].behaviourSetIndex, 0);
    EXPECT_EQ(records[1].currentBehaviour, 0); // before the market opens
    EXPECT_EQ(records[1].isOnRandomBehaviourSet, 0);
}

} // namespace
