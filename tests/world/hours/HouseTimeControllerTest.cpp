/*
 * Checks when a HouseTimeController opens and shuts its door, reading the result from the door's
 * rotation as well as from the controller's flags. Build starts the clock first and then gives the
 * house a door with a half-second turn, so tests that watch a turn wait a little longer than that
 * before they look at the angle.
 */
#include "world/hours/HouseTimeController.h"
#include "engine/core/Object.h"
#include "foundation/tween/TweenUtilities.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr float Frame = 1.0f / 20.0f;

class HouseTimeControllerTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    std::unique_ptr<HourRig> rig;
    HouseTimeController* house = nullptr;
    engine::Object* door = nullptr;

    void SetUp() override { SaveData::current(std::make_shared<SaveData>()); }
    void TearDown() override {
        rig.reset();
        SaveData::current(nullptr);
    }

    // A clock of one game minute per real second, so minutes can be stepped.
    void Build(int hour, bool alwaysNight = false) {
        rig = std::make_unique<HourRig>(world, hour, 1.0f);
        rig->hub->isAlwaysNightMode = alwaysNight;
        world.StepFrames(1);
        door = &world.CreateObject("Door");
        TweenUtilities& turn = door->AddComponent<TweenUtilities>();
        TweenSettings entry;
        entry.tweenType = TweenType::Rotation;
        entry.useTransformValuesAsInitial = true;
        entry.endValue = {0.0f, HouseTimeController::OpenAngle, 0.0f};
        entry.tweenDuration = 0.5f;
        turn.tweens.push_back(std::move(entry));
        house = &world.Spawn<HouseTimeController>();
        house->door = &turn;
    }

    bool DoorOpen() const { return std::abs(door->transform.LocalEulerAngles().y - 90.0f) < 0.5f; }
    // A shut door can read as an angle just above 0 or just below 360, for example 0.2 or 359.8,
    // and both count.
    bool DoorShut() const {
        const float y = door->transform.LocalEulerAngles().y;
        return std::abs(y) < 0.5f || std::abs(y - 360.0f) < 0.5f;
    }
};

TEST_F(HouseTimeControllerTest, OpensAtTheOpeningHourAndShutsTheMinuteAfterClosing) {
    Build(8);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(house->isDayTime);
    EXPECT_TRUE(DoorShut());
    world.StepSeconds(58.5f); // 8:58
    EXPECT_TRUE(DoorShut());
    world.StepSeconds(1.5f); // 9:00
    // isDayTime is false while the house is open and true while it is shut, as the check at 16:01
    // shows again.
    EXPECT_FALSE(house->isDayTime);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(DoorOpen());

    rig->clock->SetTime(16); // 16:00 still counts as open
    world.StepSeconds(0.5f);
    EXPECT_TRUE(DoorOpen());
    world.StepSeconds(0.6f); // 16:01
    EXPECT_TRUE(house->isDayTime);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(DoorShut());
}

TEST_F(HouseTimeControllerTest, StartsAtOnceInTheStateOfTheHour) {
    Build(12);
    world.StepSeconds(0.05f);
    EXPECT_TRUE(DoorShut()) << "the clock is taken 0.1 s after start";
    // This is 0.15 seconds after start. A half-second turn begun at 0.1 would be barely under way,
    // so a full 90 degrees means the door was set directly.
    world.StepSeconds(0.1f);
    EXPECT_TRUE(DoorOpen()) << "no turn: the door stands open at once";
    EXPECT_FALSE(house->isDayTime);
}

TEST_F(HouseTimeControllerTest, DoorAVillagerOpenedAtNightStaysOpenUntilHeClosesIt) {
    Build(22);
    world.StepSeconds(0.2f);
    house->OpenDoorImmediately();
    // Thirty game minutes go by inside the closed hours, and the controller must not undo the
    // opening.
    world.StepSeconds(30.0f);
    EXPECT_TRUE(DoorOpen());
    house->CloseDoorImmediately();
    EXPECT_TRUE(house->closeDoorDelayRoutine.IsRunning());
    world.StepSeconds(1.6f);
    EXPECT_FALSE(house->closeDoorDelayRoutine.IsRunning());
    EXPECT_TRUE(DoorShut());
}

TEST_F(HouseTimeControllerTest, AlwaysNightHoldsTheDoorOpenWhateverTheHour) {
    Build(3, true);
    // One frame is 0.05 seconds, so the door is open before the 0.1 seconds after which the clock
    // is taken.
    world.StepFrames(1);
    EXPECT_TRUE(house->isAlwaysOpen);
    EXPECT_TRUE(DoorOpen());
    rig->clock->SetTime(20);
    world.StepSeconds(2.0f);
    EXPECT_TRUE(DoorOpen());
}

} // namespace
