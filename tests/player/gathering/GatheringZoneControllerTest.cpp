/*
 * Drives gathering zones through hits, phase changes, hourly regrowth, saving and loading, tool
 * choice and the chop hint. A typical test builds a zone through the rig, sets the clock, hits the
 * zone, lets the hero leave and then advances the hours. The count is compared on the zone itself
 * and on its record in the current save, while the hub's maps show whether something is still
 * counting. Phase events arrive as strings in the rig's shared list, so a test sees their order
 * and repeats too. The zone looks for its record when it starts, so clock and save must be in
 * place before a returning zone is made.
 */
#include "foundation/save/SerializationManager.h"
#include "foundation/tween/TweenUtilities.h"
#include "player/gathering/GatheringZoneGrowth.h"
#include "tests/player/gathering/GatheringZoneRig.h"
#include "world/props/InteractuableTree.h"
#include <gtest/gtest.h>

namespace {

using Material = GatheringZoneController::TypeOfMaterial;
const std::string TreeId = "Forest_Tree_07";

// Members initialise in the order they are declared. The rig needs the world, and hub and clock
// are references into the rig, so they must stay below it. The clock starts at hour 14.
class GatheringZoneControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    GatheringZoneRig gather{world, 14};
    GameController& hub = *gather.hours.hub;
    TimeController& clock = *gather.hours.clock;

    // The current save is shared by the whole process; clearing it keeps records and tutorial
    // flags of one test out of the next.
    void TearDown() override { SaveData::current(nullptr); }

    // At hh:mm of the current day; one frame is one game minute.
    void SetClock(int hour, int minutes) {
        // SetTime takes the hour alone, so the minutes are run as frames: SetClock(14, 30) steps
        // 30 frames after 14:00.
        clock.SetTime(hour);
        world.StepFrames(minutes);
    }
    // A zone that found no record at start is not active until it is shown again.
    static void ShowAgain(GatheringZoneController& zone) {
        // Both calls are needed: the zone is already active in the scene, so it has to go off
        // before it can be shown again.
        zone.GetObject().SetActive(false);
        zone.GetObject().SetActive(true);
    }
    // Gives -1 when the id has no record, which keeps "no record" apart from a record whose count
    // is 0.
    int HoursOnRecord(const std::string& id) const {
        const std::vector<ResourcesSaveData> records = gather.Records(id);
        return records.empty() ? -1 : records.front().hoursPassed;
    }
};

TEST_F(GatheringZoneControllerTest, HitsStepThroughThePhasesAtTheirCumulativeThresholds) {
    GatheringZoneController& zone = gather.MakeZone(TreeId, Material::Wood);
    // Row n is the list after hit n + 1. With the rig's default thresholds {3, 6}, hit 3 raises
    // phase 1 and hit 6 raises phase 2. Uses are not reset at a phase change, otherwise phase 2
    // would need six further hits.
    const std::vector<std::vector<std::string>> expected = {{},          {},          {"phase 1"},
                                                            {"phase 1"}, {"phase 1"}, {"phase 1", "phase 2"}};
    for (std::size_t hit = 0; hit < expected.size(); ++hit) {
        zone.HitGatheringZone();
        // The list is not cleared between hits, so each row holds the full history and an event
        // raised twice would show up as an extra entry.
        EXPECT_EQ(*gather.raised, expected[hit]) << "after hit " << hit + 1;
    }
    EXPECT_TRUE(zone.canGrow);
    EXPECT_EQ(zone.currentPhase, 2);
    EXPECT_EQ(zone.currentUses, 6);
}

TEST_F(GatheringZoneControllerTest, HitsBeyondTheContentTablesWarnAndLeaveThePhase) {
    // One zone whose thresholds and phase events may not match in number, with the phase expected
    // after the given hits.
    struct Case {
        std::vector<int> thresholds;
        int phaseEvents;
        int hits;
        int phaseAfter;
    };
    const Case cases[] = {
        {{}, 1, 2, 0},     // no threshold at all
        {{1, 2}, 2, 3, 1}, // a threshold without its phase event
        {{1}, 2, 4, 1},    // hits after the last phase
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh id per case keeps the zones from sharing a save record.
        GatheringZoneController& zone =
            gather.MakeZone(TreeId + std::to_string(n++), Material::Wood, 3, c.thresholds);
        // MakeZone creates one event more than there are thresholds. For {1, 2} that is three, cut
        // here to two, so phase 2 has a threshold but no event. The other rows keep the size they
        // had.
        zone.phases.resize(static_cast<std::size_t>(c.phaseEvents));
        // The log gathers warnings over all the cases, so each case compares with the number
        // before its own hits.
        const int warnings = world.log.Count(engine::LogLevel::Warning);
        for (int i = 0; i < c.hits; ++i)
            zone.HitGatheringZone();
        // Second row: hit 1 meets threshold 1 and gives phase 1, hit 2 meets threshold 2 but finds
        // no event, so the phase stays 1. All three hits still count as uses.
        EXPECT_EQ(zone.currentPhase, c.phaseAfter);
        EXPECT_EQ(zone.currentUses, c.hits);
        EXPECT_GT(world.log.Count(engine::LogLevel::Warning), warnings);
    }
}

TEST_F(GatheringZoneControllerTest, RegrowthCountsTheStartHourAndEachLaterHourThenReturnsToFull) {
    GatheringZoneController& zone = gather.MakeZone(TreeId, Material::Wood);
    // Without this the zone is not active, and its return to full would wait instead of happening
    // at hour 16.
    ShowAgain(zone);
    SetClock(14, 30);
    // Taken before growth starts, so the same number at the end proves that the zone removed its
    // own listener and nobody else's.
    const int othersListening = clock.HourChanged.ListenerCount();
    // Three hits reach the first threshold, so the zone leaves full growth in phase 1. That event
    // is cleared next, which leaves only what regrowth raises.
    gather.WorkAndLeave(zone, 3);
    gather.raised->clear();
    EXPECT_TRUE(zone.isGrowing);
    EXPECT_EQ(zone.hoursPassed, 1) << "the hour growth starts in counts at once";
    ASSERT_EQ(gather.Records(TreeId).size(), 1u);
    // Copied, because the vector returned by Records is a temporary that ends with this statement;
    // a reference into it would dangle.
    const ResourcesSaveData record = gather.Records(TreeId).front();
    EXPECT_EQ(record.hoursToFullyGrow, 3);
    EXPECT_EQ(record.currentPhase, 1);
    EXPECT_EQ(record.currentUses, 3);
    EXPECT_EQ(record.hoursPassed, 1);
    EXPECT_EQ(hub.growingResourcesSaveActions.size(), 1u);

    // Hour 14 counted as 1, hour 15 makes 2 and hour 16 makes 3, which equals hoursToFullyGrow and
    // ends the growth.
    gather.hours.AdvanceToHour(15);
    EXPECT_EQ(zone.hoursPassed, 2);
    EXPECT_EQ(HoursOnRecord(TreeId), 2);
    EXPECT_TRUE(gather.raised->empty());
    gather.hours.AdvanceToHour(16);
    // Growth has no steps in between: the zone goes from phase 1 straight to phase 0, with a
    // single event.
    EXPECT_EQ(*gather.raised, std::vector<std::string>{"phase 0"});
    EXPECT_FALSE(zone.isGrowing);
    EXPECT_FALSE(zone.canGrow);
    EXPECT_EQ(zone.currentPhase, 0);
    EXPECT_EQ(zone.currentUses, 0);
    EXPECT_TRUE(gather.Records(TreeId).empty());
    EXPECT_TRUE(hub.growingResourcesSaveActions.empty());
    EXPECT_EQ(clock.HourChanged.ListenerCount(), othersListening)
        << "no hour listener of the zone stays attached";
    EXPECT_TRUE(world.log.Contains("finishGrowing"));
}

TEST_F(GatheringZoneControllerTest, AZoneThatFoundNoRecordWaitsUntilItIsShownAgain) {
    GatheringZoneController& zone = gather.MakeZone(TreeId, Material::Wood);
    // The zone is deliberately not shown again here, so it stays inactive while its hours run.
    ASSERT_FALSE(zone.isActive);
    SetClock(14, 30);
    // One hit is below the first threshold, so no phase event is raised, yet a single use is
    // enough to start regrowth.
    gather.WorkAndLeave(zone);
    gather.hours.AdvanceToHour(16);
    // Hours 14, 15 and 16 complete the count of 3. The zone only notes that it is due, and the
    // record stays in the save until the zone is shown.
    EXPECT_TRUE(zone.waitForGrow);
    EXPECT_TRUE(gather.raised->empty());
    EXPECT_TRUE(hub.growingResourcesSaveActions.empty());
    EXPECT_EQ(HoursOnRecord(TreeId), 3);
    ShowAgain(zone);
    EXPECT_FALSE(zone.waitForGrow);
    EXPECT_EQ(*gather.raised, std::vector<std::string>{"phase 0"});
    EXPECT_TRUE(gather.Records(TreeId).empty());
}

TEST_F(GatheringZoneControllerTest, MidnightNeverCountsWhileTheStartHourIsZero) {
    // 30 hours are more than this test runs through, so the growth cannot finish and reset the
    // count.
    GatheringZoneController& zone = gather.MakeZone(TreeId, Material::Wood, 30);
    ShowAgain(zone);
    SetClock(0, 10);
    gather.WorkAndLeave(zone);
    // Any other start hour in these tests counts at once as 1; hour 0 does not.
    EXPECT_EQ(zone.hoursPassed, 0);
    gather.hours.AdvanceToHour(2);
    EXPECT_EQ(zone.hoursPassed, 2);
    // The count stood at 2 after hours 1 and 2; hours 3 to 23 add 21, which gives 23.
    gather.hours.AdvanceToHour(0);
    EXPECT_EQ(zone.hoursPassed, 23) << "hours 1 to 23 count, the new midnight does not";
}

TEST_F(GatheringZoneControllerTest, RegrowthGoesOnWhileTheZonesSceneObjectIsGone) {
    GatheringZoneController& zone = gather.MakeZone(TreeId, Material::Wood);
    SetClock(10, 0);
    gather.WorkAndLeave(zone, 3);
    EXPECT_EQ(HoursOnRecord(TreeId), 1);
    world.runtime.Destroy(zone.GetObject());
    // Gives the destruction a frame to take effect before the hours move on.
    world.StepFrames(1);

    gather.hours.AdvanceToHour(11);
    EXPECT_EQ(HoursOnRecord(TreeId), 2) << "counted into the record with no zone object";
    // The hub keeps the growth under the zone's id, which is how the count goes on without the
    // zone.
    ASSERT_EQ(hub.gatheringZoneGrowths.count(TreeId), 1u);
    gather.hours.AdvanceToHour(12);
    EXPECT_EQ(HoursOnRecord(TreeId), 3);
    EXPECT_TRUE(hub.growingResourcesSaveActions.empty()) << "a complete count stops";
    EXPECT_EQ(hub.gatheringZoneGrowths.count(TreeId), 0u);
    // Hours 13 and 14 pass after completion, and the record must stay at 3 instead of counting
    // past the goal.
    gather.hours.AdvanceToHour(14);
    EXPECT_EQ(HoursOnRecord(TreeId), 3);

    // The scene comes back: the zone finds its complete record and is full at once.
    gather.raised->clear();
    GatheringZoneController& again = gather.MakeZone(TreeId, Material::Wood);
    // The record holds phase 1, which is restored through the event without effects. Its 3 of 3
    // hours then finish the growth at once, hence phase 0 right after.
    EXPECT_EQ(*gather.raised, (std::vector<std::string>{"quiet 1", "phase 0"}));
    EXPECT_FALSE(again.isGrowing);
    EXPECT_TRUE(gather.Records(TreeId).empty());
    EXPECT_TRUE(hub.growingResourcesSaveActions.empty());
}

TEST_F(GatheringZoneControllerTest, AZoneBackBeforeItsRegrowthEndsTakesOverTheCountOnce) {
    GatheringZoneController& zone = gather.MakeZone(TreeId, Material::Wood, 6);
    SetClock(10, 0);
    gather.WorkAndLeave(zone, 3);
    world.runtime.Destroy(zone.GetObject());
    world.StepFrames(1);
    gather.hours.AdvanceToHour(11);
    ASSERT_EQ(HoursOnRecord(TreeId), 2);

    // The same id makes the new zone find the record left by the destroyed one.
    GatheringZoneController& again = gather.MakeZone(TreeId, Material::Wood, 6);
    EXPECT_TRUE(again.isGrowing);
    EXPECT_EQ(again.hoursPassed, 3) << "restored at 2, and the current hour counts at once";
    // The new zone replaces the earlier hour action under its id; a second one beside it would
    // count each hour twice.
    EXPECT_EQ(hub.growingResourcesSaveActions.size(), 1u);
    gather.hours.AdvanceToHour(12);
    EXPECT_EQ(HoursOnRecord(TreeId), 4) << "one count per hour, not one per copy of the zone";
    EXPECT_EQ(again.hoursPassed, 4);
    EXPECT_EQ(hub.gatheringZoneGrowths.size(), 1u);
}

TEST_F(GatheringZoneControllerTest, TheCountWrittenToTheSlotFileRestoresTheZoneAfterALoad) {
    GatheringZoneController& zone = gather.MakeZone(TreeId, Material::Wood, 5);
    SetClock(10, 0);
    gather.WorkAndLeave(zone, 4);
    world.runtime.Destroy(zone.GetObject());
    world.StepFrames(1);
    gather.hours.AdvanceToHour(11);
    // The slot is chosen before saving, and the load below reads from the path of the same index.
    hub.currentSaveFileIndex = 1;
    ASSERT_TRUE(SerializationManager::Save(&SaveData::current(), 0, false));

    std::shared_ptr<SaveData> loaded = SerializationManager::Load(SerializationManager::GetSavePath(1));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->ResourcesSaveData.size(), 1u);
    const ResourcesSaveData& record = loaded->ResourcesSaveData[0];
    EXPECT_EQ(record.GatheringID, TreeId);
    EXPECT_EQ(record.hoursPassed, 2);
    EXPECT_EQ(record.hoursToFullyGrow, 5);
    EXPECT_EQ(record.currentPhase, 1);
    EXPECT_EQ(record.currentUses, 4);

    hub.growingResourcesSaveActions.clear(); // the old game's counting ends with it
    // The loaded save has to be current before the zone is made, since the zone looks for its
    // record at its start.
    SaveData::current(loaded);
    gather.raised->clear();
    GatheringZoneController& again = gather.MakeZone(TreeId, Material::Wood, 5);
    // Four uses lie between the thresholds 3 and 6, so the zone comes back in phase 1, and
    // quietly.
    EXPECT_EQ(*gather.raised, std::vector<std::string>{"quiet 1"});
    EXPECT_EQ(again.currentUses, 4);
    EXPECT_EQ(again.hoursPassed, 3) << "restored at 2, and the current hour counts at once";
    // Four restored uses plus these two make 6, the second threshold. Counted from 0, two hits
    // would raise nothing.
    again.HitGatheringZone();
    again.HitGatheringZone();
    EXPECT_EQ(*gather.raised, (std::vector<std::string>{"quiet 1", "phase 2"})) << "the hits go on from 4";
}

TEST_F(GatheringZoneControllerTest, ATreeZoneTakesItsShakeFromTheTreeOnItsObject) {
    engine::Object& object = world.CreateObject("ShakenTree");
    // The object stays inactive until the tree has its tweens, so the zone does not start before
    // there is something to take over.
    object.SetActive(false);
    TweenUtilities& shake = object.AddComponent<TweenUtilities>();
    InteractuableTree& tree = object.AddComponent<InteractuableTree>();
    tree.tweens = {engine::Ref<TweenUtilities>(&shake)};
    GatheringZoneController& zone = object.AddComponent<GatheringZoneController>();
    object.SetActive(true);
    world.StepFrames(1);
    ASSERT_EQ(zone.tweensFoliage.size(), 1u);
    EXPECT_TRUE(zone.tweensFoliage[0] == &shake);
}

TEST_F(GatheringZoneControllerTest, WorkingAGrowingZoneInterruptsItAndLeavingResumesTheCount) {
    GatheringZoneController& zone = gather.MakeZone(TreeId, Material::Wood, 5);
    ShowAgain(zone);
    SetClock(10, 0);
    gather.WorkAndLeave(zone);
    // Hours 10, 11 and 12 give 3 of the 5 needed, so the growth is interrupted midway.
    gather.hours.AdvanceToHour(12);
    ASSERT_EQ(zone.hoursPassed, 3);

    // Starting work drops the record and the hour action but keeps the count of 3, and moves the
    // start hour to the current one.
    zone.TurnOnCamera();
    EXPECT_FALSE(zone.isGrowing);
    EXPECT_TRUE(gather.Records(TreeId).empty());
    EXPECT_EQ(zone.hoursStart, 12);
    EXPECT_TRUE(hub.growingResourcesSaveActions.empty());
    EXPECT_TRUE(world.log.Contains(TreeId));
    gather.hours.AdvanceToHour(13);
    EXPECT_EQ(zone.hoursPassed, 3) << "nothing counts while the hero works the zone";

    // Leaving starts a new growth at hour 13, which counts at once: 3 + 1 = 4.
    zone.ExitGatheringZone();
    zone.OnPlayerExit();
    ASSERT_EQ(gather.Records(TreeId).size(), 1u);
    EXPECT_EQ(HoursOnRecord(TreeId), 4) << "the new record continues from the count reached";
}

TEST_F(GatheringZoneControllerTest, ReturningToTheTitleStopsEveryCount) {
    GatheringZoneController& zone = gather.MakeZone(TreeId, Material::Wood, 6);
    SetClock(10, 0);
    gather.WorkAndLeave(zone);
    // The hourly counting runs through these actions. With them gone, hours 11 to 13 pass and the
    // record keeps the 1 it got at hour 10.
    hub.growingResourcesSaveActions.clear();
    gather.hours.AdvanceToHour(13);
    EXPECT_EQ(HoursOnRecord(TreeId), 1);
}

TEST_F(GatheringZoneControllerTest, TheTriggerArmsOnlyTheFittingTool) {
    // A held item with the material of the zone, whether the trigger should accept it, and a log
    // text to look for; null means the log is not checked.
    struct Case {
        Material material;
        int item;
        bool armed;
        const char* log;
    };
    const Case cases[] = {
        {Material::Wood, GatheringZoneController::PickaxeId, false, nullptr},
        {Material::Wood, GatheringZoneController::AxeId, true, nullptr},
        {Material::Stone, GatheringZoneController::AxeId, false, "Not item, currentItem: 110"},
        {Material::Stone, GatheringZoneController::PickaxeId, true, nullptr},
        {Material::Stone, GatheringZoneController::StrongPickaxeId, true, nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        GatheringZoneController& zone = gather.MakeZone("Zone" + std::to_string(n++), c.material);
        int entered = 0;
        // Declared after the counter it refers to, so it is destroyed first at the end of each
        // round.
        engine::Subscription seen = zone.gatherTrigger->OnAreaEnterEvent.Subscribe([&] { ++entered; });
        gather.Select(c.item);
        // The trigger is told twice that the hero stays inside. An accepted tool sets
        // alreadyInside at the first call, so the second must not report another entry.
        zone.gatherTrigger->OnTriggerStay2D(*gather.rig.collider);
        zone.gatherTrigger->OnTriggerStay2D(*gather.rig.collider);
        // The index was already raised when the zone was named, so the printed case numbers start
        // at 1.
        EXPECT_EQ(entered, c.armed ? 1 : 0) << "case " << n;
        EXPECT_EQ(zone.gatherTrigger->alreadyInside, c.armed);
        const bool selected = c.material == Material::Wood ? gather.axe->GatherZone == &zone
                                                           : gather.pickaxe->GatherZone == &zone;
        EXPECT_EQ(selected, c.armed);
        if (c.log) {
            EXPECT_TRUE(world.log.Contains(c.log));
        }
        // Leaving must clear the zone from both skills, also in the rows where no tool was
        // accepted.
        zone.gatherTrigger->OnTriggerExit2D(*gather.rig.collider);
        EXPECT_FALSE(gather.axe->GatherZone);
        EXPECT_FALSE(gather.pickaxe->GatherZone);
    }
}

TEST_F(GatheringZoneControllerTest, AStrongRockTakesTheZoneButLeavesTheNormalPickaxeOff) {
    GatheringZoneController& rock = gather.MakeZone("Rock", Material::Stone);
    rock.mustUseStrongPickaxe = true;
    // The rig leaves the enter event unbound, so this test connects it to the zone itself;
    // otherwise the trigger would accept the tool and the zone would never hear of it.
    rock.gatherTrigger->OnAreaEnterEvent.Bind(engine::Ref<GatheringZoneController>(&rock),
                                              &GatheringZoneController::OnPlayerEntered);
    // Switched off first, so that finding it off later shows that entering did not switch it on.
    gather.pickaxe->SetEnabled(false);
    gather.Select(GatheringZoneController::PickaxeId);
    rock.gatherTrigger->OnTriggerStay2D(*gather.rig.collider);
    EXPECT_TRUE(gather.pickaxe->GatherZone == &rock);
    EXPECT_FALSE(gather.pickaxe->Enabled());
    gather.Select(GatheringZoneController::StrongPickaxeId);
    // Called directly because the hero is still inside, and the trigger reports an entry once per
    // stay.
    rock.OnPlayerEntered();
    EXPECT_TRUE(gather.pickaxe->Enabled());
    EXPECT_EQ(gather.pickaxe->pickaxeLevel, 2);
}

TEST_F(GatheringZoneControllerTest, TheChopHintShowsOnceAndLeavingMidHintHidesIt) {
    GatheringZoneController& tree = gather.MakeZone(TreeId, Material::Wood);
    gather.Select(GatheringZoneController::AxeId);
    tree.OnPlayerEntered();
    EXPECT_TRUE(tree.isOnTutorial);
    EXPECT_TRUE(gather.axe->Enabled());
    // Leaving before the hint has run its time hides it without marking it as shown, so the next
    // entry shows it again.
    tree.OnPlayerExit();
    EXPECT_FALSE(tree.isOnTutorial);
    EXPECT_FALSE(gather.axe->Enabled());
    EXPECT_EQ(SaveData::current().tutorialChopTreeShowed, 0);
    tree.OnPlayerEntered();
    // Long enough for the hint to end by itself, which is what sets the flag in the save.
    world.StepSeconds(1.1f);
    EXPECT_FALSE(tree.isOnTutorial);
    EXPECT_EQ(SaveData::current().tutorialChopTreeShowed, 1);
    tree.OnPlayerExit();
    // With the flag set, this entry must not start the hint again.
    tree.OnPlayerEntered();
    EXPECT_FALSE(tree.canShowTutorial);
    EXPECT_FALSE(tree.isOnTutorial);
}

} // namespace
