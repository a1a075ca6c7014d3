/*
 * Checks a villager's daily schedule: which entry of a behaviour set applies at an hour, when the
 * set changes, and what is written to the save data. A table first tests the plain lookup by hour.
 * The main fixture then spawns a schedule with a clock and three sets, and its tests call SetUp
 * with a key, strike hours or switch sets, and compare the schedule with its save record. The last
 * fixture uses a rig whose villager really walks, to cover pausing and the absent entry.
 */
#include "npc/villagers/NPC_Behaviours.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/BehavioursData.h"
#include "tests/npc/villagers/VillagerRig.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Type = BehavioursData::BehaviourType;

// Builds one entry per hour in the order given, without sorting. The entries stand at x = 1, 2, 3
// and so on, so a villager's position tells which entry it took.
BehavioursData::BehaviourSet SetOfHours(const std::vector<int>& hours, Type type = Type::Idle) {
    BehavioursData::BehaviourSet set;
    float x = 0.0f;
    for (const int hour : hours)
        set.Behaviours.push_back({type, hour, {x += 1.0f, 0.0f}, {}});
    return set;
}

// List order decides, not the latest hour. In {6, 20, 12} at 21 all three have started and entry
// 2, from 12, wins over the one from 20. Before the first start, as with {6, 12, 20} at 5, the
// last entry carries on from the evening. An empty set also gives 0, so the result alone does not
// prove that an entry exists.
TEST(BehavioursDataTest, TheEntryOfAnHourIsTheLastStartedAndTheLastOfTheListCoversTheNight) {
    struct Case {
        std::vector<int> hours;
        int hour;
        int entry;
    };
    const Case cases[] = {
        {{6, 12, 20}, 5, 2}, {{6, 12, 20}, 23, 2}, {{6, 12, 20}, 12, 1}, {{6, 12, 20}, 19, 1},
        {{6, 12, 20}, 6, 0}, {{6, 12, 20}, 0, 2},  {{6, 20, 12}, 21, 2}, {{6, 20, 12}, 13, 2},
        {{6, 20, 12}, 7, 0}, {{6, 20, 12}, 3, 2},  {{}, 9, 0},           {{8}, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BehavioursData::GetCurrentBehaviourIndexBasedOnHour(SetOfHours(c.hours), c.hour), c.entry)
            << "hour " << c.hour << " in a set of " << c.hours.size();
}

class NPC_BehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(std::make_shared<SaveData>());
        hub.timeController = engine::Ref<TimeController>(&clock);
        clock.SetTime(13);
        // At 13 these sets give entries 1, 2 and 1. The schedule itself starts when a test calls
        // its SetUp with a key, after any records have been put in place.
        data->behaviourSets = {SetOfHours({0, 8}), SetOfHours({0, 10, 12, 19}), SetOfHours({0, 12})};
        schedule.behaviourData = data;
    }
    // The clock is set before the event is raised, so a listener sees the same hour whether it
    // reads the clock or the argument.
    void Strike(int hour) {
        clock.SetTime(hour);
        clock.HourChanged.Invoke(hour);
    }
    // A missing record makes at() throw, which fails the test instead of reading past the vector.
    const NpcBehaviourSetSaveData& Record(std::size_t at = 0) const {
        return SaveData::current().NPCBehavioursSavedata.at(at);
    }

    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    TimeController& clock = world.Spawn<TimeController>();
    NPC_Behaviours& schedule = world.Spawn<NPC_Behaviours>();
    std::shared_ptr<BehavioursData> data = std::make_shared<BehavioursData>();
};

TEST_F(NPC_BehavioursTest, AFirstSetUpCreatesItsRecordAndTakesTheEntryOfTheHour) {
    schedule.SetUp("Earl");
    ASSERT_EQ(SaveData::current().NPCBehavioursSavedata.size(), 1u);
    EXPECT_EQ(Record().idKey, "Earl");
    EXPECT_EQ(Record().behaviourSetIndex, 0);
    EXPECT_EQ(schedule.CurrentBehaviour(), 1);
    EXPECT_TRUE(schedule.IsOnPosition());
    world.StepFrames(2);
    // Entry 1 stands at x = 2. A first set-up puts the villager there directly, which is why
    // IsOnPosition is true before any frame has run.
    EXPECT_NEAR(schedule.GetTransform().Position().x, 2.0f, 0.001f) << "placed at its spot";
}

TEST_F(NPC_BehavioursTest, ASetOutsideTheDataIsIgnored) {
    schedule.SetUp("Earl");
    // With three sets the valid indices are 0 to 2, so 3 is the first one beyond the end. A
    // refused change must also leave the external flag and the saved record as they were.
    for (int bad : {-1, 3, 7}) {
        schedule.ChangeBehaviourSet(bad, true);
        EXPECT_EQ(schedule.CurrentBehaviourSet(), 0) << bad;
        EXPECT_FALSE(schedule.IsExternalChange()) << bad;
    }
    EXPECT_EQ(Record().behaviourSetIndex, 0);
    EXPECT_EQ(Record().isOnRandomBehaviourSet, 0);
}

TEST_F(NPC_BehavioursTest, ANewSetTakesTheEntryOfTheHourAndIsSavedWhileOthersAreLeftAlone) {
    // The first number of a record is the random flag and the second is the set. Didi comes first,
    // so Earl's record has to be found by its key and not by its place.
    SaveData::current().NPCBehavioursSavedata = {{"Didi", 0, 1, 1}, {"Earl", 0, 0, 0}};
    schedule.SetUp("Earl");
    schedule.ChangeBehaviourSet(1, true);
    EXPECT_EQ(schedule.CurrentBehaviourSet(), 1);
    EXPECT_EQ(schedule.CurrentBehaviour(), 2); // from 12
    EXPECT_FALSE(schedule.IsOnPosition()) << "it walks there";
    EXPECT_EQ(Record(0).behaviourSetIndex, 1);
    EXPECT_EQ(Record(1).behaviourSetIndex, 1);
    EXPECT_EQ(Record(1).isOnRandomBehaviourSet, 1);
    EXPECT_EQ(Record(1).currentBehaviour, 0) << "the newer family never writes it";
}

TEST_F(NPC_BehavioursTest, TheSwitchSignalReachesOnlyTheVillagerItNames) {
    schedule.SetUp("Earl");
    // The signal is static and so shared by all villagers. It carries the key, and a listener has
    // to compare that with its own before it switches.
    NPC_Behaviours::OnUpdateBehaviour.Invoke(2, "Didi", false);
    EXPECT_EQ(schedule.CurrentBehaviourSet(), 0);
    NPC_Behaviours::OnUpdateBehaviour.Invoke(2, "Earl", false);
    EXPECT_EQ(schedule.CurrentBehaviourSet(), 2);
}

TEST_F(NPC_BehavioursTest, AnHourThatKeepsTheEntryChangesNothing) {
    schedule.SetUp("Earl");
    world.StepFrames(2);
    // In {0, 8} both 13 and 14 fall to entry 1, so there is no new walk. Hour 3 falls to entry 0
    // and sends the villager off.
    Strike(14);
    EXPECT_TRUE(schedule.IsOnPosition()) << "no walk";
    Strike(3);
    EXPECT_FALSE(schedule.IsOnPosition());
    EXPECT_EQ(schedule.CurrentBehaviour(), 0);
}

// Each list leaves one possible outcome, so the result does not hang on the random numbers. From
// set 0, {0, 2} can give nothing but 2, a doubled 2 changes nothing, and 7 and -1 are skipped
// because the data has sets 0 to 2.
TEST_F(NPC_BehavioursTest, TheMidnightDrawEndsAndPicksOnlyAnotherValidSet) {
    struct Case {
        std::vector<int> includes;
        int expected;
    };
    // Only the current set, or nothing valid besides it: the day stays as it was.
    const Case cases[] = {{{0}, 0}, {{0, 7, -1}, 0}, {{0, 2}, 2}, {{2, 2}, 2}};
    for (const Case& c : cases) {
        SaveData::current().NPCBehavioursSavedata = {{"Earl", 1, 0, 0}};
        NPC_Behaviours& villager = world.Spawn<NPC_Behaviours>();
        villager.behaviourData = data;
        villager.RandomSetIncludes = c.includes;
        villager.SetUp("Earl");
        ASSERT_TRUE(villager.IsOnRandomSet());
        Strike(0);
        EXPECT_EQ(villager.CurrentBehaviourSet(), c.expected) << c.includes.size() << " included";
        // The villagers of all cases share one clock and the key Earl, so each is switched off
        // before the next one is set up.
        villager.GetObject().SetActive(false);
    }
}

TEST_F(NPC_BehavioursTest, TheNightChaptersUseTheNightSetAndSaveNothing) {
    SaveData::current().currentChapter = 4;
    // The record asks for random set 1, yet the night set 2 wins and the random flag is not taken
    // over. The later switch to set 0 must not reach the record either, or the day would resume
    // with the wrong set.
    SaveData::current().NPCBehavioursSavedata = {{"Earl", 1, 1, 0}};
    schedule.hasNightModeBehaviour = true;
    schedule.nightModeBehaviourSetIndex = 2;
    schedule.SetUp("Earl");
    EXPECT_EQ(schedule.CurrentBehaviourSet(), 2);
    EXPECT_FALSE(schedule.IsOnRandomSet());
    schedule.ChangeBehaviourSet(0, false);
    EXPECT_EQ(Record().behaviourSetIndex, 1) << "the night's sets are never kept";

    // Same chapter and same night settings as above, but this name is exempt: the record's set 1
    // is used instead of 2.
    NPC_Behaviours& crow = world.CreateObject("CROW_Row").AddComponent<NPC_Behaviours>();
    crow.behaviourData = data;
    crow.hasNightModeBehaviour = true;
    crow.nightModeBehaviourSetIndex = 2;
    SaveData::current().NPCBehavioursSavedata.push_back({"CROW_Row", 0, 1, 0});
    crow.SetUp("CROW_Row");
    EXPECT_EQ(crow.CurrentBehaviourSet(), 1) << "the crow keeps its saved set";
}

// Index 9 can come from a save made with other content. Set 0 takes its place and a message is
// logged, so the data is not read out of range.
TEST_F(NPC_BehavioursTest, ASavedSetTheContentNoLongerHasFallsBackToTheFirst) {
    SaveData::current().NPCBehavioursSavedata = {{"Earl", 0, 9, 0}};
    schedule.SetUp("Earl");
    EXPECT_EQ(schedule.CurrentBehaviourSet(), 0);
    EXPECT_TRUE(world.log.Contains("has no behaviour set 9"));
}

// The schedule on a villager that walks the mesh.
class NPC_BehavioursWalkTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    VillagerRig rig{world};
    engine::Vector3 At() const { return rig.villager->transform.Position(); }
};

TEST_F(NPC_BehavioursWalkTest, APauseStopsTheWalkAndTheResumeWalksOnToTheSpot) {
    world.StepSeconds(0.5f);
    rig.StrikeHour(12);
    world.StepSeconds(0.8f);
    rig.behaviours->PauseBehaviours();
    const float stoppedAt = At().y;
    // Shows that the walk had begun. Otherwise the check that a paused villager stays put would
    // pass for one that never moved.
    EXPECT_GT(stoppedAt, 0.2f);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(At().y, stoppedAt, 0.05f) << "a paused villager stays";
    rig.behaviours->ResumeBehaviours();
    world.StepSeconds(4.0f);
    EXPECT_NEAR(At().y, 4.0f, 0.1f);
    EXPECT_TRUE(rig.behaviours->IsOnPosition());
}

TEST_F(NPC_BehavioursWalkTest, AnAbsentEntryFadesTheVillagerOutAtItsSpotAndTheNextFadesItIn) {
    using Facing = BehavioursData::BehaviourFacing;
    // The rig's data holds one set, so this one gets index 1, the number passed to
    // ChangeBehaviourSet below. Its entries differ in y, 0 against 4, which lets the position show
    // which spot was reached.
    rig.behaviours->behaviourData->behaviourSets.push_back(
        {{{Type::Idle, 0, {4.0f, 0.0f}, Facing::Right}, {Type::Absent, 20, {4.0f, 4.0f}, Facing::Left}}});
    engine::Object& source = rig.villager->CreateChild("Source");
    rig.behaviours->interactionSource = &source;
    world.StepSeconds(0.5f);
    rig.behaviours->ChangeBehaviourSet(1, false);
    rig.StrikeHour(20);
    world.StepSeconds(1.0f);
    // The source is switched off while the villager is still walking, not once it has arrived, so
    // nobody can start a talk that the departure would cut.
    EXPECT_FALSE(source.ActiveSelf()) << "no talks on the way out";
    world.StepSeconds(4.0f);
    EXPECT_NEAR(At().y, 4.0f, 0.1f) << "it leaves from its spot";
    EXPECT_EQ(rig.behaviours->CurrentEntry().BehaviourType, Type::Absent);
    // At 6 the entry from 20 has not started, so entry 0 applies. The source comes back with the
    // strike itself, before the walk to y = 0.
    rig.StrikeHour(6);
    EXPECT_TRUE(source.ActiveSelf()) << "back for the day";
    world.StepSeconds(4.0f);
    EXPECT_NEAR(At().y, 0.0f, 0.1f);
}

} // namespace
