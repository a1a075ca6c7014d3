#include "world/houses/InternalRoomsController.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/util/CollisionListener.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include "world/houses/LibraryController.h"
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr float Frame = 1.0f / 20.0f;

// Far from everything, so only the contacts a case sends reach it.
CollisionListener& MakeDoorway(TestWorld& world, const std::string& name) {
    static float y = 100.0f;
    engine::Object& door = world.CreateObject(name);
    door.transform.SetPosition({0.0f, y += 10.0f, 0.0f});
    door.AddComponent<engine::BoxCollider2D>();
    return door.AddComponent<CollisionListener>();
}

engine::Object& MakeSpot(TestWorld& world, const std::string& name, float x) {
    engine::Object& spot = world.CreateObject(name);
    spot.transform.SetPosition({x, 1.0f, 0.0f});
    return spot;
}

class InternalRoomsControllerTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HeroRig rig{world};
    InternalRoomsController* house = nullptr;

    void SetUp() override {
        engine::Object& object = world.CreateObject("House");
        object.SetActive(false);
        house = &object.AddComponent<InternalRoomsController>();
        house->gameData = rig.gameData;
        house->goLeft_Center_Listener = &MakeDoorway(world, "ToLeft");
        house->goCenter_Left_Listener = &MakeDoorway(world, "FromLeft");
        house->goRigth_Center_Listener = &MakeDoorway(world, "ToRigth");
        house->goCenter_Rigth_Listener = &MakeDoorway(world, "FromRigth");
        house->goTop_Center_Listener = &MakeDoorway(world, "ToTop");
        house->goCenter_Top_Listener = &MakeDoorway(world, "FromTop");
        house->leftPosition = &MakeSpot(world, "Left", -10.0f);
        house->centerLeftPosition = &MakeSpot(world, "CenterLeft", -1.0f);
        house->rigthPosition = &MakeSpot(world, "Rigth", 10.0f);
        house->centerRigthPosition = &MakeSpot(world, "CenterRigth", 1.0f);
        house->TopPosition = &MakeSpot(world, "Top", 20.0f);
        house->centerTopPosition = &MakeSpot(world, "CenterTop", 2.0f);
        for (engine::Ref<engine::Object>* camera :
             {&house->LeftCamera, &house->RigthCamera, &house->TopCamera}) {
            *camera = &world.CreateObject("Camera");
            (*camera)->SetActive(false);
        }
        object.SetActive(true);
        world.StepFrames(1);
    }
    void TearDown() override { SaveData::current(nullptr); }

    float HeroX() const { return rig.object->transform.Position().x; }
    void Enter(const engine::Ref<CollisionListener>& doorway, engine::Collider2D& who) {
        doorway->TriggerEnter.Invoke(who);
    }
};

TEST_F(InternalRoomsControllerTest, EachDoorwayMovesTheHeroAndSwitchesItsRoomCamera) {
    struct Case {
        engine::Ref<CollisionListener> InternalRoomsController::*doorway;
        float x;
        engine::Ref<engine::Object> InternalRoomsController::*camera;
        bool cameraOn;
    };
    const Case cases[] = {
        {&InternalRoomsController::goRigth_Center_Listener, 10.0f, &InternalRoomsController::RigthCamera,
         true},
        {&InternalRoomsController::goCenter_Rigth_Listener, 1.0f, &InternalRoomsController::RigthCamera,
         false},
        {&InternalRoomsController::goTop_Center_Listener, 20.0f, &InternalRoomsController::TopCamera, true},
        {&InternalRoomsController::goCenter_Top_Listener, 2.0f, &InternalRoomsController::TopCamera, false},
        {&InternalRoomsController::goLeft_Center_Listener, -10.0f, &InternalRoomsController::LeftCamera,
         true},
        {&InternalRoomsController::goCenter_Left_Listener, -1.0f, &InternalRoomsController::LeftCamera,
         false},
    };
    for (const Case& c : cases) {
        Enter(house->*c.doorway, *rig.collider);
        EXPECT_FLOAT_EQ(HeroX(), c.x);
        EXPECT_EQ((house->*c.camera)->ActiveSelf(), c.cameraOn) << "to x " << c.x;
        world.StepSeconds(1.3f);
    }
}

TEST_F(InternalRoomsControllerTest, AnotherObjectInADoorwayChangesNothing) {
    engine::Object& cat = world.CreateObject("Cat");
    cat.tag = "Player"; // the house asks for the hero's controller, not the tag
    engine::CircleCollider2D& body = cat.AddComponent<engine::CircleCollider2D>();
    Enter(house->goRigth_Center_Listener, body);
    EXPECT_FLOAT_EQ(HeroX(), 0.0f);
    EXPECT_FALSE(house->RigthCamera->ActiveSelf());
    EXPECT_TRUE(rig.hero->allowOpenUI());
}

TEST_F(InternalRoomsControllerTest, TheHeroIsHeldFromEachMoveUntilTheFirstReleaseAfterIt) {
    Enter(house->goRigth_Center_Listener, *rig.collider);
    EXPECT_TRUE(rig.hero->IsHeld(InternalRoomsController::HeroKey));
    world.StepSeconds(0.6f);
    Enter(house->goCenter_Rigth_Listener, *rig.collider);
    world.StepSeconds(0.7f);
    EXPECT_FALSE(rig.hero->IsHeld(InternalRoomsController::HeroKey)) << "the first removal frees him";
    world.StepSeconds(1.0f);
    EXPECT_FALSE(rig.hero->IsHeld(InternalRoomsController::HeroKey));
}

TEST_F(InternalRoomsControllerTest, GoToBedsFromAnotherRoomOpensTheBedroomAndKeepsTheTopCamera) {
    Enter(house->goTop_Center_Listener, *rig.collider);
    Enter(house->goRigth_Center_Listener, *rig.collider);
    house->GoToBeds();
    EXPECT_FLOAT_EQ(HeroX(), -10.0f);
    EXPECT_TRUE(house->LeftCamera->ActiveSelf());
    EXPECT_FALSE(house->RigthCamera->ActiveSelf());
    EXPECT_TRUE(house->TopCamera->ActiveSelf());
}

TEST_F(InternalRoomsControllerTest, LeavingTheHouseMidHoldReleasesTheHero) {
    house->GoToBeds();
    house->GetObject().SetActive(false);
    EXPECT_FALSE(rig.hero->IsHeld(InternalRoomsController::HeroKey));
    house->GetObject().SetActive(true);
    house->GoToBeds();
    engine::Destroy(house->GetObject());
    world.StepFrames(1);
    EXPECT_TRUE(rig.hero->allowOpenUI());
}

TEST_F(InternalRoomsControllerTest, TheLibraryStairsAnswerAnyColliderTaggedPlayer) {
    engine::Object& object = world.CreateObject("Library");
    object.SetActive(false);
    LibraryController& library = object.AddComponent<LibraryController>();
    library.gameData = rig.gameData;
    library.goUpListener = &MakeDoorway(world, "Up");
    library.goDownListener = &MakeDoorway(world, "Down");
    library.UpLibraryPosition = &MakeSpot(world, "UpSpot", 30.0f);
    library.DownLibraryPosition = &MakeSpot(world, "DownSpot", 3.0f);
    library.UpCamera = &world.CreateObject("UpCamera");
    library.UpCamera->SetActive(false);
    object.SetActive(true);
    world.StepFrames(1);

    engine::Object& ghost = world.CreateObject("Ghost");
    engine::CircleCollider2D& body = ghost.AddComponent<engine::CircleCollider2D>();
    library.goUpListener->TriggerEnter.Invoke(body);
    EXPECT_FLOAT_EQ(HeroX(), 0.0f) << "untagged colliders are ignored";

    ghost.tag = "Player";
    library.goUpListener->TriggerEnter.Invoke(body);
    EXPECT_FLOAT_EQ(HeroX(), 30.0f);
    EXPECT_TRUE(library.UpCamera->ActiveSelf());
    EXPECT_TRUE(rig.hero->IsHeld(LibraryController::HeroKey));
    world.StepSeconds(1.1f);
    EXPECT_FALSE(rig.hero->IsHeld(LibraryController::HeroKey));

    library.goDownListener->TriggerEnter.Invoke(*rig.collider);
    EXPECT_FLOAT_EQ(HeroX(), 3.0f);
    EXPECT_FALSE(library.UpCamera->ActiveSelf());
    engine::Destroy(object);
    world.StepFrames(1);
    EXPECT_FALSE(rig.hero->IsHeld(LibraryController::HeroKey));
}

} // namespace
