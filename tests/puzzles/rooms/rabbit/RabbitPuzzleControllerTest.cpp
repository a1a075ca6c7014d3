/*
 * Covers the rabbit room on two levels: RabbitBulbs alone, as the rule for the door and the solve,
 * and then the controller with real switches, colliders, door, camera, cage and save records.
 * Build wires a room of four switches; HeroOn, HeroAway and DropItemOn move things over them and
 * step the physics, and the switches pass this on to the controller. The first pair of bulbs moves
 * the door, the second pair solves the room. Index i means the same chamber and side in the bulbs,
 * the switches and the positions.
 */
#include "puzzles/rooms/rabbit/RabbitPuzzleController.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/Toggle.h"
#include "puzzles/rooms/rabbit/RabbitBulbs.h"
#include "puzzles/rooms/rabbit/RabbitSwitches.h"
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

using Bulb = RabbitBulbs::Bulb;
using DoorChange = RabbitBulbs::DoorChange;

TEST(RabbitBulbsTest, TheDoorIsOpenExactlyWhileBothFirstChamberBulbsBurn) {
    struct Step {
        std::string behaviour;
        Bulb bulb;
        bool lit;
        DoorChange change;
        bool open;
    };
    // The rows run in order on one RabbitBulbs, so each starts from the bulbs the rows before it
    // left. DoorRule reports a change, not a state: with both bulbs burning it answers Open once
    // and None the next time.
    const Step steps[] = {
        {"one first-chamber bulb: still shut", Bulb::FirstLeft, true, DoorChange::None, false},
        {"a second-chamber bulb does not count", Bulb::SecondLeft, true, DoorChange::None, false},
        {"both first-chamber bulbs: opens", Bulb::FirstRight, true, DoorChange::Open, true},
        {"lit again: no second opening", Bulb::FirstRight, true, DoorChange::None, true},
        {"one goes out: closes", Bulb::FirstLeft, false, DoorChange::Close, false},
        {"put out again: no second closing", Bulb::FirstLeft, false, DoorChange::None, false},
        {"an unknown bulb changes nothing", Bulb::None, true, DoorChange::None, false},
    };
    RabbitBulbs bulbs;
    for (const Step& s : steps) {
        bulbs.Set(s.bulb, s.lit);
        EXPECT_EQ(bulbs.DoorRule(), s.change) << s.behaviour;
        EXPECT_EQ(bulbs.DoorOpen(), s.open) << s.behaviour;
    }
}

// TakeSolve hands out the solve a single time. Putting a bulb out and lighting it again does not
// renew it, so a caller may ask on each stay report without repeating the reward.
TEST(RabbitBulbsTest, TheSecondChamberSolvesTheRoomOncePerVisit) {
    RabbitBulbs bulbs;
    bulbs.Set(Bulb::SecondLeft, true);
    EXPECT_FALSE(bulbs.TakeSolve()) << "one bulb is not enough";
    bulbs.Set(Bulb::SecondRight, true);
    EXPECT_TRUE(bulbs.TakeSolve());
    EXPECT_FALSE(bulbs.TakeSolve()) << "an item still lying there asks again every step";
    bulbs.Set(Bulb::SecondRight, false);
    bulbs.Set(Bulb::SecondRight, true);
    EXPECT_FALSE(bulbs.TakeSolve()) << "nor after it is lifted and put back";
}

// Two chambers of two switches each, their bulbs, the door, the door camera and the cage.
class RabbitPuzzleControllerTest : public ::testing::Test {
protected:
    static constexpr int Room = 31;
    // These index bulbs, switches and SwitchX, and have to keep the order of the slots array in
    // Build.
    static constexpr int FirstLeft = 0, FirstRight = 1, SecondLeft = 2, SecondRight = 3;

    void Build(std::vector<TowerQuestSaveData> records = {}) {
        OpenCagedRoom(world, rig, cage, std::move(records));
        // The room is built hidden and switched on near the end of Build, so its references and
        // the save record are in place when it starts; whether the reward shows is decided at that
        // point.
        engine::Object& roomObject = rig->CreateHidden("RabbitRoom");
        save = &TowerRig::AddSaveKeeper(roomObject, Room, "RabbitPuzzle");
        room = &roomObject.AddComponent<RabbitPuzzleController>();
        room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
        room->cagePuzzle = engine::Ref<CageItemPuzzles>(cage->cage);
        engine::Object& doorObject = rig->CreateObject("Door");
        doorObject.transform.SetPosition({0.0f, 4.0f, 0.0f});
        door = &doorObject.AddComponent<Door>();
        door->DoorOpened.AddListener([this] { ++opened; });
        door->DoorClosed.AddListener([this] { ++closed; });
        room->door = engine::Ref<Door>(door);
        camera = &rig->CreateObject("DoorCamera").AddComponent<engine::VirtualCamera>();
        camera->SetEnabled(false);
        room->virtualCam = engine::Ref<engine::VirtualCamera>(camera);
        // Pointers to the controller's four bulb fields, so that one loop can fill them in index
        // order.
        engine::Ref<engine::Animator>* slots[4] = {&room->leftBulb, &room->rightBulb,
                                                   &room->leftBulbSecondRoom, &room->rightBulbSecondRoom};
        for (int i = 0; i < 4; ++i) {
            bulbs[static_cast<std::size_t>(i)] =
                &rig->CreateObject("Bulb" + std::to_string(i)).AddComponent<engine::Animator>();
            *slots[i] = engine::Ref<engine::Animator>(bulbs[static_cast<std::size_t>(i)]);
            engine::Object& plate = rig->CreateObject("Switch" + std::to_string(i));
            plate.transform.SetPosition({SwitchX(i), 0.0f, 0.0f});
            plate.AddComponent<engine::SpriteRenderer>();
            // DropItemOn gives its items a collider but no rigidbody, so in that pair the body
            // belongs to the switch.
            plate.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
            engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
            // Switches stand 4 units apart and each area is 0.8 wide, so a 0.3 wide hero or item
            // cannot touch two at once.
            area.size = {0.8f, 0.8f};
            area.isTrigger = true;
            RabbitSwitches& button = plate.AddComponent<RabbitSwitches>();
            button.controller = engine::Ref<RabbitPuzzleController>(room);
            button.bulbToActivate = engine::Ref<engine::Animator>(bulbs[static_cast<std::size_t>(i)]);
            switches[static_cast<std::size_t>(i)] = &button;
        }
        item = &rig->CreateObject("Reward");
        coin = &rig->CreateHidden("Coin");
        room->item = engine::Ref<engine::Object>(item);
        room->coin = engine::Ref<engine::Object>(coin);
        engine::Object& zad = rig->hero->GetObject();
        // Ten units below the switches, so that no bulb is lit by the hero at the start.
        zad.transform.SetPosition({0.0f, -10.0f, 0.0f});
        zad.AddComponent<engine::BoxCollider2D>().size = {0.3f, 0.3f};
        roomObject.SetActive(true);
        world->runtime.EndBuild();
        world->StepFrames(2);
    }

    // Gives -6, -2, 2 and 6 for switches 0 to 3.
    static float SwitchX(int i) { return -6.0f + 4.0f * static_cast<float>(i); }

    void HeroOn(int i) {
        rig->hero->GetObject().transform.SetPosition({SwitchX(i), 0.0f, 0.0f});
        // The contact is reported while the world steps, so the bulbs can be checked only after
        // some frames.
        world->StepFrames(3);
    }
    void HeroAway() {
        rig->hero->GetObject().transform.SetPosition({0.0f, -10.0f, 0.0f});
        world->StepFrames(3);
    }
    engine::Object& DropItemOn(int i) {
        engine::Object& dropped = world->CreateObject("Dropped" + std::to_string(i));
        // The layer tells a dropped item from the hero: an item can start the door view and the
        // completion test, the hero alone does neither.
        dropped.layer = RabbitSwitches::DroppedItemsLayer;
        dropped.transform.SetPosition({SwitchX(i), 0.1f, 0.0f});
        dropped.AddComponent<engine::BoxCollider2D>().size = {0.3f, 0.3f};
        world->StepFrames(3);
        return dropped;
    }

    // Members are destroyed in reverse order, so the cage and the rig go before the world they
    // were set up in. The raw pointers below own nothing.
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    std::unique_ptr<CageRig> cage;
    SavePuzzleController* save = nullptr;
    RabbitPuzzleController* room = nullptr;
    Door* door = nullptr;
    engine::VirtualCamera* camera = nullptr;
    std::array<engine::Animator*, 4> bulbs{};
    std::array<RabbitSwitches*, 4> switches{};
    engine::Object* item = nullptr;
    engine::Object* coin = nullptr;
    int opened = 0;
    int closed = 0;
};

TEST_F(RabbitPuzzleControllerTest, HeroOnOneSwitchAndAnItemOnTheOtherOpenTheDoorUntilHeStepsOff) {
    Build();
    HeroOn(FirstLeft);
    EXPECT_TRUE(switches[FirstLeft]->isActive);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(room->Highlighting()) << "the hero alone brings no camera";
    DropItemOn(FirstRight);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(room->Bulbs().DoorOpen());
    world->StepSeconds(1.0f);
    EXPECT_EQ(opened, 1) << "the item's stay reports do not open it again";
    // The closing is measured as a difference, so closings reported earlier, such as during
    // set-up, do not matter.
    const int closedBefore = closed;
    HeroAway();
    EXPECT_EQ(closed, closedBefore + 1);
    EXPECT_FALSE(switches[FirstLeft]->isActive);
    // The item still holds its own switch down; losing one of the two bulbs was enough to close
    // the door.
    EXPECT_TRUE(switches[FirstRight]->isActive);
}

TEST_F(RabbitPuzzleControllerTest, OnlyTheFirstItemOnASwitchShowsTheDoorAndHoldsTheHero) {
    Build();
    engine::Object& first = DropItemOn(FirstLeft);
    EXPECT_TRUE(room->Highlighting());
    EXPECT_TRUE(camera->Enabled());
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, 4.0f) << "looking at the door";
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.0f);
    EXPECT_TRUE(rig->Holds(std::string(RabbitPuzzleController::HeroKey)));
    // The view is still running a few frames after the drop and must be over by 2.1 s, camera off
    // and hero released together.
    world->StepSeconds(2.1f);
    EXPECT_FALSE(camera->Enabled());
    EXPECT_FALSE(rig->Holds(std::string(RabbitPuzzleController::HeroKey)));
    // Taking the item away empties the switch, so the next drop is a new arrival and not a
    // continued stay.
    first.SetActive(false);
    world->StepFrames(3);
    DropItemOn(FirstLeft);
    EXPECT_FALSE(room->Highlighting()) << "this switch has shown the door already";
}

TEST_F(RabbitPuzzleControllerTest, ItemsOnBothSecondChamberSwitchesSolveTheRoomOnce) {
    Build();
    DropItemOn(SecondLeft);
    // Accepts both no record yet and a record not marked done.
    EXPECT_TRUE(rig->Records().empty() || rig->Records()[0].IsItDone == 0);
    DropItemOn(SecondRight);
    ASSERT_FALSE(rig->Records().empty());
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_TRUE(cage->cage->IsRunning());
    world->StepSeconds(3.0f); // a hundred and fifty stay reports from each item
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
    EXPECT_EQ(rig->Played(std::string(CageItemPuzzles::ChainSound)), 1)
        << "one cage sequence, not one per report";
    EXPECT_EQ(opened, 0) << "the second chamber never moves the door";
    // The reward taken while the items still lie there: no coin springs up after it.
    save->saveItemColected();
    // From here on a repeated solve would show the coin, because the reward counts as taken; the
    // next test shows that case on purpose.
    item->SetActive(false);
    world->StepSeconds(0.5f);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_FALSE(item->ActiveSelf());
}

TEST_F(RabbitPuzzleControllerTest, ASolveAfterTheRewardWasTakenShowsTheCoin) {
    // The record is already done and its reward taken. A solve is still granted, since the
    // once-only limit belongs to the visit and not to the save.
    Build({TowerRig::Record(Room, "RabbitPuzzle", 1, 0, 1)});
    EXPECT_FALSE(item->ActiveSelf()) << "a reward taken is not shown at the start";
    DropItemOn(SecondLeft);
    DropItemOn(SecondRight);
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_FALSE(item->ActiveSelf());
}

TEST_F(RabbitPuzzleControllerTest, TheHeroAloneLightsABulbAndAnItemOnTheOtherSwitchSolves) {
    Build();
    // The hero has to come first: his step lights the bulb without testing for completion, and the
    // item that follows finds both bulbs lit.
    HeroOn(SecondRight);
    EXPECT_TRUE(room->Bulbs().Lit(Bulb::SecondRight));
    EXPECT_FALSE(room->Bulbs().Solved());
    DropItemOn(SecondLeft);
    EXPECT_TRUE(room->Bulbs().Solved()) << "the item's report runs the completion test";
}

TEST_F(RabbitPuzzleControllerTest, ALeverBulbBurnsOneSecondAndEndsWithTheToggleInverted) {
    Build();
    Toggle& lever = rig->CreateObject("Lever").AddComponent<Toggle>();
    lever.currentState = Enums::OnOffStates::Off;
    room->ActivateLeftFirstBulbFixedTime(&lever);
    EXPECT_EQ(lever.currentState, Enums::OnOffStates::On);
    world->StepSeconds(0.5f);
    // The lever goes Off, On at the first call, Off at this one, and On again when the second
    // call's time runs out at 1.5 s. The last check is at 1.6 s.
    room->ActivateLeftFirstBulbFixedTime(&lever); // again within the second: the first is cut short
    EXPECT_EQ(lever.currentState, Enums::OnOffStates::Off);
    world->StepSeconds(1.1f);
    EXPECT_EQ(lever.currentState, Enums::OnOffStates::On) << "inverted from where it stood before";
    EXPECT_FALSE(room->Bulbs().Lit(Bulb::FirstLeft)) << "a lever bulb sets no flag";
    EXPECT_EQ(opened, 0);
}

TEST_F(RabbitPuzzleControllerTest, LeavingTheRoomDuringTheDoorViewGivesTheHeroBack) {
    Build();
    DropItemOn(FirstLeft);
    ASSERT_TRUE(rig->Holds(std::string(RabbitPuzzleController::HeroKey)));
    // No frame is stepped before the check, so the hold must be released during the deactivation
    // itself.
    room->GetObject().SetActive(false);
    EXPECT_FALSE(rig->Holds(std::string(RabbitPuzzleController::HeroKey)));
}

} // namespace
