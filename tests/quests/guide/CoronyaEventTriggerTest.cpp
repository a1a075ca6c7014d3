/*
 * Checks that a trigger hands its own event id to the dispatcher it finds on the hub, and copes
 * when the hub has none. The fixture builds just the hub and the trigger; tests that need a
 * dispatcher add one with its mirror and event list. Results are read from the static save data,
 * which is reset around each test.
 */
#include "quests/guide/CoronyaEventTrigger.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaEventsData.h"
#include "quests/guide/CoronyaMirrorController.h"
#include "tests/quests/guide/GuideEvents.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using guidetests::Entry;
using guidetests::Event;
using guidetests::Type;

class CoronyaEventTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(nullptr);
        // No event list here leads to "before", so finding it later shows that the chain did not
        // move.
        SaveData::current().CoronyaEventIndex = "before";
        hub = &world.Spawn<GameController>();
        trigger = &world.Spawn<CoronyaEventTrigger>();
        trigger->eventIndex = "10";
    }
    void TearDown() override { SaveData::current(nullptr); }

    TestWorld world;
    GameController* hub = nullptr;
    CoronyaEventTrigger* trigger = nullptr;
};

} // namespace

// The dispatcher needs its mirror controller, its event list and its place on the hub before
// RunEvent is called. The pending id moving to "11" shows the call went the whole way.
TEST_F(CoronyaEventTriggerTest, ItRunsItsEventThroughTheHubsDispatcher) {
    engine::Object& guide = world.CreateObject("Coronya");
    CoronyaEventController& dispatcher = guide.AddComponent<CoronyaEventController>();
    dispatcher.mirrorController = &guide.AddComponent<CoronyaMirrorController>();
    auto events = std::make_shared<CoronyaEventsData>();
    events->Events = {Entry("10", Type::Mirror, false, "11")};
    dispatcher.coronyaEventsData = events;
    hub->coronyaEventController = &dispatcher;
    trigger->RunEvent();
    EXPECT_EQ(SaveData::current().CoronyaEventIndex, "11");
}

// The hub exists but its dispatcher field was left unset, so RunEvent has to end in a warning and
// leave the save data as it was.
TEST_F(CoronyaEventTriggerTest, WithoutADispatcherItSaysSoAndRunsNothing) {
    trigger->RunEvent();
    EXPECT_EQ(SaveData::current().CoronyaEventIndex, "before");
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "event 10 is not run"));
}

// The id passed in is a condition and not the event to run: it is compared with the pending id,
// and a match runs the trigger's own event. With 19 pending and 19 asked, the mirror therefore
// gets "10".
TEST_F(CoronyaEventTriggerTest, OnlyIfIndexRunsItsOwnEventWhenThePendingIdMatches) {
    engine::Object& guide = world.CreateObject("Coronya");
    CoronyaEventController& dispatcher = guide.AddComponent<CoronyaEventController>();
    dispatcher.mirrorController = &guide.AddComponent<CoronyaMirrorController>();
    auto events = std::make_shared<CoronyaEventsData>();
    // Event 19 is in the list as well, so a trigger that ran the asked id by mistake would leave
    // "19" in the mirror instead of failing quietly.
    events->Events = {Entry("10", Type::Mirror, false, "11"), Entry("19", Type::Mirror, false, "20")};
    dispatcher.coronyaEventsData = events;
    hub->coronyaEventController = &dispatcher;
    const struct {
        const char* pending;
        const char* asked;
        const char* mirrorAfter; // the trigger's own event is "10"
    } cases[] = {{"19", "19", "10"}, {"before", "19", ""}, {"", "", "10"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.pending) + " / " + test.asked);
        SaveData::current().CoronyaEventIndex = test.pending;
        // Emptied in each round, or the message from the previous case would pass for a new one.
        SaveData::current().CoronyaMirrorEvent.clear();
        trigger->RunEventOnlyIfIndex(test.asked);
        EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, test.mirrorAfter);
    }
}
