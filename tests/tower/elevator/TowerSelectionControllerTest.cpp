/*
 * Runs the elevator window from opening to arrival in a simulated tower. A choice made with the
 * arrow or from the list either is refused, leaving the window open, or closes it, moves the hub
 * to the new floor and starts a ride of about six seconds. During the ride the hero is held under
 * HeroKey, and cabin objects and the door change at set times. The tests step the clock to points
 * between those changes, and also cut a ride off midway.
 */
#include "tower/elevator/TowerSelectionController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "tests/tower/TowerRig.h"
#include "tower/floors/TowerData.h"
#include <gtest/gtest.h>

namespace {

// The window with its cabin objects over the tower's floors, the hero on the first floor.
class TowerSelectionControllerTest : public ::testing::Test {
public:
    TestWorld world;
    TowerSelectionController* elevator = nullptr;
    engine::Object* moving = nullptr;
    engine::Object* cover = nullptr;
    int arrivals = 0;
    // The callback fills elevator, moving and cover, so these are declared above the rig. Members
    // are initialised in declaration order, and a null initialiser further down would wipe
    // whatever was stored while the rig was being built.
    TowerRig rig{world, [this](TowerRig& built) {
                     elevator = &built.CreateObject("Elevator").AddComponent<TowerSelectionController>();
                     elevator->towerData = std::make_shared<TowerData>();
                     moving = &built.CreateObject("MovingCollider");
                     moving->SetActive(false);
                     cover = &built.CreateObject("HallwayCover");
                     cover->SetActive(false);
                     elevator->movingCollider = moving;
                     elevator->halwayCover = cover;
                     elevator->OnArrived.AddListener([this] { ++arrivals; });
                 }};

    // The hero stands on 14, floor 15 is finished and 16 is only solved. So the arrow can reach 15
    // but not 16, while a ride may go to either.
    void SetUp() override {
        world.StepFrames(1);
        rig.hub->RoomSaveIndex = 14;
        rig.Records().push_back(TowerRig::Record(15, "Floor", 1, 1, 1));
        rig.Records().push_back(TowerRig::Record(16, "Floor", 1, 0, 0));
    }
};

TEST_F(TowerSelectionControllerTest, TheRideTakesSixSecondsAndFreesTheHeroAtTheBell) {
    elevator->setWindow(true);
    elevator->UpTowerScroll();
    EXPECT_EQ(elevator->Rules().Chosen(), 15);
    elevator->MoveFloorConfirm();
    // The hub takes the new floor at confirmation, before any time passes, and not on arrival.
    EXPECT_EQ(rig.hub->RoomSaveIndex, 15);
    EXPECT_TRUE(elevator->IsRiding());
    EXPECT_FALSE(elevator->isItOpen);

    world.StepSeconds(1.5f);
    EXPECT_TRUE(moving->ActiveSelf());
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_TRUE(rig.Holds(std::string(TowerSelectionController::HeroKey)));
    // This makes 5.8 seconds in all: the cover is off again but the arrival has not come. The next
    // step reaches 6.2, so the arrival falls between the two.
    world.StepSeconds(4.3f);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(cover->ActiveSelf());
    world.StepSeconds(0.4f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(moving->ActiveSelf());
    EXPECT_FALSE(rig.Holds(std::string(TowerSelectionController::HeroKey)));
    EXPECT_EQ(rig.Played("LV_00_TOWER_ELEVATOR_BELL"), 1);
    EXPECT_EQ(rig.hero->playerInputID, "Player");
}

// The door's animator is told to close as the ride starts and to open as the gears stop.
TEST_F(TowerSelectionControllerTest, TheCabinDoorClosesForTheRideAndOpensOnTheNewFloor) {
    auto states = std::make_shared<engine::AnimatorController>();
    states->AddParameter("Open", engine::AnimatorParameterType::Trigger);
    states->AddParameter("Close", engine::AnimatorParameterType::Trigger);
    states->AddState("Opened");
    states->AddState("Closed");
    // Both transitions start from any state, so each trigger works wherever the door stands and
    // the test depends on no starting state.
    states->AddAnyStateTransition("Opened").conditions.push_back(
        {"Open", engine::AnimatorConditionMode::If, 0.0f});
    states->AddAnyStateTransition("Closed").conditions.push_back(
        {"Close", engine::AnimatorConditionMode::If, 0.0f});
    engine::Animator& door = world.CreateObject("CabinDoor").AddComponent<engine::Animator>();
    door.controller = states;
    elevator->DoorAnimator = engine::Ref<engine::Animator>(&door);
    elevator->setWindow(true);
    elevator->ChangeFloor(15);
    // The checks fall at 0.5, 4.5 and 5.5 seconds: closed, still closed, then open. The arrival is
    // counted only at 6.5, so the door opens before the ride ends.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(door.IsInState("Closed"));
    world.StepSeconds(4.0f);
    EXPECT_TRUE(door.IsInState("Closed")) << "shut while the gears turn";
    world.StepSeconds(1.0f);
    EXPECT_TRUE(door.IsInState("Opened"));
    world.StepSeconds(1.0f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(TowerSelectionControllerTest, RefusedChoicesLeaveTheWindowOpen) {
    // The hero is on 14, and neither 17 nor 99 has a record. None of the three may start a ride,
    // so one open window serves them all.
    const struct {
        const char* name;
        int floor;
    } cases[] = {{"own floor", 14}, {"unsolved floor", 17}, {"floor off the tower", 99}};
    elevator->setWindow(true);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        elevator->ChangeFloor(test.floor);
        EXPECT_TRUE(elevator->isItOpen);
        EXPECT_FALSE(elevator->IsRiding());
        EXPECT_EQ(rig.hub->RoomSaveIndex, 14);
    }
    // A solved floor whose statue still waits is reached from the list, not by the arrow.
    elevator->ChangeFloor(16);
    EXPECT_TRUE(elevator->IsRiding());
}

TEST_F(TowerSelectionControllerTest, TheCloseInputClosesOnceHoweverOftenTheListWasBuilt) {
    // Every call may build the list anew. If each one also added its own listener for the close
    // input, a single press would play the sound three times.
    for (int i = 0; i < 3; ++i)
        elevator->setWindow(true);
    rig.input->CloseWindow();
    EXPECT_FALSE(elevator->isItOpen);
    EXPECT_FALSE(rig.Holds(std::string(TowerSelectionController::HeroKey)));
    EXPECT_EQ(rig.Played("UI_MENU_EXTIENDE_01"), 1);
    // The window is already closed, so a further press must be ignored and the count stays at 1.
    rig.input->CloseWindow();
    EXPECT_EQ(rig.Played("UI_MENU_EXTIENDE_01"), 1);
}

TEST_F(TowerSelectionControllerTest, ARefusedClimbIsSilent) {
    elevator->setWindow(true);
    // Counting from here leaves out any sound the opening itself played. Of the two climbs only
    // the first succeeds, so just one more is due.
    const int opened = rig.Played("UI_OK_01");
    elevator->UpTowerScroll(); // to 15
    elevator->UpTowerScroll(); // 16 is not finished
    EXPECT_EQ(rig.Played("UI_OK_01"), opened + 1);
    EXPECT_EQ(elevator->Rules().Chosen(), 15);
}

// In the pictures' chapter, a pictures room with no scene is never ridden to: the hub is not rebuilt as it.
TEST_F(TowerSelectionControllerTest, NoRideGoesToAPicturesRoomNotBuilt) {
    // Chapter 6 would light the pictures room, so picturesRoomBuilt is the one condition left to
    // refuse it.
    SaveData::current().currentChapter = 6;
    elevator->picturesRoomBuilt = false;
    elevator->setWindow(true);
    EXPECT_FALSE(elevator->Rules().Entries().front().glowing);
    elevator->ChangeFloor(69);
    EXPECT_FALSE(elevator->IsRiding());
    EXPECT_TRUE(elevator->isItOpen);
    EXPECT_EQ(rig.hub->RoomSaveIndex, 14);
}

TEST_F(TowerSelectionControllerTest, LeavingTheSceneMidRideFreesTheHero) {
    elevator->setWindow(true);
    elevator->ChangeFloor(15);
    // Two seconds is well inside the ride. The five that follow bring the total to seven, past the
    // usual arrival, so zero arrivals mean the ride was dropped and not merely delayed.
    world.StepSeconds(2.0f);
    elevator->GetObject().SetActive(false);
    EXPECT_FALSE(rig.Holds(std::string(TowerSelectionController::HeroKey)));
    world.StepSeconds(5.0f);
    EXPECT_EQ(arrivals, 0);
}

} // namespace
