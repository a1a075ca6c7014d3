/*
 * Covers the two kinds of cutscene records in the save. Numbered ones belong to a
 * CinematicsSaveController, which finds its record by index or adds one when it starts, and hides
 * its trigger once the record says played. Named ones live in a plain list read by
 * CinematicRecords, where one reader looks at any record of the name and another only at the
 * first. Duplicates are legal in that list, so the tests pin down which of them each function
 * reads or marks.
 */
#include "cinematics/records/CinematicRecords.h"
#include "cinematics/records/CinematicsSaveController.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "foundation/save/PlainJsonSerialization.h"
#include "foundation/save/SaveData.h"
#include "quests/triggers/ActivateOnStartCondition.h"
#include "tests/support/TestWorld.h"
#include "tower/hub/TowerHubRules.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr const char* Dorothy = "DorothyCinematic";

class NumberedRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives each test a new, empty save, because the current save is global and would carry
        // records over from one test to the next.
        SaveData::current(std::make_shared<SaveData>());
        // Both scenes are built alike, with their own trigger but the same number 7, which the
        // shared-record test depends on.
        for (const char* name : {"Hall", "Garden"})
            world.runtime.Scenes().RegisterScene(name, [](engine::Scene& scene) {
                engine::Object& trigger = scene.CreateObject("Trigger");
                engine::Object& holder = scene.CreateObject("Records");
                // Inactive until index and trigger are set; otherwise the controller could start
                // under the wrong number and without a trigger to hide.
                holder.SetActive(false);
                CinematicsSaveController& records = holder.AddComponent<CinematicsSaveController>();
                records.index = 7;
                records.cutsceneTrigger = &trigger;
                holder.SetActive(true);
            });
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Two frames let the scene finish loading and its components start, so the record exists and
    // the trigger is in its final state when this returns.
    void Load(const char* scene) {
        world.runtime.Scenes().LoadScene(scene);
        world.StepFrames(2);
    }
    // Looked up anew on each call, since a load replaces the scene's objects and a kept pointer
    // would dangle. A hidden trigger is not found, so null after a load means hidden.
    engine::Object* Trigger() { return engine::FindObject("Trigger"); }
    CinematicsSaveController* Records() { return world.runtime.FindObjectOfType<CinematicsSaveController>(); }

    TestWorld world;
};

TEST_F(NumberedRecordTest, ThePlayedCutsceneHidesItsTriggerAfterTheSaveIsReloaded) {
    Load("Hall");
    ASSERT_EQ(SaveData::current().CutsenesSaveData.size(), 1u);
    EXPECT_EQ(SaveData::current().CutsenesSaveData[0].ID, 7);
    // Merely entering the scene adds the record, unplayed; only SaveCutscnePlayed changes it.
    EXPECT_EQ(SaveData::current().CutsenesSaveData[0].Played, 0);
    ASSERT_NE(Trigger(), nullptr);
    EXPECT_TRUE(Trigger()->ActiveSelf());
    EXPECT_FALSE(Records()->CheckCutscenePlayed());

    Records()->SaveCutscnePlayed();
    EXPECT_TRUE(Records()->CheckCutscenePlayed());
    // Through the slot file and back, as a later session reads it.
    PlainJsonSerialization json;
    std::shared_ptr<SaveData> reloaded = json.FromJson(json.ToJson(SaveData::current(), false));
    ASSERT_TRUE(reloaded);
    SaveData::current(reloaded);
    Load("Hall");
    ASSERT_NE(Records(), nullptr);
    EXPECT_TRUE(Records()->introScenePlayed);
    EXPECT_FALSE(engine::FindObject("Trigger")) << "hidden before the player can reach it";
    EXPECT_EQ(SaveData::current().CutsenesSaveData.size(), 1u) << "no second record";
}

// The record is found by number alone and not by scene, so marking it in the garden also hides the
// trigger in the hall.
TEST_F(NumberedRecordTest, TwoScenesWithOneNumberShareOneRecord) {
    Load("Hall");
    Load("Garden");
    EXPECT_EQ(SaveData::current().CutsenesSaveData.size(), 1u);
    Records()->SaveCutscnePlayed();
    Load("Hall");
    EXPECT_FALSE(engine::FindObject("Trigger"));
}

// The record is made at the component's start, and no frame is stepped here, so none exists.
// Saving must then do nothing instead of adding an entry, and the check must answer false.
TEST_F(NumberedRecordTest, WithoutARecordNothingIsPlayedAndNothingIsMade) {
    CinematicsSaveController& loose = world.CreateObject("Loose").AddComponent<CinematicsSaveController>();
    // Not started yet: the list is still empty.
    loose.index = 3;
    SaveData::current().CutsenesSaveData.clear();
    loose.SaveCutscnePlayed();
    EXPECT_TRUE(SaveData::current().CutsenesSaveData.empty());
    EXPECT_FALSE(loose.CheckCutscenePlayed());
}

// The readers of the named records, each by its own rule, over lists with the Dorothy record twice.
TEST(NamedRecordTest, TwoDorothyRecordsArmThePresentationOnceAndAreBothMarkedDone) {
    CinematicRecords::List records;
    CinematicRecords::AppendAllowed(records, Dorothy);
    CinematicRecords::AppendAllowed(records, Dorothy); // the puzzle floor finished twice
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(CinematicRecords::AnyPending(records, Dorothy));
    // The scene gate has its own reading of the same list. If the two disagreed, the presentation
    // could be armed behind a closed gate, so both are asked after each change.
    EXPECT_TRUE(ActivateOnStartCondition::InstrumentCinematicPending(records)) << "the scene gate agrees";

    CinematicRecords::MarkAllDone(records, Dorothy);
    EXPECT_FALSE(CinematicRecords::AnyPending(records, Dorothy));
    EXPECT_FALSE(ActivateOnStartCondition::InstrumentCinematicPending(records));

    // One of two pending is enough to arm it again after a load.
    records[1].CinematicAlreadyDone = 0;
    EXPECT_TRUE(CinematicRecords::AnyPending(records, Dorothy));
    EXPECT_TRUE(ActivateOnStartCondition::InstrumentCinematicPending(records));
}

// The two numbers of a record are allowed and done, in that order. The map shows only for 1 and 0,
// and only if the first record of the name holds them.
TEST(NamedRecordTest, TheOwlMapReadsTheFirstRecordOfItsName) {
    constexpr const char* Owl = "EarlMap_TowerEntrance";
    struct Case {
        const char* what;
        CinematicRecords::List records;
        bool shows;
        // ShowsAtStart may change the list: when no record has the name it appends one that is not
        // yet allowed. That is why a list holding only the Dorothy record grows from 1 to 2.
        std::size_t sizeAfter;
    } cases[] = {
        {"no record: one is made, hidden", {}, false, 1},
        {"made, not yet allowed", {{Owl, 0, 0}}, false, 1},
        {"allowed", {{Owl, 1, 0}}, true, 1},
        {"done", {{Owl, 1, 1}}, false, 1},
        {"the first decides, not the second", {{Owl, 1, 1}, {Owl, 1, 0}}, false, 2},
        {"another name is no record of its own", {{Dorothy, 1, 0}}, false, 2},
    };
    // Taken by non-const reference because the call under test can append to the case's list.
    for (Case& c : cases) {
        EXPECT_EQ(CinematicRecords::ShowsAtStart(c.records, Owl), c.shows) << c.what;
        EXPECT_EQ(c.records.size(), c.sizeAfter) << c.what;
    }

    // Freeing floor 15 allows every record of the name; the tower hub's own rule gives the same list.
    CinematicRecords::List ours{{Owl, 0, 0}, {Owl, 0, 0}};
    // Copied before either rule runs, so both start from the same two records that are not yet
    // allowed.
    CinematicRecords::List towers = ours;
    CinematicRecords::Allow(ours, Owl);
    TowerHubRules::OfferTowerEntranceCinematic(towers);
    // Stops the test on different lengths, since the loop below indexes both lists by the size of
    // one.
    ASSERT_EQ(ours.size(), towers.size());
    for (std::size_t i = 0; i < ours.size(); ++i)
        EXPECT_EQ(ours[i].CanDoneCinematic, towers[i].CanDoneCinematic);
    EXPECT_TRUE(CinematicRecords::ShowsAtStart(ours, Owl));
    // Leaves the list as {1, 1} and {1, 0}. The second record would qualify by itself, but the
    // start rule reads only the first, so the map stays hidden.
    CinematicRecords::MarkFirstDone(ours, Owl);
    EXPECT_FALSE(CinematicRecords::ShowsAtStart(ours, Owl));
    EXPECT_EQ(ours[1].CinematicAlreadyDone, 0) << "only the first is marked";
}

} // namespace
