/*
 * Runs the tower hub's blocker pieces together in a live world: the overwriter that swaps the
 * stairs, the cutscene that walks the hero to the door, and the door itself. They share the hub's
 * current floor, the tower table and the door records in the save. A test sets the floor and
 * raises the tower hub's events by hand, then looks at which objects are active, at the hero and
 * at the saved record.
 */
#include "engine/physics/Rigidbody2D.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tests/tower/TowerRig.h"
#include "tower/blockers/BlockerHUBOverWritter.h"
#include "tower/blockers/HubToBlockerRoomCutscene.h"
#include "tower/blocks/Door.h"
#include "tower/floors/TowerData.h"
#include "tower/hub/TowerHubController.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The hub's blocker pieces over a tower with a blocker room after floor 14 and before floor 20: the
// ways swapped per floor, the blocker door, and the walk to it along a short path.
class BlockerHubTest : public ::testing::Test {
protected:
    TestWorld world;
    TowerHubController* towerHub = nullptr;
    BlockerHUBOverWritter* overwriter = nullptr;
    HubToBlockerRoomCutscene* walk = nullptr;
    Door* door = nullptr;
    engine::Object* leaf = nullptr;
    engine::Object* stairsUp = nullptr;
    engine::Object* blockerUp = nullptr;
    engine::Object* heartOpener = nullptr;
    engine::Object* stairsDown = nullptr;
    engine::Object* downTrigger = nullptr;
    engine::Object* blockerDown = nullptr;
    engine::Object* camera = nullptr;
    // Declared after the pointers on purpose. Members are initialised in order and this
    // initialiser runs the lambda, which fills them; were the rig declared earlier, their own
    // nullptr initialisers would run afterwards and wipe what the lambda stored.
    TowerRig rig{world, [this](TowerRig& r) {
                     engine::Object& hubObject = r.CreateObject("TowerHub");
                     hubObject.SetActive(false); // only its events and its tower are used
                     towerHub = &hubObject.AddComponent<TowerHubController>();
                     auto tower = std::make_shared<TowerData>();
                     for (TowerData::RoomData& floor : tower->Rooms) {
                         // Both flags are written on each floor, so the table has one way into a
                         // blocker room, at 14, and one way out, at 20, whatever the defaults are.
                         floor.haveNextBlockerRoom = floor.SaveIndex == 14;
                         floor.havePrevBlockerRoom = floor.SaveIndex == 20;
                     }
                     towerHub->TowerStrcuture = tower;
                     stairsUp = &r.CreateObject("StairsUp");
                     blockerUp = &r.CreateObject("BlockerStairsUp");
                     heartOpener = &r.CreateObject("HeartDoorTrigger");
                     stairsDown = &r.CreateObject("StairsDown");
                     downTrigger = &stairsDown->CreateChild("GoDownTrigger");
                     blockerDown = &r.CreateObject("BlockerStairsDown");
                     engine::Object& doorRoot = r.CreateObject("BlockerDoor");
                     // The leaf is the part the door shows and hides, so the tests read the door's
                     // state from whether the leaf is active: inactive means open.
                     leaf = &doorRoot.CreateChild("Leaf");
                     door = &doorRoot.AddComponent<Door>();
                     door->doorObject = engine::Ref<engine::Object>(leaf);

                     engine::Object& heroObject = r.hero->GetObject();
                     engine::Rigidbody2D& body = heroObject.AddComponent<engine::Rigidbody2D>();
                     // Kinematic, so that gravity does not pull the hero off the path while the
                     // walk moves him.
                     body.SetBodyType(engine::RigidbodyType2D::Kinematic);
                     Movement& mover = heroObject.AddComponent<Movement>();
                     mover.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
                     mover.velocity = 4.0f;
                     r.hero->movement = engine::Ref<Movement>(&mover);
                     engine::Object& route = r.CreateObject("Route");
                     WayPoint& path = route.AddComponent<WayPoint>();
                     // Two points, 1 unit apart, keep the path short enough at speed 4 for the
                     // walk to end within the 2.6 seconds the longest test steps through.
                     for (float x : {1.0f, 2.0f}) {
                         engine::Object& point = r.CreateObject("Point");
                         point.transform.SetPosition({x, 0.0f, 0.0f});
                         path.waypoints.emplace_back(&point);
                     }
                     // Starts hidden, so finding it active later shows that the walk turned it on.
                     camera = &r.CreateHidden("FocusCamera");

                     // The walk is built before the overwriter because the overwriter takes a
                     // reference to it. The two share the same tower hub and the same door, so an
                     // event raised on that hub reaches both and they act on one leaf.
                     walk = &r.CreateObject("Walk").AddComponent<HubToBlockerRoomCutscene>();
                     walk->towerController = engine::Ref<TowerHubController>(towerHub);
                     walk->zadPath = engine::Ref<WayPoint>(&path);
                     walk->doorData = engine::Ref<Door>(door);
                     walk->focusCamera = engine::Ref<engine::Object>(camera);
                     overwriter = &r.CreateObject("Overwriter").AddComponent<BlockerHUBOverWritter>();
                     overwriter->towerController = engine::Ref<TowerHubController>(towerHub);
                     overwriter->hubToBlockerController = engine::Ref<HubToBlockerRoomCutscene>(walk);
                     overwriter->nextBlockerDoor = engine::Ref<Door>(door);
                     overwriter->defaultUpGateObjects = {engine::Ref<engine::Object>(stairsUp)};
                     overwriter->BlockerUpGateObjects = {engine::Ref<engine::Object>(blockerUp)};
                     overwriter->defaultDownGateObjects = {engine::Ref<engine::Object>(stairsDown)};
                     overwriter->BlockerDownGateObjects = {engine::Ref<engine::Object>(blockerDown)};
                     overwriter->defaultDownListener = engine::Ref<engine::Object>(downTrigger);
                     overwriter->heartDoorOpenerCol = engine::Ref<engine::Object>(heartOpener);
                 }};

    // The rig leaves the start calls of these objects to the next step, so without this frame a
    // test would begin before the first door check has made its record.
    void SetUp() override { world.StepFrames(1); } // the components start on floor 14

    // A floor change as the hub makes it: the set-up's notice and the one at the end of the change.
    void ArriveOn(int floor) {
        // The floor is set before the notices go out, because the listeners take the current floor
        // from the hub. Two notices mean two checks per arrival, so what they do must bear
        // repeating: a second check must not add a second record.
        rig.hub->RoomSaveIndex = floor;
        towerHub->OnChangedHUBIndex.Invoke();
        towerHub->OnChangedHUBIndex.Invoke();
    }
    const std::vector<BlockerHubDoorsSaveData>& Doors() const {
        return SaveData::current().blockerHubDoorsSaveData;
    }
};

} // namespace

// Nothing is invoked here: the state comes from the start calls alone. The save began blank, so
// the first check creates the record for 14 with its flag at 0 and goes no further than that.
TEST_F(BlockerHubTest, AFirstArrivalRecordsTheDoorShutAndSwapsTheWayUp) {
    ASSERT_EQ(Doors().size(), 1u);
    EXPECT_EQ(Doors()[0].roomIndex, 14);
    EXPECT_EQ(Doors()[0].doorAlreadyOpen, 0);
    EXPECT_TRUE(blockerUp->ActiveSelf());
    EXPECT_FALSE(stairsUp->ActiveSelf());
    EXPECT_FALSE(heartOpener->ActiveSelf());
    EXPECT_FALSE(downTrigger->ActiveSelf()); // the first floor has no way down
    EXPECT_FALSE(walk->isCutsceneSuscribed); // armed only from the next check
}

// The floors run in sequence in one world, so each row also has to undo the row before. Floor 14
// swaps only the way up, 20 only the way down, and 15 neither; returning to 14 shows that the swap
// works again after being reversed.
TEST_F(BlockerHubTest, TheWaysFollowEveryFloor) {
    const struct {
        int floor;
        bool blockerUp, stairsUp, blockerDown, stairsDown;
    } cases[] = {
        {14, true, false, false, true},
        {15, false, true, false, true},
        {20, false, true, true, false},
        {14, true, false, false, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.floor);
        ArriveOn(test.floor);
        EXPECT_EQ(blockerUp->ActiveSelf(), test.blockerUp);
        EXPECT_EQ(stairsUp->ActiveSelf(), test.stairsUp);
        EXPECT_EQ(blockerDown->ActiveSelf(), test.blockerDown);
        EXPECT_EQ(stairsDown->ActiveSelf(), test.stairsDown);
    }
    EXPECT_EQ(Doors().size(), 1u); // only the floor with a blocker room after it has a door record
}

TEST_F(BlockerHubTest, TheBurstStartsTheWalkAndTheDoorOpensHalfASecondLaterForGood) {
    // The record already exists from the start, so this arrival finds it shut and arms the walk.
    // Without it the burst would have no listener to start the cutscene.
    ArriveOn(14);
    ASSERT_TRUE(walk->isCutsceneSuscribed);
    towerHub->StatueExploded.Invoke();
    EXPECT_TRUE(walk->isOnRoutine);
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_FALSE(rig.hero->Enabled()); // the path walks him
    // Samples at 0.3 and 0.6 seconds bracket the half-second delay: the record is still 0 at the
    // first and 1 at the second, while the walk may still be going on.
    world.StepSeconds(0.3f);
    EXPECT_EQ(Doors()[0].doorAlreadyOpen, 0);
    world.StepSeconds(0.3f);
    EXPECT_EQ(Doors()[0].doorAlreadyOpen, 1);
    world.StepSeconds(2.0f); // the path's end
    // The end of the path must give back what the start took: the hero's control returns and the
    // focus camera goes off, while the door stays open.
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(leaf->ActiveSelf());

    // The next visit finds the door open at once, and nothing armed.
    door->CloseImmediately();
    ArriveOn(14);
    EXPECT_FALSE(leaf->ActiveSelf());
    EXPECT_FALSE(walk->isCutsceneSuscribed);
}

// The walk is armed on 14 first, so the test shows that arriving on 15 removes the subscription.
// If it stayed, the burst on 15 would walk the hero and open the door of 14.
TEST_F(BlockerHubTest, AnotherFloorsBurstDoesNotStartTheWalk) {
    ArriveOn(14);
    ASSERT_TRUE(walk->isCutsceneSuscribed);
    ArriveOn(15);
    EXPECT_FALSE(walk->isCutsceneSuscribed);
    towerHub->StatueExploded.Invoke();
    EXPECT_FALSE(walk->isOnRoutine);
    // Waits twice the door's delay, so an opening that was merely late would be caught too.
    world.StepSeconds(1.0f);
    EXPECT_EQ(Doors()[0].doorAlreadyOpen, 0);
    EXPECT_TRUE(rig.hero->Enabled());
}

TEST_F(BlockerHubTest, GoingDownFromTheFloorAfterTheRoomLeadsToTheFloorItFollows) {
    const struct {
        int floor;
        int below;
    } cases[] = {{20, 14}, {16, 15}, {14, 14}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.floor);
        // Only the floor number is set, with no notice raised: the way down works from the hub's
        // current floor and writes its answer back to the same field. From 20 that gives 14, from
        // 16 it gives 15, and 14 stays.
        rig.hub->RoomSaveIndex = test.floor;
        overwriter->GoToDownFloor();
        EXPECT_EQ(rig.hub->RoomSaveIndex, test.below);
    }
}
