/*
 * Checks the components that turn saved quest progress into scene state. A test puts records in
 * the save that SetUp installs, wires a component to the flowers and weeds objects, and sets it
 * off by activation, a frame step or an event. It then reads which objects are on and how often
 * events fired. The last tests use a shared list of completed quests instead of the save, so that
 * a report made while the scene runs reaches its listeners.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CompletedQuestsData.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/state/CheckOwlLeaveVillage.h"
#include "quests/state/CheckSavedQuest.h"
#include "quests/state/CheckSavedQuestNPC.h"
#include "quests/state/CompletedQuestEnablerUtility.h"
#include "quests/state/EnableAnimatorIfQuestIsCompleted.h"
#include "quests/state/QuestDependant.h"
#include "quests/state/QuestReporter.h"
#include "quests/state/SaveDungeonQuestIndexHelper.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Flowers start on and weeds start off, the reverse of what an open quest should give, so a
// component that does nothing fails the first checks.
class QuestStateHelpersTest : public ::testing::Test {
protected:
    // The fixture's objects are constructed before SetUp runs, so gate exists before this save is
    // installed. TearDown takes the save away again, which keeps records from reaching the next
    // test.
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
    // The holder stays off while the fields are filled, because the enabler evaluates its quest on
    // activation. Switching it on last lets that first evaluation see the quest and all three
    // lists.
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
    // Stands in as a component whose Enabled flag can be watched; its own quest and lists are left
    // unset.
    CompletedQuestEnablerUtility& gate =
        world.CreateObject("Gate").AddComponent<CompletedQuestEnablerUtility>();
};

TEST_F(QuestStateHelpersTest, TheEnablerShowsTheQuestsStateAtCreationAndWhenAQuestEnds) {
    CompletedQuestEnablerUtility& enabler = Enabler();
    EXPECT_FALSE(flowers.ActiveSelf());
    EXPECT_TRUE(weeds.ActiveSelf());
    EXPECT_TRUE(gate.Enabled()) << "components stay as they are while the quest is open";
    // The record must be in the save before the event is raised, since the event is what makes the
    // enabler look again. The 1 marks the quest as done.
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
    // Switching the enabler back on does not evaluate the quest again: the save already says done,
    // yet the flowers stay off until another event arrives.
    enabler.GetObject().SetActive(true);
    EXPECT_FALSE(flowers.ActiveSelf()) << "it listens only while active";
    CompletedQuestEnablerUtility::OnQuestEnded.Invoke();
    EXPECT_TRUE(flowers.ActiveSelf());
}

TEST_F(QuestStateHelpersTest, AnEnablerWithoutAQuestOrObjectsKeepsTheOpenState) {
    CompletedQuestEnablerUtility& enabler = Enabler();
    // With no quest the condition counts as not fulfilled, so the event leaves the weeds on. The
    // empty reference added below must be skipped and not followed.
    enabler.otherQuest = nullptr;
    enabler.turnOnObjects.clear();
    enabler.turnOnObjects.emplace_back(); // a missing object
    CompletedQuestEnablerUtility::OnQuestEnded.Invoke();
    EXPECT_TRUE(weeds.ActiveSelf());
}

TEST_F(QuestStateHelpersTest, UnlockingATowerFloorTwiceKeepsOneRecord) {
    SaveDungeonQuestIndexHelper& helper =
        world.CreateObject("Floor").AddComponent<SaveDungeonQuestIndexHelper>();
    // Indexes of zero and below are refused, so neither call may add a record.
    for (const int index : {0, -1}) {
        helper.towerQuestUnlock = index;
        helper.Unlock();
    }
    EXPECT_TRUE(SaveData::current().Dungeonquest.empty());
    // The existing record has the same ID, 30, with its last two flags at 0. Unlock must find it
    // and rewrite it in place: the size stays 1, both flags become 1 and the stored name "Floor"
    // does not survive, even after a second call.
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
    // Only the value 1 counts as done, so 2 gives the same scene as 0. Inversion swaps the objects
    // but not the event: the inverted row with 0 turns the flowers on and still expects no event.
    const Case cases[] = {{1, false, true, false, 1},
                          {0, false, false, true, 0},
                          {0, true, true, false, 0},
                          {2, false, false, true, 0}};
    for (const Case& c : cases) {
        SaveData::current().NPCQuestData = {{"DOG_Q1", c.done}};
        flowers.SetActive(true);
        weeds.SetActive(false);
        engine::Object& holder = world.CreateObject("Check");
        // This check evaluates on its first frame and not on activation, so its fields can be
        // filled on an active holder as long as that happens before StepFrames.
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
        // Later rows reuse the same flowers and weeds, so the old check is switched off before the
        // next one starts.
        holder.SetActive(false);
    }
}

TEST_F(QuestStateHelpersTest, TheTowerRecordOfAFloorDecidesTheSceneOnceAtCreation) {
    struct Case {
        const char* name;
        std::vector<TowerQuestSaveData> records;
        std::string nameToCheck;
        bool inverted;
        bool flowersOn, weedsOn;
        int events;
    };
    // A floor counts as freed when one record matches the index, and the name where one is asked
    // for, with all three flags set. Flags 1, 0, 1 fail on the middle one. In the last row the
    // first record for floor 20 is all zeros, so the search has to go on past it to the second.
    const Case cases[] = {
        {"freed, any name", {{20, "Owl", 1, 1, 1}}, "", false, true, false, 1},
        {"freed under its name", {{20, "Owl", 1, 1, 1}}, "Owl", false, true, false, 1},
        {"another name", {{20, "Owl", 1, 1, 1}}, "Mouse", false, false, true, 0},
        {"another floor", {{21, "", 1, 1, 1}}, "", false, false, true, 0},
        {"statue not shown", {{20, "", 1, 0, 1}}, "", false, false, true, 0},
        {"no record, inverted", {}, "", true, true, false, 0},
        {"freed by a later record", {{20, "", 0, 0, 0}, {20, "", 1, 1, 1}}, "", false, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData::current().Dungeonquest = c.records;
        flowers.SetActive(true);
        weeds.SetActive(false);
        // This check evaluates as soon as it is activated, so the holder is created off. Wiring
        // and subscription must both be done before SetActive(true), or the event would pass
        // unheard.
        engine::Object& holder = Switched("Check", false);
        CheckSavedQuest& check = holder.AddComponent<CheckSavedQuest>();
        check.QuestIndexToChek = 20;
        check.QuestNameToChek = c.nameToCheck;
        check.isItInvertet = c.inverted;
        check.objectsToEnable = {&flowers};
        check.objectsToDisable = {&weeds};
        int events = 0;
        engine::Subscription count = check.eventWhenEnableObjs.Subscribe([&] { ++events; });
        holder.SetActive(true);
        EXPECT_EQ(flowers.ActiveSelf(), c.flowersOn);
        EXPECT_EQ(weeds.ActiveSelf(), c.weedsOn);
        EXPECT_EQ(events, c.events);
        holder.SetActive(false);
    }
}

TEST_F(QuestStateHelpersTest, EveryObjectSwitchedOnForAFreedFloorRaisesTheEvent) {
    SaveData::current().Dungeonquest = {{20, "", 1, 1, 1}};
    engine::Object& holder = Switched("Check", false);
    CheckSavedQuest& check = holder.AddComponent<CheckSavedQuest>();
    check.QuestIndexToChek = 20;
    // The event is raised per object and not per check, so two objects give 2. The flowers are
    // already on at this point and still count.
    check.objectsToEnable = {&flowers, &weeds};
    int events = 0;
    engine::Subscription count = check.eventWhenEnableObjs.Subscribe([&] { ++events; });
    holder.SetActive(true);
    EXPECT_EQ(events, 2);
}

TEST_F(QuestStateHelpersTest, TheOwlIsGoneAfterItLeftExceptInTheChapterThatBringsItBack) {
    struct Case {
        int left, chapter;
        bool flowersOn, weedsOn;
    };
    // Leaving takes effect in chapter 3 but not in chapter 6, where the scene looks as if the owl
    // had stayed. The lists swap roles here: flowers stand for what goes away with the owl, weeds
    // for what replaces it.
    const Case cases[] = {{1, 3, false, true}, {1, 6, true, false}, {0, 3, true, false}};
    for (const Case& c : cases) {
        SaveData::current().earlLeaveVillage = c.left;
        SaveData::current().currentChapter = c.chapter;
        flowers.SetActive(true);
        weeds.SetActive(false);
        CheckOwlLeaveVillage& check = world.CreateObject("Owl").AddComponent<CheckOwlLeaveVillage>();
        check.objToDisableWhenOwlLeaves = {&flowers};
        // The second entry is an empty reference, which the component must pass over.
        check.objToEnableWhenOwlLeaves = {&weeds, {}};
        world.StepFrames(1);
        EXPECT_EQ(flowers.ActiveSelf(), c.flowersOn) << c.left << " " << c.chapter;
        EXPECT_EQ(weeds.ActiveSelf(), c.weedsOn) << c.left << " " << c.chapter;
        check.GetObject().SetActive(false);
    }
}

TEST_F(QuestStateHelpersTest, AnAnimationStartsWhenItsQuestIsDoneAndIsNeverStopped) {
    for (bool done : {false, true}) {
        SaveData::current().NPCQuestData = {{"DOG_Q1", done ? 1 : 0}};
        engine::Object& holder = Switched("Mill", false);
        engine::Animator& animator = holder.AddComponent<engine::Animator>();
        // The animator starts disabled, so the done row proves that the enabler switched it on,
        // and the other row that it was left alone.
        animator.SetEnabled(false);
        EnableAnimatorIfQuestIsCompleted& enabler = holder.AddComponent<EnableAnimatorIfQuestIsCompleted>();
        enabler.animator = &animator;
        enabler.quest = quest;
        holder.SetActive(true);
        EXPECT_EQ(animator.Enabled(), done);
        holder.SetActive(false);
    }
}

// Adds the list that reporters and dependants share. A completion entered through one of them, or
// directly, is visible to the others that point at the same list.
class QuestReportTest : public QuestStateHelpersTest {
protected:
    std::shared_ptr<CompletedQuestsData> completed = std::make_shared<CompletedQuestsData>();
};

TEST_F(QuestReportTest, AReporterTellsTheSceneOnceWhereverTheQuestIsReported) {
    QuestReporter& reporter = world.CreateObject("Reporter").AddComponent<QuestReporter>();
    reporter.completedQuestsData = completed;
    reporter.questToReport = "OWL_BRIDGE";
    int done = 0, fromStart = 0;
    engine::Subscription a = reporter.QuestCompleted.Subscribe([&] { ++done; });
    engine::Subscription b = reporter.QuestCompletedFromStart.Subscribe([&] { ++fromStart; });
    world.StepFrames(1);
    EXPECT_FALSE(reporter.IsCompleted());
    // The quest is reported three times, twice through the reporter and once straight into the
    // shared list. QuestCompleted may still fire just once.
    reporter.ReportQuestCompleted();
    reporter.ReportQuestCompleted();
    completed->AddCompletedQuest("OWL_BRIDGE");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fromStart, 0);
    EXPECT_TRUE(completed->IsQuestCompleted("OWL_BRIDGE"));

    // This reporter starts with its quest already in the list, so its first frame raises the
    // from-start event. The report after that must not raise QuestCompleted as well.
    QuestReporter& later = world.CreateObject("Later").AddComponent<QuestReporter>();
    later.completedQuestsData = completed;
    later.questToReport = "OWL_BRIDGE";
    int laterDone = 0, laterFromStart = 0;
    engine::Subscription c = later.QuestCompleted.Subscribe([&] { ++laterDone; });
    engine::Subscription d = later.QuestCompletedFromStart.Subscribe([&] { ++laterFromStart; });
    world.StepFrames(1);
    later.ReportQuestCompleted();
    EXPECT_EQ(laterFromStart, 1);
    EXPECT_EQ(laterDone, 0) << "a quest done before the scene is told from start only";
}

TEST_F(QuestReportTest, ADependantWaitsForAllOrAnyOfItsQuests) {
    struct Case {
        const char* name;
        bool requireAll;
        std::vector<std::string> quests;
        std::vector<std::string> before; // done before the scene starts
        std::vector<std::string> after;  // reported while it runs
        bool onAtStart, onAtEnd;
        int fromStart, reported;
    };
    // With requireAll, A alone out of A and B changes nothing and raises nothing. Without it, A
    // switches the scene, and B raises the event a second time. An empty list follows the usual
    // logic: all of none is true and fires at start, any of none is false. An id outside the list,
    // such as C, is ignored.
    const Case cases[] = {
        {"all, both reported", true, {"A", "B"}, {}, {"A", "B"}, false, true, 0, 1},
        {"all, one reported", true, {"A", "B"}, {}, {"A"}, false, false, 0, 0},
        {"any, the first of two", false, {"A", "B"}, {}, {"A"}, false, true, 0, 1},
        {"any fires again for a later id", false, {"A", "B"}, {}, {"A", "B"}, false, true, 0, 2},
        {"all, done before start", true, {"A"}, {"A"}, {}, true, true, 1, 0},
        {"all of none", true, {}, {}, {"A"}, true, true, 1, 0},
        {"any of none", false, {}, {}, {"A"}, false, false, 0, 0},
        {"an id of another scene", true, {"A"}, {}, {"C"}, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list outlives each row. Without clearing, the A and B left by the first row would
        // make the second one complete at its start.
        completed->ClearCompletedQuests();
        for (const std::string& id : c.before)
            completed->AddCompletedQuest(id);
        flowers.SetActive(true);
        weeds.SetActive(false);
        QuestDependant& dependant = world.CreateObject("Dependant").AddComponent<QuestDependant>();
        dependant.completedQuestsData = completed;
        dependant.quests = c.quests;
        dependant.requireAll = c.requireAll;
        dependant.objectsToEnable = {&flowers};
        dependant.objectsToDisable = {&weeds};
        int fromStart = 0, reported = 0;
        engine::Subscription a = dependant.QuestCompletedOnStart.Subscribe([&] { ++fromStart; });
        engine::Subscription b = dependant.QuestCompleted.Subscribe([&] { ++reported; });
        world.StepFrames(1);
        EXPECT_EQ(flowers.ActiveSelf(), c.onAtStart);
        EXPECT_EQ(weeds.ActiveSelf(), !c.onAtStart);
        // No frame is stepped between these reports and the checks, so the dependant has to react
        // inside AddCompletedQuest.
        for (const std::string& id : c.after)
            completed->AddCompletedQuest(id);
        EXPECT_EQ(flowers.ActiveSelf(), c.onAtEnd);
        EXPECT_EQ(weeds.ActiveSelf(), !c.onAtEnd);
        EXPECT_EQ(fromStart, c.fromStart);
        EXPECT_EQ(reported, c.reported);
        // A dependant left alive would still listen to the shared list and switch the same flowers
        // and weeds in the next row. The extra frame lets the destruction finish.
        world.runtime.Destroy(dependant.GetObject());
        world.StepFrames(1);
    }
}

} // namespace
