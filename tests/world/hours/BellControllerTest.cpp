/*
 * Rings a BellController and counts its toll sounds to check their spacing, number and restart.
 * The first toll sounds inside RingBell itself and later ones follow every 2.5 seconds, so the
 * first test steps to just before and just after each due time. The last test leaves the ringing
 * to the hub, which does it when the clock reaches bellHour.
 */
#include "world/hours/BellController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr float Frame = 1.0f / 20.0f;

class BellControllerTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    std::unique_ptr<HourRig> rig;
    BellController* bell = nullptr;
    engine::Animator* animator = nullptr;

    void SetUp() override {
        SaveData::current(std::make_shared<SaveData>());
        rig = std::make_unique<HourRig>(world, 10, 1.0f);
        engine::Object& bellObject = world.CreateObject("Bell");
        // The fixture never gives the hub a pointer to this bell, so the tag is set before any
        // hour is reached.
        bellObject.tag = "VillageBell";
        animator = &bellObject.AddComponent<engine::Animator>();
        auto swings = std::make_shared<engine::AnimatorController>();
        swings->AddParameter("RingBell", engine::AnimatorParameterType::Trigger);
        swings->AddParameter("StopBell", engine::AnimatorParameterType::Trigger);
        animator->controller = swings;
        bell = &bellObject.AddComponent<BellController>();
        bell->BellAnimator = animator;
    }
    void TearDown() override {
        rig.reset();
        SaveData::current(nullptr);
    }

    int Tolls() const { return rig->Played(BellController::TollSound); }
};

TEST_F(BellControllerTest, TollsEveryTwoAndAHalfSecondsAndStopsRightAfterTheLast) {
    bell->numberOfTolls = 3;
    bell->RingBell();
    EXPECT_EQ(Tolls(), 1);
    EXPECT_TRUE(animator->IsTriggerSet("RingBell"));
    world.StepSeconds(2.4f);
    EXPECT_EQ(Tolls(), 1);
    world.StepSeconds(0.2f);
    EXPECT_EQ(Tolls(), 2);
    // With tolls due at 0, 2.5 and 5 seconds, this stops at 4.9, just short of the third.
    world.StepSeconds(2.3f);
    EXPECT_EQ(Tolls(), 2);
    EXPECT_FALSE(animator->IsTriggerSet("StopBell"));
    world.StepSeconds(0.2f);
    EXPECT_EQ(Tolls(), 3);
    EXPECT_TRUE(animator->IsTriggerSet("StopBell"));
    world.StepSeconds(10.0f);
    EXPECT_EQ(Tolls(), 3);
}

TEST_F(BellControllerTest, CountBelowOneStillTollsOnce) {
    for (int count : {0, -2, 1}) {
        // Tolls are counted from the log, so it is emptied for each count.
        world.log.Clear();
        bell->numberOfTolls = count;
        bell->RingBell();
        world.StepSeconds(6.0f);
        EXPECT_EQ(Tolls(), 1) << count;
    }
}

TEST_F(BellControllerTest, RingingAgainStartsTheTollsOver) {
    bell->numberOfTolls = 3;
    bell->RingBell();
    world.StepSeconds(3.0f); // two tolls
    // The first call has tolled at 0 and 2.5 seconds. If its run went on beside the new one, its
    // toll at 5 seconds would make six in all.
    bell->RingBell();
    world.StepSeconds(10.0f);
    EXPECT_EQ(Tolls(), 2 + 3);
}

TEST_F(BellControllerTest, HubRingsTheVillageBellAtTheBellHour) {
    bell->numberOfTolls = 2;
    rig->hub->bellHour = 11;
    world.StepSeconds(0.6f); // the hub's hour listeners are in
    EXPECT_EQ(Tolls(), 0);
    rig->clock->SetTime(10);
    rig->clock->minutesPerSecond = 60.0f;
    rig->AdvanceToHour(11);
    world.StepSeconds(3.0f);
    EXPECT_EQ(Tolls(), 2);
}

} // namespace
