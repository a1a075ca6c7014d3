/*
 * Plays the slide puzzle room's long cutscene and its short highlight, and checks that whatever
 * they take from the hero, the menus and the journal is given back, both at the end and when the
 * room is switched off half way. Room() wires a new room, the tests start a scene by calling the
 * controller's methods and step time through its waits, and ExpectAllGivenBack compares the result
 * with the state before. The hero's speed must be read before a scene starts, since that reading
 * is what the end is measured against.
 */
#include "quests/storyrooms/SlidePuzzleRoomController.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "screens/journal/JornalWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include "tower/blocks/Door.h"
#include <gtest/gtest.h>

namespace {

constexpr float Frame = 1.0f / 20.0f;

class SlidePuzzleRoomControllerTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    engine::InputInjector inject{world.runtime};
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}};
    engine::Object* doorStone = nullptr;
    engine::Object* staff = nullptr;
    engine::Object* father = nullptr;
    engine::SpriteRenderer* letters = nullptr;

    // Makes a path with a single point at (2, 0, 0). Room() calls it inside its own build, so the
    // path starts together with the room.
    WayPoint& Path(const std::string& name) {
        engine::Object& point = world.CreateObject(name + "Point");
        point.transform.SetPosition({2.0f, 0.0f, 0.0f});
        WayPoint& path = world.CreateObject(name).AddComponent<WayPoint>();
        path.waypoints = {&point};
        return path;
    }

    // The staff and the highlight camera begin switched off, the father and the door's stone
    // switched on, so each change the scene makes can be seen. The fields are filled before
    // EndBuild because the room must find them when it starts. A second call leaves the first room
    // in the world and moves the fixture's pointers to the new one.
    SlidePuzzleRoomController& Room() {
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& doorObject = world.CreateObject("Door");
        doorStone = &doorObject.CreateChild("Stone");
        Door& door = doorObject.AddComponent<Door>();
        door.doorObject = doorStone;
        staff = &world.CreateObject("Staff");
        staff->SetActive(false);
        father = &world.CreateObject("Father");
        letters = &world.CreateObject("Letters").AddComponent<engine::SpriteRenderer>();
        SlidePuzzleRoomController& room =
            world.CreateObject("Room").AddComponent<SlidePuzzleRoomController>();
        room.door = &door;
        room.baculo = staff;
        room.zadDadVariant = father;
        room.shiningLetters = letters;
        room.zadPathToRock = &Path("ToRock");
        room.zadPathToExit = &Path("ToExit");
        room.vCamHighlight = &world.CreateObject("Highlight");
        room.vCamHighlight->SetActive(false);
        world.runtime.EndBuild();
        return room;
    }
    void Press() {
        inject.PressKey(engine::Key::Enter);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Enter);
        world.StepFrames(1);
    }
    // Reads every part with EXPECT, so one run names all that was not given back. A missing
    // interaction counts as a failure and is not followed.
    void ExpectAllGivenBack(float speed) {
        PlayerInteraction* interaction = rig.hero->Interaction();
        EXPECT_TRUE(rig.hero->allowOpenUI());
        EXPECT_TRUE(rig.hero->Enabled());
        EXPECT_TRUE(interaction && interaction->Enabled());
        EXPECT_TRUE(rig.pause->GetObject().ActiveSelf());
        EXPECT_TRUE(rig.hub->BackpackButon->ActiveSelf());
        EXPECT_TRUE(rig.hub->JoystickCanvas->ActiveSelf());
        EXPECT_TRUE(rig.journal->canOpenWindow);
        EXPECT_FLOAT_EQ(rig.hero->normalSpeed, speed);
    }
};

TEST_F(SlidePuzzleRoomControllerTest, AfterHanzosDeathTheDoorIsOpenFromTheFirstFrame) {
    for (int dead : {0, 1}) {
        SCOPED_TRACE(dead);
        SaveData::current().HanzoIsDead = dead;
        Room();
        world.StepFrames(1);
        world.StepSeconds(1.0f); // an animated opening would still be under way
        // With the save at 0 the stone must still stand after the same second, which shows that
        // the door opens because of the save and not merely with time.
        EXPECT_EQ(doorStone->ActiveSelf(), dead == 0);
    }
}

TEST_F(SlidePuzzleRoomControllerTest, TheWholeSceneAndTheRoomsEndGiveBackEverythingItTook) {
    SlidePuzzleRoomController& room = Room();
    world.StepSeconds(0.5f);
    const float speed = rig.hero->normalSpeed;
    room.PlayInGameCutscene();
    EXPECT_TRUE(rig.hero->IsHeld(SlidePuzzleRoomController::RoutineKey));
    EXPECT_FALSE(rig.journal->canOpenWindow);
    // Half of a three second fade is 1.5 s, so the letters begin about 4 s in and are full at
    // about 7 s; the next check, at 5.5 + 1.6 = 7.1 s, falls just after that. If the fade is even,
    // the bounds 0.3 and 0.7 allow about 0.6 s either way.
    world.StepSeconds(5.5f);
    EXPECT_GT(letters->color.a, 0.3f);
    EXPECT_LT(letters->color.a, 0.7f) << "half way through their three seconds";
    world.StepSeconds(1.6f);
    EXPECT_FLOAT_EQ(letters->color.a, 1.0f) << "the letters shine in full";
    world.StepSeconds(1.1f);
    EXPECT_FALSE(rig.hero->IsHeld(SlidePuzzleRoomController::RoutineKey)) << "he walks to the rock";
    // The routine's key is back, yet the controller stays off, because the path is moving him and
    // the player must not.
    EXPECT_FALSE(rig.hero->Enabled());
    EXPECT_TRUE(room.zadPathToRock->IsFollowing());
    // Arrival is reported by hand, so the steps that follow do not depend on how long the walk
    // takes.
    room.ZadArrivedToRock();
    world.StepSeconds(5.0f);
    EXPECT_TRUE(staff->ActiveSelf());
    // No videos in the test: the missing one ends at once and the father still leaves.
    world.StepSeconds(5.0f);
    EXPECT_FALSE(staff->ActiveSelf());
    EXPECT_FALSE(father->ActiveSelf());
    world.StepSeconds(1.0f);
    EXPECT_FALSE(doorStone->ActiveSelf()) << "the door is open";
    // Leaves plenty of time for the first part to run out before the room's ending is started.
    world.StepSeconds(20.0f);
    room.LastMinionExitRoom();
    world.StepSeconds(6.5f);
    EXPECT_TRUE(room.zadPathToExit->IsFollowing());
    EXPECT_FALSE(rig.hero->Enabled());
    // The walk to the exit is still going on and the controller is still off, so the return of
    // everything hangs on the room's deactivation.
    room.GetObject().SetActive(false); // he walks out of the room's scene
    ExpectAllGivenBack(speed);
}

TEST_F(SlidePuzzleRoomControllerTest, TheHighlightLineWaitsForAPressAfterItsArrow) {
    SlidePuzzleRoomController& room = Room();
    world.StepSeconds(0.5f);
    const float speed = rig.hero->normalSpeed;
    room.HighlightSlidePuzzle();
    EXPECT_TRUE(rig.hero->IsHeld(SlidePuzzleRoomController::HighlightKey));
    EXPECT_FALSE(rig.hub->JoystickCanvas->ActiveSelf());
    EXPECT_TRUE(room.vCamHighlight->ActiveSelf());
    world.StepSeconds(1.5f);
    Press(); // before the arrow: not read
    world.StepSeconds(1.0f);
    EXPECT_TRUE(room.vCamHighlight->ActiveSelf());
    Press();
    // The camera goes off with the press itself, but the hero's key is held a little longer; the
    // second stepped below covers that rest.
    EXPECT_FALSE(room.vCamHighlight->ActiveSelf());
    EXPECT_TRUE(rig.hero->IsHeld(SlidePuzzleRoomController::HighlightKey));
    world.StepSeconds(1.0f);
    ExpectAllGivenBack(speed);
}

TEST_F(SlidePuzzleRoomControllerTest, LeavingTheRoomMidSceneGivesEverythingBack) {
    // By the times of the whole scene above, these fall before the letters, about when they begin
    // to shine, and after they are full.
    for (float after : {0.5f, 4.0f, 8.0f}) {
        SCOPED_TRACE(after);
        SlidePuzzleRoomController& room = Room();
        world.StepSeconds(0.5f);
        const float speed = rig.hero->normalSpeed;
        room.PlayInGameCutscene();
        // Both scenes run at once, so leaving has to give back the keys of both; one key still
        // held would keep allowOpenUI false.
        room.HighlightSlidePuzzle();
        world.StepSeconds(after);
        room.GetObject().SetActive(false);
        ExpectAllGivenBack(speed);
    }
}

} // namespace
