/*
 * Plays the static earthquake event and reads the save record to see whether the listener ran the
 * guide's event. The fixture gives the hub a dispatcher whose table holds one Mirror entry,
 * "MountainTalk", and puts a trigger and the listener on one object. When the event runs, its id
 * turns up in CoronyaMirrorEvent about a second after the song, so the tests step time and then
 * read that string.
 */
#include "quests/guide/EventMountTrigger.h"
#include "activities/music/WindowMusicController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaEventTrigger.h"
#include "quests/guide/CoronyaMirrorController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class EventMountTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current record is static and would carry ids from one test to the next, so it is
        // dropped here and again in TearDown.
        SaveData::current(nullptr);
        hub = &world.Spawn<GameController>();
        engine::Object& guide = world.CreateObject("Coronya");
        CoronyaEventController& dispatcher = guide.AddComponent<CoronyaEventController>();
        dispatcher.mirrorController = &guide.AddComponent<CoronyaMirrorController>();
        auto events = std::make_shared<CoronyaEventsData>();
        CoronyaEventsData::Event mountain;
        mountain.eventIndex = "MountainTalk";
        mountain.eventType = CoronyaEventsData::MessageEventType::Mirror;
        mountain.nextIndex = "20";
        events->Events = {mountain};
        dispatcher.coronyaEventsData = events;
        hub->coronyaEventController = &dispatcher;
        engine::Object& spot = world.CreateObject("Mountain");
        trigger = &spot.AddComponent<CoronyaEventTrigger>();
        trigger->eventIndex = "MountainTalk";
        listener = &spot.AddComponent<EventMountTrigger>();
        listener->coronyaEvent = trigger;
        world.StepFrames(1);
    }
    void TearDown() override { SaveData::current(nullptr); }

    TestWorld world;
    GameController* hub = nullptr;
    CoronyaEventTrigger* trigger = nullptr;
    EventMountTrigger* listener = nullptr;
};

TEST_F(EventMountTriggerTest, TheFirstEarthquakeRunsTheEventOnlyWhenNineteenIsPendingAndEndsTheListening) {
    const struct {
        const char* pending;
        const char* mirrorAfterFirst;
    } cases[] = {{"19", "MountainTalk"}, {"18", ""}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.pending);
        TestWorld* w = &world;
        SaveData::current().CoronyaEventIndex = test.pending;
        SaveData::current().CoronyaMirrorEvent.clear();
        // The first row ends the fixture's listening, so the second row needs a new listener. It
        // shares the first trigger, which still sits on "Mountain".
        if (!listener->IsListening()) { // a fresh visit of the scene
            engine::Object& again = w->CreateObject("MountainAgain");
            listener = &again.AddComponent<EventMountTrigger>();
            listener->coronyaEvent = trigger;
            w->StepFrames(1);
        }
        ASSERT_TRUE(listener->IsListening());
        WindowMusicController::EarthquakeEvent.Invoke();
        // 0.9 s and then 0.2 s put the two checks on either side of one second: nothing may be
        // written at 0.9 s, and the outcome must stand at 1.1 s.
        w->StepSeconds(0.9f);
        EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, "");
        w->StepSeconds(0.2f);
        EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, test.mirrorAfterFirst);
        // This holds for the "18" row too: a song heard with the wrong id pending still uses up
        // the listening.
        EXPECT_FALSE(listener->IsListening());

        // A second earthquake in the same visit does nothing, whatever is pending now.
        SaveData::current().CoronyaEventIndex = "19";
        // Emptied so that the id left by the first song cannot pass for a second run.
        SaveData::current().CoronyaMirrorEvent.clear();
        WindowMusicController::EarthquakeEvent.Invoke();
        w->StepSeconds(1.5f);
        EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, "");
    }
}

TEST_F(EventMountTriggerTest, ADestroyedListenerLeavesTheSongAlone) {
    // The event is static, so other listeners may be counted too; the test compares with this
    // number instead of expecting zero.
    const int before = WindowMusicController::EarthquakeEvent.ListenerCount();
    world.runtime.Destroy(listener->GetObject());
    world.StepFrames(1);
    EXPECT_EQ(WindowMusicController::EarthquakeEvent.ListenerCount(), before - 1);
    SaveData::current().CoronyaEventIndex = "19";
    WindowMusicController::EarthquakeEvent.Invoke();
    world.StepSeconds(1.5f);
    EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, "");
}

} // namespace
