/*
 * Covers the registry through which objects find the hero, the room and the controllers, and the
 * Room that enters itself there and aims its camera at the hero. Setting a slot calls its
 * listeners, and a listener added for a hero already present is called at once, so either side may
 * arrive first. Slots of destroyed objects read as none, and a room's listener goes with the room.
 * Each test has its own world and registry.
 */
#include "foundation/core/GameData.h"
#include "engine/camera/VirtualCamera.h"
#include "foundation/core/Room.h"
#include "foundation/core/RoomData.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class GameDataTest : public ::testing::Test {
protected:
    // Builds a room that uses the fixture's registry. By default it has no camera and does not
    // follow the hero; the camera is borrowed, so a test may destroy it while the room lives on.
    Room& BuildRoom(std::shared_ptr<RoomData> roomData, engine::VirtualCamera* camera = nullptr,
                    bool usePlayerAsTarget = false) {
        // The build bracket holds back the room's start until its fields are set. Started as soon
        // as it was added, the room would find no registry and could not enter itself.
        world.runtime.BeginBuild(&world.TestScene());
        Room& room = world.CreateObject("Room").AddComponent<Room>();
        room.gameData = data;
        room.roomData = std::move(roomData);
        room.roomCamera = camera;
        room.usePlayerAsTarget = usePlayerAsTarget;
        world.runtime.EndBuild();
        return room;
    }

    TestWorld world;
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
};

} // namespace

// The first listener waits for the hero and is called by the set. The second is added afterwards
// and called during the adding, which must not call the first again: both counts end at 1.
TEST_F(GameDataTest, ListenerAddedBeforeTheSetIsCalledOnceThenAndLaterOnesAtOnce) {
    int early = 0, late = 0;
    engine::Subscription a = data->AddPlayerListener([&] { ++early; });
    EXPECT_EQ(early, 0);
    PlayerController& hero = world.Spawn<PlayerController>();
    data->SetPlayer(hero);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(data->Player(), &hero);

    engine::Subscription b = data->AddPlayerListener([&] { ++late; });
    EXPECT_EQ(late, 1);
    EXPECT_EQ(early, 1);
}

TEST_F(GameDataTest, SameListenerAddedTwiceIsCalledTwiceAndRemovedOnesAreNot) {
    int calls = 0;
    auto listener = [&] { ++calls; };
    engine::Subscription a = data->AddRoomListener(listener);
    engine::Subscription b = data->AddRoomListener(listener);
    engine::Subscription c = data->AddRoomListener(listener);
    // Removal goes by subscription. The three share one function, so the function could not say
    // which to drop; two remain and the count is 2.
    data->RemoveRoomListener(c);
    data->SetRoom(nullptr); // storing none raises too
    EXPECT_EQ(calls, 2);
}

// The single call comes from the set before the reset. Afterwards the slots are set again and the
// count stays at 1, so no listener survived, and the reset itself called none of them.
TEST_F(GameDataTest, ResetDropsEveryListenerAndEmptiesEverySlot) {
    int calls = 0;
    PlayerController& hero = world.Spawn<PlayerController>();
    engine::Subscription p = data->AddPlayerListener([&] { ++calls; });
    engine::Subscription t = data->AddTimeControllerListener([&] { ++calls; });
    engine::Subscription m = data->AddMusicControllerListener([&] { ++calls; });
    engine::Subscription i = data->AddInputControllerListener([&] { ++calls; });
    data->SetPlayer(hero);
    ASSERT_EQ(calls, 1);

    data->resetData();
    EXPECT_EQ(data->Player(), nullptr);
    data->SetPlayer(hero);
    data->SetTimeController(nullptr);
    data->SetMusicController(nullptr);
    data->SetInputController(nullptr);
    EXPECT_EQ(calls, 1);
}

// A destroyed hero leaves his slot reading as none. A listener added then must wait like one added
// before any hero, instead of being called for an object that is gone.
TEST_F(GameDataTest, SlotsOfDestroyedObjectsReadAsNoneAndDoNotCallBack) {
    PlayerController& hero = world.Spawn<PlayerController>();
    data->SetPlayer(hero);
    world.runtime.Destroy(hero.GetObject());
    world.StepFrames(1);
    EXPECT_EQ(data->Player(), nullptr);
    int calls = 0;
    engine::Subscription s = data->AddPlayerListener([&] { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST_F(GameDataTest, RoomRegistersInTheRegistryAndItsAsset) {
    auto roomData = std::make_shared<RoomData>();
    int roomAssigned = 0;
    // Subscribed before the room is built, because the room registers during the build and a later
    // listener would miss it.
    engine::Subscription s = data->RoomAssigned.Subscribe([&] { ++roomAssigned; });
    Room& room = BuildRoom(roomData);
    EXPECT_EQ(data->CurrentRoom(), &room);
    EXPECT_EQ(roomData->RoomInstance(), &room);
    EXPECT_EQ(roomAssigned, 1);
    // The room listens for the hero even without a camera to aim.
    EXPECT_EQ(data->PlayerAssigned.ListenerCount(), 1);

    // The room's hero callback goes with the room.
    world.runtime.Destroy(room.GetObject());
    world.StepFrames(1);
    EXPECT_EQ(data->PlayerAssigned.ListenerCount(), 0);
    // Sets a hero after the room is gone: with the listener count at 0, this cannot call into the
    // destroyed room.
    data->SetPlayer(world.Spawn<PlayerController>());
    EXPECT_EQ(roomData->RoomInstance(), nullptr);
}

// Built by hand because BuildRoom always supplies the registry. The missing one must be reported
// as an error without stopping the build.
TEST_F(GameDataTest, RoomWithoutRegistryLogsAndStaysUsable) {
    world.runtime.BeginBuild(&world.TestScene());
    world.CreateObject("Room").AddComponent<Room>();
    world.runtime.EndBuild();
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "Room has no GameData"));
}

// Runs both orders of arrival and expects the same end: the camera follows the hero's centre
// child, not his root object, with a vertical damping of 3.
TEST_F(GameDataTest, RoomCameraFollowsTheHeroCentreWhetherHeCameFirstOrLater) {
    for (bool heroFirst : {true, false}) {
        SCOPED_TRACE(heroFirst);
        // The registry lives through both passes. The reset drops the first pass's hero and its
        // room's listener, so that room cannot react to the second hero.
        data->resetData();
        engine::VirtualCamera& camera = world.CreateObject("VCam").AddComponent<engine::VirtualCamera>();
        engine::Object& heroObject = world.CreateObject("Hero");
        engine::Object& centre = heroObject.CreateChild("Center");
        PlayerController* hero = nullptr;
        auto makeHero = [&] {
            hero = &heroObject.AddComponent<PlayerController>();
            // The centre must be set before SetPlayer, which calls the waiting room at once; the
            // room needs it to aim the camera.
            hero->center = &centre.transform;
            data->SetPlayer(*hero);
        };
        if (heroFirst) makeHero();
        BuildRoom(std::make_shared<RoomData>(), &camera, true);
        if (!heroFirst) makeHero();
        EXPECT_EQ(camera.follow.Get(), &centre);
        EXPECT_FLOAT_EQ(camera.damping.y, 3.0f);
        world.runtime.Destroy(heroObject);
        world.StepFrames(1);
    }
}

// Two rooms wait for the hero: one has a camera but the switch off, the other has the switch on
// but its camera destroyed. His arrival must leave the first camera on its old target with damping
// 1, not the 3 of a following camera.
TEST_F(GameDataTest, RoomLeavesItsCameraAloneWithoutTheSwitchOrACamera) {
    engine::VirtualCamera& camera = world.CreateObject("VCam").AddComponent<engine::VirtualCamera>();
    engine::Object& elsewhere = world.CreateObject("Elsewhere");
    camera.SetFollow(&elsewhere);
    BuildRoom(std::make_shared<RoomData>(), &camera, false);
    engine::VirtualCamera& gone = world.CreateObject("Gone").AddComponent<engine::VirtualCamera>();
    BuildRoom(std::make_shared<RoomData>(), &gone, true);
    // Destroyed after its room was built but before the hero arrives, so that room's callback runs
    // with a camera that no longer exists.
    world.runtime.Destroy(gone.GetObject());
    world.StepFrames(1);

    data->SetPlayer(world.Spawn<PlayerController>());
    EXPECT_EQ(camera.follow.Get(), &elsewhere);
    EXPECT_FLOAT_EQ(camera.damping.y, 1.0f);
}
