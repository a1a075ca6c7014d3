#include "tower/blocks/Door.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class DoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        door.doorObject = &world.CreateObject("ClosedDoor");
        door.doorObjects = {&world.CreateObject("Frame"), engine::Ref<engine::Object>()};
        opened = door.DoorOpened.Subscribe([this] { ++openings; });
    }
    void TearDown() override { SaveData::current(nullptr); }

    bool Closed() const { return door.doorObject->ActiveSelf() && door.doorObjects[0]->ActiveSelf(); }

    TestWorld world;
    Door& door = world.Spawn<Door>();
    engine::Subscription opened;
    int openings = 0;
};

TEST_F(DoorTest, TheAnimatedOpeningHidesTheDoorHalfASecondLater) {
    door.Open();
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(Closed());
    world.StepSeconds(0.6f);
    EXPECT_FALSE(door.doorObject->ActiveSelf());
    EXPECT_FALSE(door.doorObjects[0]->ActiveSelf());
}

TEST_F(DoorTest, LocksAndADisabledComponentRefuseAsTheirOpeningsSay) {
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
        door.EnableDoorObjects(true);
        openings = 0;
        door.locked = test.locked;
        door.SetEnabled(test.enabled);
        if (test.immediately)
            door.OpenImmediately();
        else
            door.Open();
        world.StepSeconds(0.6f);
        EXPECT_EQ(openings, test.opens ? 1 : 0);
        EXPECT_EQ(Closed(), !test.opens);
    }
}

} // namespace
