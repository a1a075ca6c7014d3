/*
 * Checks how a door opens and closes: animated or at once, locked, disabled, and from its initial
 * state. The first fixture uses a door that is already running and gets its parts afterwards; the
 * second sets everything on an inactive door and then activates it, so that startup events are
 * heard. An animated opening announces itself at once and hides the door half a second later, so
 * tests step past that time before judging the result.
 */
#include "tower/blocks/Door.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class DoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        door.doorObject = &world.CreateObject("ClosedDoor");
        // The empty reference is there on purpose: opening has to pass over it and still hide the
        // frame.
        door.doorObjects = {&world.CreateObject("Frame"), engine::Ref<engine::Object>()};
        opened = door.DoorOpened.Subscribe([this] { ++openings; });
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Counts as closed only while both the door and the frame are visible, so one hidden part is
    // enough to make it false.
    bool Closed() const { return door.doorObject->ActiveSelf() && door.doorObjects[0]->ActiveSelf(); }

    TestWorld world;
    // Spawned from the world, which therefore has to be declared first.
    Door& door = world.Spawn<Door>();
    engine::Subscription opened;
    int openings = 0;
};

TEST_F(DoorTest, TheAnimatedOpeningHidesTheDoorHalfASecondLater) {
    door.Open();
    // The event does not wait for the hiding: it has come while everything is still visible.
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(Closed());
    world.StepSeconds(0.6f);
    EXPECT_FALSE(door.doorObject->ActiveSelf());
    EXPECT_FALSE(door.doorObjects[0]->ActiveSelf());
}

TEST_F(DoorTest, LocksAndADisabledComponentRefuseAsTheirOpeningsSay) {
    // A lock stops both ways of opening. A disabled component stops only the animated one; opening
    // at once still works.
    const struct {
        const char* name;
        bool locked;
        bool enabled;
        bool immediately;
        bool opens;
    } cases[] = {
        {"locked, animated", true, true, false, false},
        {"locked, at once", true, true, true, false},
        {"disabled, animated", false, false, false, false},
        {"disabled, at once", false, false, true, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Shows the parts again, so each case starts closed whatever the previous one left behind.
        door.EnableDoorObjects(true);
        openings = 0;
        door.locked = test.locked;
        door.SetEnabled(test.enabled);
        if (test.immediately)
            door.OpenImmediately();
        else
            door.Open();
        // Waits past the half second even where nothing should happen, as a late hide would
        // otherwise go unnoticed.
        world.StepSeconds(0.6f);
        EXPECT_EQ(openings, test.opens ? 1 : 0);
        EXPECT_EQ(Closed(), !test.opens);
    }
}

} // namespace

namespace {

// A door built in a room, its scene values set before it is created, with the hub's sounds.
class DoorInRoomTest : public ::testing::Test {
protected:
    Door& Build(Enums::OnOffStates initial, bool locked) {
        engine::Object& object = world.CreateObject("Door");
        // The lock and initial state have to be set, and the subscriptions made, before activation
        // applies that state and announces it.
        object.SetActive(false);
        Door& built = object.AddComponent<Door>();
        built.doorObject = &object.CreateChild("Shut");
        built.initialState = initial;
        built.locked = locked;
        subscriptions.push_back(built.DoorOpened.Subscribe([this] { events.push_back("opened"); }));
        subscriptions.push_back(
            built.DoorOpenedEvent.Subscribe([this] { events.push_back("opened event"); }));
        subscriptions.push_back(built.DoorClosed.Subscribe([this] { events.push_back("closed"); }));
        subscriptions.push_back(
            built.DoorClosedEvent.Subscribe([this] { events.push_back("closed event"); }));
        object.SetActive(true);
        return built;
    }

    TestWorld world;
    TowerRig rig{world};
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> events;
};

TEST_F(DoorInRoomTest, ADoorTakesItsInitialStateEvenWhenLockedAndThenAnswersOnlyItsLock) {
    using S = Enums::OnOffStates;
    // The initial state is applied in spite of the lock, which then blocks both directions: a
    // locked door that starts open ignores Close and stays open. In each case the plain event
    // comes before its Event twin.
    const struct {
        const char* name;
        S initial;
        bool locked;
        std::vector<std::string> onCreation;
        bool shutAfterOpen;
        bool shutAfterClose;
    } cases[] = {
        {"closed and locked: heard closed, then deaf", S::Off, true, {"closed", "closed event"}, true, true},
        {"open and locked: heard open, then deaf", S::On, true, {"opened", "opened event"}, false, false},
        {"closed, unlocked: opens and closes", S::Off, false, {"closed", "closed event"}, false, true},
        {"open, unlocked: closes after opening", S::On, false, {"opened", "opened event"}, false, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        events.clear();
        Door& door = Build(test.initial, test.locked);
        EXPECT_EQ(events, test.onCreation);
        EXPECT_EQ(door.locked, test.locked);
        door.Open();
        world.StepSeconds(0.6f);
        EXPECT_EQ(door.doorObject->ActiveSelf(), test.shutAfterOpen);
        // Closing shows the door at once, so no time is stepped before the check.
        door.Close();
        EXPECT_EQ(door.doorObject->ActiveSelf(), test.shutAfterClose);
    }
}

TEST_F(DoorInRoomTest, ClosingWithinHalfASecondOfOpeningCancelsThePendingHide) {
    Door& door = Build(Enums::OnOffStates::Off, false);
    door.Open();
    world.StepSeconds(0.3f);
    door.Close();
    // Ends 0.8 s after the opening, well past the half second at which the hide would have come.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(door.doorObject->ActiveSelf());
}

TEST_F(DoorInRoomTest, OnlyTheAnimatedOpeningSoundsAndItSoundsAfterItsEvents) {
    Door& door = Build(Enums::OnOffStates::Off, false);
    // Tells three outcomes apart: -1 if the event never came, 0 if it came before the sound, 1 if
    // after.
    int soundsAtEvent = -1;
    subscriptions.push_back(
        door.DoorOpenedEvent.Subscribe([&] { soundsAtEvent = rig.Played(Door::OpenSound); }));
    door.OpenImmediately();
    door.CloseImmediately();
    door.Close();
    // Neither opening at once nor either way of closing has sounded so far.
    EXPECT_EQ(rig.Played(Door::OpenSound), 0);
    door.Open();
    // The sound had not been played when the event of this animated opening arrived, so listeners
    // run first.
    EXPECT_EQ(soundsAtEvent, 0);
    door.Open(); // no already-open check: all of it again
    EXPECT_EQ(rig.Played(Door::OpenSound), 2);
}

} // namespace
