/*
 * Plays the golden glass room's cinematic from the hero's freeze through three lines, a video and
 * his death to the night in the forest, and checks the save, the room's objects and the keys that
 * hold the hero. Room() builds and wires a room, Press() answers its lines and HeroFree() tells
 * whether control is fully back. The steps of time are fitted around the controller's own waits,
 * so a change to those waits moves the points where these checks have to stand.
 */
#include "quests/storyrooms/GoldenGlassRoomController.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

// The test world's step of 0.05 s; a wait of 1.5 s, for example, is 30 of them.
constexpr float Frame = 1.0f / 20.0f;

class GoldenGlassRoomControllerTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    engine::InputInjector inject{world.runtime};
    // The callback works on the rig it is handed, whose name hides the member, so the scene
    // controller is in place while the rig is still being built.
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}, [](HubRig& rig) {
                   rig.hub->sceneController = &rig.hub->GetObject().AddComponent<SceneController>();
               }};
    engine::Object* minionsStart = nullptr;
    engine::Object* minionsEnd = nullptr;
    engine::Object* gates = nullptr;

    void SetUp() override {
        // The room ends by going to this scene, so its name has to be registered before a test can
        // reach it.
        world.runtime.Scenes().RegisterScene(GoldenGlassRoomController::ForestScene,
                                             [](engine::Scene& scene) { scene.CreateObject("Ground"); });
        rig.hub->inputController = rig.input;
    }

    // Everything is made between BeginBuild and EndBuild, because the room's fields are filled
    // after AddComponent and must be set before the room starts. Each call makes a new set of
    // objects and points the fixture's members at it; before the first call they are null.
    GoldenGlassRoomController& Room() {
        world.runtime.BeginBuild(&world.TestScene());
        minionsStart = &world.CreateObject("MinionsStart");
        minionsEnd = &world.CreateObject("MinionsEnd");
        minionsEnd->SetActive(false);
        gates = &world.CreateObject("Gates");
        engine::Object& point = world.CreateObject("ExitPoint");
        // The exit lies three units straight below the spot the hero is put on after the video, so
        // there is a real walk to be interrupted.
        point.transform.SetPosition(GoldenGlassRoomController::HeroAfterVideo +
                                    engine::Vector3{0.0f, -3.0f, 0.0f});
        WayPoint& exit = world.CreateObject("ExitPath").AddComponent<WayPoint>();
        exit.waypoints = {&point};
        GoldenGlassRoomController& room =
            world.CreateObject("Room").AddComponent<GoldenGlassRoomController>();
        room.minionsStartCutscene = minionsStart;
        room.minionsEndCutscene = minionsEnd;
        room.gates = gates;
        room.pathZadExit = &exit;
        world.runtime.EndBuild();
        return room;
    }
    // One frame with the key down and one with it up, so the next call counts as a new press. Each
    // call therefore moves the scene on by two frames, 0.1 s.
    void Press() {
        inject.PressKey(engine::Key::Space);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Space);
        world.StepFrames(1);
    }
    bool HeroFree() const {
        PlayerInteraction* interaction = rig.hero->Interaction();
        return rig.hero->allowOpenUI() && rig.hero->Enabled() && interaction && interaction->Enabled();
    }
};

TEST_F(GoldenGlassRoomControllerTest, AfterHanzosDeathTheRoomIsQuiet) {
    SaveData::current().HanzoIsDead = 1;
    Room();
    world.StepSeconds(3.0f);
    EXPECT_FALSE(minionsStart->ActiveSelf());
    EXPECT_FALSE(minionsEnd->ActiveSelf());
    EXPECT_TRUE(gates->ActiveSelf());
    EXPECT_TRUE(HeroFree());
    EXPECT_FALSE(world.log.Contains("Play Video"));
}

TEST_F(GoldenGlassRoomControllerTest, ThreeLinesThenTheDeathAndTheNightInTheForest) {
    Room();
    world.StepFrames(1);
    EXPECT_TRUE(rig.hero->IsHeld(GoldenGlassRoomController::HeroKey));
    world.StepSeconds(1.5f); // the first line is up, its arrow not yet
    Press();
    world.StepSeconds(0.8f);
    Press(); // the arrow is shown now: this one closes the line
    EXPECT_FALSE(world.log.Contains("Play Video"));
    // Lines two and three: 2.2 s is enough for the line and its arrow to appear, and the press
    // then closes it.
    for (int line = 2; line <= 3; ++line) {
        world.StepSeconds(2.2f);
        Press();
    }
    world.StepSeconds(1.2f);
    ASSERT_TRUE(world.log.Contains("Play Video")) << "three presses after the arrows, one before";
    // The test has no videos: the missing one ends at once, and the room still goes on.
    world.StepSeconds(2.2f);
    EXPECT_EQ(SaveData::current().HanzoIsDead, 1);
    EXPECT_FALSE(gates->ActiveSelf());
    EXPECT_FALSE(minionsStart->ActiveSelf());
    EXPECT_TRUE(minionsEnd->ActiveSelf());
    // The hero is held by two keys: HeroKey has gone by the time the forest is up, while DeadKey
    // stays held across the change of scene.
    EXPECT_TRUE(rig.hero->IsHeld(GoldenGlassRoomController::DeadKey));
    world.StepSeconds(7.0f);
    ASSERT_NE(world.runtime.Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(world.runtime.Scenes().ActiveScene()->Name(), GoldenGlassRoomController::ForestScene);
    EXPECT_TRUE(rig.hub->isAlwaysNightMode);
    EXPECT_TRUE(rig.hero->IsHeld(GoldenGlassRoomController::DeadKey)) << "the hub lets him go 4 s later";
    EXPECT_FALSE(rig.hero->IsHeld(GoldenGlassRoomController::HeroKey));
    world.StepSeconds(4.5f);
    EXPECT_TRUE(HeroFree());
}

TEST_F(GoldenGlassRoomControllerTest, LeavingTheRoomMidSceneGivesEverythingBack) {
    for (float after : {0.5f, 3.0f}) {
        SCOPED_TRACE(after);
        // A room that finds him dead stays quiet and would never take the hero, so the save is
        // reset before each room is built.
        SaveData::current().HanzoIsDead = 0;
        GoldenGlassRoomController& room = Room();
        world.StepSeconds(after);
        EXPECT_FALSE(HeroFree());
        room.GetObject().SetActive(false);
        // No frame is stepped after the room goes off, so the keys must come back within the
        // deactivation itself.
        EXPECT_TRUE(HeroFree());
    }
}

TEST_F(GoldenGlassRoomControllerTest, LeavingDuringTheWalkOutGivesTheDeadKeyBackToo) {
    GoldenGlassRoomController& room = Room();
    world.StepFrames(1);
    // Called directly to skip the lines and the video; the frame before it lets the room start
    // first.
    room.EndCinematic();
    world.StepSeconds(3.0f);
    ASSERT_TRUE(rig.hero->IsHeld(GoldenGlassRoomController::DeadKey));
    EXPECT_FALSE(rig.hero->Enabled());
    room.GetObject().SetActive(false);
    EXPECT_TRUE(HeroFree());
}

} // namespace
