/*
 * Sets up a door that asks for hearts and checks when it opens. SetUpElements takes a floor and
 * whether that floor allows the opening, shows or hides the objects and keeps the door's record in
 * the save. CheckToOpenDoor works with what the last set-up left behind, so the tests call the two
 * in that order.
 */
#include "tower/hub/TowerHeartsDoorContoller.h"
#include "engine/core/Object.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/Door.h"
#include <gtest/gtest.h>

namespace {

// A heart door asking for 5 hearts on floor 16, with its sign, trigger and the ordinary door up.
class TowerHeartsDoorContollerTest : public ::testing::Test {
protected:
    TestWorld world;
    TowerHeartsDoorContoller* hearts = nullptr;
    engine::Object* heartDoor = nullptr;
    engine::Object* sign = nullptr;
    engine::Object* nextDoor = nullptr;
    engine::Object* trigger = nullptr;
    // Declared after the pointers its callback fills, or their nullptr initialisers would wipe
    // them afterwards.
    TowerRig rig{world, [this](TowerRig& r) {
                     hearts = &r.CreateObject("Hearts").AddComponent<TowerHeartsDoorContoller>();
                     // The numbers are the index the record is saved under, the floor, and the
                     // hearts asked for.
                     hearts->doorsConditions = {{7, 16, 5}};
                     heartDoor = &r.CreateObject("HeartDoor");
                     sign = &r.CreateObject("Sign");
                     nextDoor = &r.CreateObject("NextDoor");
                     trigger = &r.CreateObject("Trigger");
                     hearts->HeartDoor = engine::Ref<engine::Object>(heartDoor);
                     hearts->heartReq = engine::Ref<engine::Object>(sign);
                     hearts->NextRoomDoor = engine::Ref<engine::Object>(nextDoor);
                     hearts->triggetCutscen = engine::Ref<engine::Object>(trigger);
                 }};
};

} // namespace

TEST_F(TowerHeartsDoorContollerTest, AFloorWithoutAHeartDoorHidesItAndItsSign) {
    world.StepFrames(1);
    // Floor 15 has no condition in the list, so the answer is false although the opening is
    // allowed, and no record is made.
    EXPECT_FALSE(hearts->SetUpElements(15, true));
    EXPECT_FALSE(heartDoor->ActiveSelf());
    EXPECT_FALSE(sign->ActiveSelf());
    EXPECT_TRUE(SaveData::current().HeartDoors.empty());
}

TEST_F(TowerHeartsDoorContollerTest, TheFirstSetUpCreatesTheRecordAndArmsTheTrigger) {
    world.StepFrames(1);
    EXPECT_TRUE(hearts->SetUpElements(16, false));
    EXPECT_TRUE(heartDoor->ActiveSelf());
    // The ordinary door up gives way while the heart door stands.
    EXPECT_FALSE(nextDoor->ActiveSelf());
    EXPECT_TRUE(trigger->ActiveSelf());
    EXPECT_EQ(hearts->currentHeartsDoor, 5);
    ASSERT_EQ(SaveData::current().HeartDoors.size(), 1u);
    // The record goes by the door's index, 7, and not by its floor, 16.
    EXPECT_EQ(SaveData::current().HeartDoors[0].index, 7);
    EXPECT_EQ(SaveData::current().HeartDoors[0].showdCutscene, 0);
}

TEST_F(TowerHeartsDoorContollerTest,
       ExactlyEnoughHeartsOnAnAllowingFloorPlayTheOpeningOnceAndGiveTheHeroBack) {
    world.StepFrames(1);
    // One condition is missing at a time: first 4 of 5 hearts on an allowing floor, then 5 of 5 on
    // a floor that does not allow it. Exactly 5 is enough once both are met.
    SaveData::current().HeartsCollected = 4;
    hearts->SetUpElements(16, true);
    hearts->CheckToOpenDoor();
    EXPECT_FALSE(hearts->IsOpening()) << "one heart short";
    SaveData::current().HeartsCollected = 5;
    hearts->SetUpElements(16, false);
    hearts->CheckToOpenDoor();
    EXPECT_FALSE(hearts->IsOpening()) << "the statue still stands";
    hearts->SetUpElements(16, true);
    hearts->CheckToOpenDoor();
    EXPECT_TRUE(hearts->IsOpening());
    EXPECT_TRUE(rig.Holds(std::string(TowerHeartsDoorContoller::HeroKey)));
    // Outlasts the whole opening, after which the hero's key must be gone.
    world.StepSeconds(7.0f);
    EXPECT_FALSE(hearts->IsOpening());
    EXPECT_FALSE(rig.Holds(std::string(TowerHeartsDoorContoller::HeroKey)));
    EXPECT_EQ(SaveData::current().HeartDoors[0].showdCutscene, 1);
    EXPECT_EQ(rig.Played(std::string(TowerHeartsDoorContoller::OpenSound)), 1);
    // The same set-up armed the trigger in an earlier test; the seen opening in the record makes
    // the difference.
    hearts->SetUpElements(16, true);
    EXPECT_FALSE(trigger->ActiveSelf()) << "a door whose opening was seen is shown open at once";
}
