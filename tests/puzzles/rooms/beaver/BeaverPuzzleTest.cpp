/*
 * Tests the beaver mill, first its turbine rules alone and then the whole room. The lower turbines
 * give the door its two conditions, water and the moved block; the upper ones are started by the
 * two banks of levers and together release the reward. A request waits out a delay before its
 * turbine starts, so each test asks, steps the world and then reads the rules, the animators, the
 * door or the saved record. A stop takes effect at once and drops a start that is still waiting.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/tween/Toggle.h"
#include "puzzles/rooms/beaver/BeaverPuzzleController.h"
#include "puzzles/rooms/beaver/BeaverTurbines.h"
#include "tests/tower/TowerRig.h"
#include "tests/tower/rooms/CageRig.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Side = BeaverTurbines::Side;
using DoorChange = BeaverTurbines::DoorChange;

TEST(BeaverTurbinesTest, EachBankStartsItsTurbineInOneSettingOnly) {
    struct Right {
        std::string behaviour;
        std::array<bool, 5> on;
        bool right;
    };
    // The one right setting has the third and fourth levers on and the rest off. The cases around
    // it change a single lever, so a check that ignored one would be caught.
    const Right rights[] = {
        {"off, off, on, on, off", {false, false, true, true, false}, true},
        {"all off", {false, false, false, false, false}, false},
        {"all on", {true, true, true, true, true}, false},
        {"the first lever on as well", {true, false, true, true, false}, false},
        {"the last lever on as well", {false, false, true, true, true}, false},
        {"only the third", {false, false, true, false, false}, false},
    };
    for (const Right& c : rights)
        EXPECT_EQ(BeaverTurbines::RightBankRight(c.on), c.right) << c.behaviour;
    struct Left {
        std::string behaviour;
        std::array<bool, 3> on;
        bool right;
    };
    // The left bank wants all three of its levers on.
    const Left lefts[] = {
        {"all three on", {true, true, true}, true},
        {"one off", {true, false, true}, false},
        {"all off", {false, false, false}, false},
    };
    for (const Left& c : lefts)
        EXPECT_EQ(BeaverTurbines::LeftBankRight(c.on), c.right) << c.behaviour;
}

TEST(BeaverTurbinesTest, TheDoorIsOpenExactlyWhileWaterAndBlockBothHold) {
    BeaverTurbines t;
    // A start has two parts: AskStart notes the wish and Start, called when the delay is over,
    // answers whether it still stands. The left side gives the water and the right side moves the
    // block.
    t.AskStart(Side::Left);
    EXPECT_TRUE(t.Start(Side::Left));
    EXPECT_EQ(t.AfterStart(), DoorChange::None) << "water alone";
    t.AskStart(Side::Right);
    EXPECT_TRUE(t.Start(Side::Right));
    EXPECT_EQ(t.AfterStart(), DoorChange::OpenWithCamera) << "the first opening is shown";
    EXPECT_EQ(t.AfterStart(), DoorChange::None) << "a second start while it is being shown";
    // Ends the first showing. From here on the loss of either condition is answered by shutting
    // the door.
    t.DoorShown();
    t.AskStop(Side::Right);
    t.Stop(Side::Right);
    EXPECT_EQ(t.AfterStop(), DoorChange::Close);
    EXPECT_EQ(t.AfterStop(), DoorChange::None) << "a shut door is not shut again";
    t.AskStart(Side::Right);
    EXPECT_TRUE(t.Start(Side::Right));
    EXPECT_EQ(t.AfterStart(), DoorChange::Open) << "later openings are silent";
}

TEST(BeaverTurbinesTest, AStartTakenBackWithinItsDelayIsDropped) {
    BeaverTurbines t;
    t.AskStart(Side::Right);
    // The stop withdraws the wish, so the Start that comes after the delay has nothing left to
    // carry out.
    t.AskStop(Side::Right);
    EXPECT_FALSE(t.Start(Side::Right));
    EXPECT_FALSE(t.BlockMoved());
    t.CheckBank(Side::Left, true);
    // For the upper turbines a failed check of the bank does the work of a stop.
    t.CheckBank(Side::Left, false);
    EXPECT_FALSE(t.StartUp(Side::Left));
    EXPECT_FALSE(t.UpCompleted(Side::Left));
}

TEST(BeaverTurbinesTest, BothUpperTurbinesBringTheRewardOnceAndAFailedCheckClearsItsSide) {
    BeaverTurbines t;
    t.CheckBank(Side::Left, true);
    EXPECT_TRUE(t.StartUp(Side::Left));
    // The left side had already started; the failed check takes that back, so the left has to
    // start again below before it counts towards the reward.
    t.CheckBank(Side::Left, false);
    EXPECT_FALSE(t.UpCompleted(Side::Left)) << "a failed check clears the left completion";
    t.CheckBank(Side::Right, true);
    EXPECT_TRUE(t.StartUp(Side::Right));
    EXPECT_FALSE(t.TakeReward()) << "the right side alone releases nothing";
    t.CheckBank(Side::Left, true);
    EXPECT_TRUE(t.StartUp(Side::Left));
    // Both sides are complete here for the first time. Taking the reward also marks it as taken,
    // so the next call is refused though both still run.
    EXPECT_TRUE(t.TakeReward());
    EXPECT_FALSE(t.TakeReward()) << "once";
}

// The mill with its eight animators, the door, the eight levers, the splashes and the cage.
class BeaverPuzzleControllerTest : public ::testing::Test {
protected:
    static constexpr int Room = 43;

    void SetUp() override {
        // The build is begun in here, since SetUp ends it below without a begin of its own. The
        // empty list means a room never visited.
        OpenCagedRoom(world, rig, cage, {});
        engine::Object& roomObject = rig->CreateHidden("BeaverRoom");
        roomObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        engine::BoxCollider2D& water = roomObject.AddComponent<engine::BoxCollider2D>();
        // The room's own trigger is the water: 4 wide and 1 high around the origin.
        water.size = {4.0f, 1.0f};
        water.isTrigger = true;
        save = &TowerRig::AddSaveKeeper(roomObject, Room, "BeaverPuzzle");
        room = &roomObject.AddComponent<BeaverPuzzleController>();
        room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
        room->cagePuzzle = engine::Ref<CageItemPuzzles>(cage->cage);
        // This order gives the animators their numbers. The tests use 0 for the lower left
        // turbine, 4 for the upper left and 6 for the upper right.
        engine::Ref<engine::Animator>* slots[8] = {&room->LeftTurbine,    &room->LeftTurbineStarue,
                                                   &room->RigthTurbine,   &room->RigthTurbineStarue,
                                                   &room->LeftTurbineUp,  &room->LeftTurbineStarueUp,
                                                   &room->RightTurbineUp, &room->RightTurbineStarueUp};
        // Triggers stay set until reset: the looks have no transitions to take them.
        auto looks = std::make_shared<engine::AnimatorController>();
        looks->AddParameter(BeaverPuzzleController::StartTurbineTrigger,
                            engine::AnimatorParameterType::Trigger);
        looks->AddParameter(BeaverPuzzleController::StopTurbineTrigger,
                            engine::AnimatorParameterType::Trigger);
        looks->AddState("Still", 1.0f, true);
        looks->defaultState = "Still";
        for (int i = 0; i < 8; ++i) {
            animators[static_cast<std::size_t>(i)] =
                &rig->CreateObject("Turbine" + std::to_string(i)).AddComponent<engine::Animator>();
            animators[static_cast<std::size_t>(i)]->controller = looks;
            *slots[i] = engine::Ref<engine::Animator>(animators[static_cast<std::size_t>(i)]);
        }
        engine::Object& doorObject = rig->CreateObject("Door");
        // The x of 3 is what the door camera is expected to take over.
        doorObject.transform.SetPosition({3.0f, 4.0f, 0.0f});
        door = &doorObject.AddComponent<Door>();
        // The door is judged by counting its events, so a second opening or shutting would show as
        // well as a missing one.
        door->DoorOpened.AddListener([this] { ++opened; });
        door->DoorClosed.AddListener([this] { ++closed; });
        room->doorFirstRoom = engine::Ref<Door>(door);
        camera = &rig->CreateHidden("DoorCamera");
        room->cameraHighlight = engine::Ref<engine::Object>(camera);
        // Levers 0 to 4 are the right bank and 5 to 7 the left; the listeners below split them at
        // 5.
        engine::Ref<Toggle>* levers[8] = {&room->toggleRight1, &room->toggleRight2, &room->toggleRight3,
                                          &room->toggleRight4, &room->toggleRight5, &room->toggleLeft1,
                                          &room->toggleLeft2,  &room->toggleLeft3};
        for (int i = 0; i < 8; ++i) {
            Toggle& lever = rig->CreateObject("Lever" + std::to_string(i)).AddComponent<Toggle>();
            lever.initialState = Enums::OnOffStates::Off;
            lever.currentState = Enums::OnOffStates::Off;
            // Keeps the levers from reporting their starting state, so that no bank is checked
            // until a test throws one.
            lever.normalCallbacksAtStart = false;
            lever.Toggled.AddListener([this, i] {
                if (i < 5)
                    room->CheckRightUpTurbine();
                else
                    room->CheckLeftUpTurbine();
            });
            toggles[static_cast<std::size_t>(i)] = &lever;
            *levers[i] = engine::Ref<Toggle>(&lever);
        }
        rightSplash = &rig->CreateObject("RightSplash");
        leftSplash = &rig->CreateObject("LeftSplash");
        rightSplash->SetActive(false);
        leftSplash->SetActive(false);
        room->rightSplash = engine::Ref<engine::Object>(rightSplash);
        room->leftSplash = engine::Ref<engine::Object>(leftSplash);
        item = &rig->CreateHidden("Reward");
        coin = &rig->CreateHidden("Coin");
        room->item = engine::Ref<engine::Object>(item);
        room->coin = engine::Ref<engine::Object>(coin);
        engine::Object& zad = rig->hero->GetObject();
        // The hero starts well below the water, so the splashes are hidden until a test moves him.
        zad.transform.SetPosition({0.0f, -10.0f, 0.0f});
        zad.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Dynamic);
        zad.AddComponent<engine::BoxCollider2D>().size = {0.3f, 0.3f};
        // Switched on when every reference is set, and still within the build.
        roomObject.SetActive(true);
        world->runtime.EndBuild();
        world->StepFrames(2);
        closed = 0; // the door's own shutting as it is made
    }

    // Tells whether the trigger is set now. One that was pulled and later reset reads as false,
    // which is how a dropped start is seen.
    bool Triggered(int animator, const char* trigger) const {
        return animators[static_cast<std::size_t>(animator)]->IsTriggerSet(trigger);
    }
    // Goes through the lever's own turning, so its event fires and its bank is checked, as when
    // the hero throws it.
    void Set(int lever, bool on) {
        Toggle* t = toggles[static_cast<std::size_t>(lever)];
        if (on)
            t->TurnOn();
        else
            t->TurnOff();
    }
    // The right bank comes right with lever 3 and the left with lever 7; the checks before those
    // fail. No time passes in between, so both delays run out together.
    void SetBanksRight() {
        Set(2, true);
        Set(3, true);
        for (int i = 5; i < 8; ++i)
            Set(i, true);
    }

    // The world comes first and the cage last, so they are destroyed in the opposite order, each
    // before what it was built on.
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    std::unique_ptr<CageRig> cage;
    SavePuzzleController* save = nullptr;
    BeaverPuzzleController* room = nullptr;
    std::array<engine::Animator*, 8> animators{};
    std::array<Toggle*, 8> toggles{};
    Door* door = nullptr;
    engine::Object* camera = nullptr;
    engine::Object* rightSplash = nullptr;
    engine::Object* leftSplash = nullptr;
    engine::Object* item = nullptr;
    engine::Object* coin = nullptr;
    int opened = 0;
    int closed = 0;
};

TEST_F(BeaverPuzzleControllerTest, WaterAndBlockWithinOneDelayOpenTheDoorOnceUnderItsCamera) {
    room->TurnLeftTurbineOn();
    world->StepSeconds(0.5f);
    room->TurnRigthTurbineOn();
    // The water was asked for at 0 and the block at 0.5, each with a delay of 1.5 seconds. This is
    // 1.6: the water has come and the block is due at 2.0.
    world->StepSeconds(1.1f);
    EXPECT_TRUE(room->Turbines().WaterOn());
    EXPECT_EQ(opened, 0);
    world->StepSeconds(0.5f);
    EXPECT_TRUE(room->Turbines().BlockMoved());
    EXPECT_EQ(rig->Played(BeaverPuzzleController::FanfareSound), 1);
    EXPECT_EQ(opened, 0) << "a second's pause after the fanfare";
    // Now at 3.2 seconds. The fanfare came at 2.0 and the door opened a second later, at 3.0.
    world->StepSeconds(1.1f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_FLOAT_EQ(camera->transform.Position().x, 3.0f);
    // The camera takes its x from the door, but its depth is fixed.
    EXPECT_FLOAT_EQ(camera->transform.Position().z, -15.0f);
    EXPECT_TRUE(rig->Holds(std::string(BeaverPuzzleController::HeroKey)));
    // The view lasts two seconds from the opening at 3.0, so at 5.3 it is over and the hero is
    // free.
    world->StepSeconds(2.1f);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(rig->Holds(std::string(BeaverPuzzleController::HeroKey)));
    // The block out and back in: a silent opening.
    room->TurnRigthTurbineOff();
    // No time was stepped: a stop has no delay, and the door shuts with it.
    EXPECT_EQ(closed, 1);
    room->TurnRigthTurbineOn();
    // Just past the 1.5 second delay. A later opening has neither the fanfare nor the second's
    // pause, so the door must be open already.
    world->StepSeconds(1.6f);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(rig->Played(BeaverPuzzleController::FanfareSound), 1);
    EXPECT_FALSE(camera->ActiveSelf());
}

TEST_F(BeaverPuzzleControllerTest, TheWaterCutDuringTheFirstShowingLeavesTheDoorShut) {
    room->TurnLeftTurbineOn();
    room->TurnRigthTurbineOn();
    // Both turbines started at 1.5 seconds and the first showing began; the door would move at
    // 2.5.
    world->StepSeconds(1.6f);
    room->TurnRigthTurbineOff(); // within the second before the door moves
    // Reaches 5.1 seconds, beyond the moment of opening and the view after it, so a door that
    // opened late or a hold that was never released would show.
    world->StepSeconds(3.5f);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(room->Turbines().DoorOpen());
    EXPECT_FALSE(rig->Holds(std::string(BeaverPuzzleController::HeroKey)));
}

TEST_F(BeaverPuzzleControllerTest, AStopWithinTheDelayDropsThePendingStart) {
    room->TurnLeftTurbineOn();
    world->StepSeconds(0.5f);
    room->TurnLeftTurbineOff();
    // Makes 2.5 seconds since the request, well past the 1.5 at which the start would have come.
    world->StepSeconds(2.0f);
    EXPECT_FALSE(room->Turbines().WaterOn());
    // The stop trigger is pulled although the turbine never started; the start trigger was not
    // pulled at all or did not stay set.
    EXPECT_TRUE(Triggered(0, BeaverPuzzleController::StopTurbineTrigger));
    EXPECT_FALSE(Triggered(0, BeaverPuzzleController::StartTurbineTrigger));
}

TEST_F(BeaverPuzzleControllerTest, TheRightBanksStartBothUpperTurbinesAndTheRewardFollowsOnce) {
    SetBanksRight();
    world->StepSeconds(1.4f);
    EXPECT_FALSE(room->Turbines().UpCompleted(Side::Left)) << "1.5 s after the last check";
    // Now 1.6 seconds after the last lever, so both upper turbines have started.
    world->StepSeconds(0.2f);
    EXPECT_TRUE(room->Turbines().UpCompleted(Side::Left));
    EXPECT_TRUE(room->Turbines().UpCompleted(Side::Right));
    EXPECT_TRUE(Triggered(4, BeaverPuzzleController::StartTurbineTrigger));
    EXPECT_TRUE(Triggered(6, BeaverPuzzleController::StartTurbineTrigger));
    // The room is saved as soon as both turbines run, before the reward is seen, so leaving during
    // the wait does not lose the solve.
    ASSERT_FALSE(rig->Records().empty());
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_EQ(rig->Played(BeaverPuzzleController::FanfareSound), 1);
    EXPECT_FALSE(item->ActiveSelf()) << "the reward shows 2.5 s later";
    EXPECT_FALSE(rig->Holds(std::string(BeaverPuzzleController::HeroKey))) << "the reward does not hold him";
    world->StepSeconds(2.6f);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_TRUE(cage->cage->IsRunning());
    // Another lever thrown back and forth restarts one side: no second reward.
    Set(7, false);
    Set(7, true);
    // Long enough for the left side to wait out its 1.5 seconds and start again. Both sides then
    // run once more, which would bring a second fanfare if the reward were not marked as taken.
    world->StepSeconds(4.0f);
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
    EXPECT_EQ(rig->Played(BeaverPuzzleController::FanfareSound), 1);
}

TEST_F(BeaverPuzzleControllerTest, ARightLeverChangedAfterTheStartStopsThatTurbine) {
    Set(2, true);
    Set(3, true);
    world->StepSeconds(1.6f);
    ASSERT_TRUE(room->Turbines().UpCompleted(Side::Right));
    // Spoils the setting of the right bank, so the failed check stops the turbine that was already
    // running, without a delay.
    Set(0, true);
    EXPECT_FALSE(room->Turbines().UpCompleted(Side::Right));
    EXPECT_TRUE(Triggered(6, BeaverPuzzleController::StopTurbineTrigger));
    // Starts the left side while the right is stopped: both have been complete at some time, but
    // not together, and that must not count.
    for (int i = 5; i < 8; ++i)
        Set(i, true);
    world->StepSeconds(3.0f);
    EXPECT_TRUE(rig->Records().empty() || rig->Records()[0].IsItDone == 0)
        << "the left side alone releases nothing";
}

TEST_F(BeaverPuzzleControllerTest, TheSplashesRideWithZadShowInTheWaterAndGoWithTheRoom) {
    // The room hung them under the hero as it started, so they move with him.
    EXPECT_EQ(rightSplash->transform.Parent(), &rig->hero->GetTransform());
    EXPECT_FLOAT_EQ(leftSplash->transform.LocalPosition().x, -0.24f);
    rig->hero->GetObject().transform.SetPosition({0.0f, 0.0f, 0.0f});
    // The few frames let the physics report that he entered the room's trigger; leaving it below
    // needs the same.
    world->StepFrames(3);
    EXPECT_TRUE(rightSplash->ActiveSelf());
    EXPECT_TRUE(leftSplash->ActiveSelf());
    rig->hero->GetObject().transform.SetPosition({0.0f, -10.0f, 0.0f});
    world->StepFrames(3);
    EXPECT_FALSE(rightSplash->ActiveSelf());
    // A reference to the object turns false when it is destroyed, which the raw pointer could not
    // tell.
    const engine::Ref<engine::Object> carried(rightSplash);
    room->GetObject().SetActive(false);
    // Time for the destruction to take effect before the reference is read.
    world->StepFrames(2);
    EXPECT_FALSE(carried) << "the hero does not carry them out of the room";
}

// Stands outside the fixture, whose SetUp starts without records. The room gets no turbines,
// levers, door or splashes, so its restoring has to get by with those references empty.
TEST(BeaverPuzzleRestoreTest, ASolvedRoomWithItsRewardThereOpensTheCageAtOnce) {
    TestWorld world(1.0f / 50.0f);
    TowerRig rig(world);
    // Must be set before the room is switched on. The numbers say solved and reward not taken.
    rig.Records() = {TowerRig::Record(43, "BeaverPuzzle", 1, 0, 0)};
    world.runtime.BeginBuild(&world.TestScene());
    CageRig cage(rig);
    engine::Object& roomObject = rig.CreateHidden("BeaverRoom");
    SavePuzzleController& save = roomObject.AddComponent<SavePuzzleController>();
    // The same number as in the record above, by which the keeper finds it.
    save.RoomIndex = 43;
    BeaverPuzzleController& room = roomObject.AddComponent<BeaverPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(cage.cage);
    engine::Object& item = rig.CreateHidden("Reward");
    room.item = engine::Ref<engine::Object>(&item);
    roomObject.SetActive(true);
    world.runtime.EndBuild();
    world.StepFrames(2);
    EXPECT_EQ(world.log.Count("Puzzle Completed"), 1);
    EXPECT_TRUE(item.ActiveSelf());
    // After two frames the cage is already down, so a restored room does not make the player wait
    // for it to move.
    EXPECT_TRUE(cage.IsDown());
}

} // namespace
