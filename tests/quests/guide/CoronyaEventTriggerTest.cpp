#include "quests/guide/CoronyaEventTrigger.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaEventsData.h"
#include "quests/guide/CoronyaMirrorController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using Event = CoronyaEventsData::Event;
using Type = CoronyaEventsData::MessageEventType;

class CoronyaEventTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(nullptr);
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

TEST_F(CoronyaEventTriggerTest, ItRunsItsEventThroughTheHubsDispatcher) {
    engine::Object& guide = world.CreateObject("Coronya");
    CoronyaEventController& dispatcher = guide.AddComponent<CoronyaEventController>();
    dispatcher.mirrorController = &guide.AddComponent<CoronyaMirrorController>();
    auto events = std::make_shared<CoronyaEventsData>();
    events->Events = {{"10", Type::Mirror, false, "11"}};
    dispatcher.coronyaEventsData = events;
    hub->coronyaEventController = &dispatcher;
    trigger->RunEvent();
    EXPECT_EQ(SaveData::current().CoronyaEventIndex, "11");
}

TEST_F(CoronyaEventTriggerTest, WithoutADispatcherItSaysSoAndRunsNothing) {
    trigger->RunEvent();
    EXPECT_EQ(SaveData::current().CoronyaEventIndex, "before");
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "event 10 is not run"));
}
