/*
 * Sends guide events by id through the dispatcher and reads the outcome in the save data. A found
 * event becomes the mirror's message, raises its notice and moves the pending id along the chain;
 * an in-person event is also announced to subscribers. An unknown id changes none of this. The
 * save data is reached through a static accessor, so the fixture resets it on both sides of a test
 * to keep ids from carrying over.
 */
#include "quests/guide/CoronyaEventController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "quests/guide/CoronyaMirrorController.h"
#include "tests/quests/guide/GuideEvents.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using guidetests::Entry;
using guidetests::Event;
using guidetests::Type;

class CoronyaEventControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(nullptr);
        hub = &world.Spawn<GameController>();
        engine::Object& guide = world.CreateObject("Coronya");
        dispatcher = &guide.AddComponent<CoronyaEventController>();
        mirror = &guide.AddComponent<CoronyaMirrorController>();
        dispatcher->mirrorController = mirror;
        dispatcher->coronyaEventsData = events;
        // The hub needs its own pointer to the dispatcher, because the badge test starts at the
        // hub and never names the dispatcher.
        hub->coronyaEventController = dispatcher;
    }
    void TearDown() override { SaveData::current(nullptr); }

    TestWorld world;
    std::shared_ptr<CoronyaEventsData> events = std::make_shared<CoronyaEventsData>();
    GameController* hub = nullptr;
    CoronyaEventController* dispatcher = nullptr;
    CoronyaMirrorController* mirror = nullptr;
};

// The last entry with the called id decides whether the next id is named or automatic. If
// automatic, the first match that has an entry after it supplies that entry's id. In the chain 10,
// 20, 10 the last 10 is automatic but has no successor, so the first one gives 20; in 10, 30, 10
// the last names 40, which wins over 30.
TEST_F(CoronyaEventControllerTest, TheNextPendingIdFollowsTheFoundEvent) {
    const struct {
        const char* name;
        std::vector<Event> chain;
        std::string called;
        std::string pendingAfter; // the pending id starts as "before"
    } cases[] = {
        {"named next", {Entry("10", Type::Mirror, false, "11")}, "10", "11"},
        {"empty next empties it", {Entry("10", Type::Mirror, false, "")}, "10", ""},
        {"automatic: the following entry",
         {Entry("10", Type::Mirror, true, ""), Entry("12", Type::Mirror, false, "")},
         "10",
         "12"},
        {"automatic at the end keeps it",
         {Entry("09", Type::Mirror, false, ""), Entry("10", Type::Mirror, true, "")},
         "10",
         "before"},
        {"automatic: the first match with a successor",
         {Entry("10", Type::Mirror, true, ""), Entry("20", Type::Mirror, false, ""),
          Entry("10", Type::Mirror, true, "")},
         "10",
         "20"},
        {"the later match decides the rule",
         {Entry("10", Type::Mirror, true, ""), Entry("30", Type::Mirror, false, ""),
          Entry("10", Type::Mirror, false, "40")},
         "10",
         "40"},
        {"unknown id", {Entry("10", Type::Mirror, false, "11")}, "99", "before"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The dispatcher was given this same data object, so replacing its list is enough to
        // change the chain it searches.
        events->Events = test.chain;
        // The pending id is put back in each round, so "before" afterwards means the call left it
        // alone.
        SaveData::current().CoronyaEventIndex = "before";
        dispatcher->CallCoronyaEvent(test.called);
        EXPECT_EQ(SaveData::current().CoronyaEventIndex, test.pendingAfter);
    }
}

// An in-person event leaves its text in the mirror too, so both calls change the message, while
// just "29" reaches the subscriber.
TEST_F(CoronyaEventControllerTest, EveryFoundEventBecomesTheMirrorsMessageWithItsNotice) {
    events->Events = {Entry("29", Type::IRL, false, "30"), Entry("30", Type::Mirror, false, "")};
    std::vector<std::string> inPerson;
    engine::Subscription irl =
        dispatcher->IRLEventCalled.Subscribe([&](const std::string& id) { inPerson.push_back(id); });

    dispatcher->CallCoronyaEvent("29");
    EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, "29");
    EXPECT_EQ(SaveData::current().showingMirrorNotification, 1);
    EXPECT_TRUE(hub->IsMirrorBubbleShown());
    dispatcher->CallCoronyaEvent("30");
    EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, "30");
    EXPECT_EQ(inPerson, std::vector<std::string>{"29"}); // only the in-person kind brings her

    // Cleared by hand, so that a notice wrongly raised by the unknown id would show.
    SaveData::current().showingMirrorNotification = 0;
    dispatcher->CallCoronyaEvent("nope");
    EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, "30");
    EXPECT_EQ(SaveData::current().showingMirrorNotification, 0);
}

TEST_F(CoronyaEventControllerTest, TheChapterTwoBadgeCallsItsGuideEvent) {
    events->Events = {Entry("10", Type::Mirror, false, "11")};
    hub->PreviewChapter2Badge();
    // The call comes some time between 11.5 s and 12.5 s after the badge starts. The first check
    // catches an early call, the second a late or absent one.
    world.StepSeconds(11.5f);
    EXPECT_NE(SaveData::current().CoronyaMirrorEvent, "10");
    world.StepSeconds(1.0f);
    EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, "10");
    EXPECT_EQ(SaveData::current().CoronyaEventIndex, "11");
}

} // namespace
