/*
 * Checks that the hero can get back out of the tower's rooms, by driving him with injected keys
 * and reading the name of the active scene afterwards. Rooms reached from the hub's portal are
 * loaded directly, the hero is put on the arrival point, and one key press must bring the hub
 * back. Annex rooms are checked as a round trip instead: in by the host's doorway, out by the
 * annex's own. Both suites take their rooms from tables, and the scene name becomes the test's
 * name.
 */
#include "content/kit/ScenesTower.h"
#include "content/kit/TowerWays.h"
#include "content/scenes/boards/ScenesBoardHall.h"
#include "content/scenes/boards/ScenesBoardHall2.h"
#include "content/scenes/boards/ScenesStoryBoards.h"
#include "content/scenes/boards/ScenesTangram.h"
#include "content/scenes/rooms/ScenesBatRacoon.h"
#include "content/scenes/rooms/ScenesCloneRooms.h"
#include "content/scenes/rooms/ScenesFinalStage.h"
#include "content/scenes/rooms/ScenesMovementRooms.h"
#include "content/scenes/rooms/ScenesPotionRoom.h"
#include "content/scenes/rooms/ScenesPushRooms.h"
#include "content/scenes/rooms/ScenesWalkInRooms.h"
#include "content/scenes/tower/ScenesTowerHub.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "tests/content/DoorwayWalk.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>
#include <string>

namespace {

struct WayHome {
    const char* scene;
    engine::Key out; // the way back from where the portal sets the hero down: a walk, or a use
    // Seconds the key stays down. A use needs only a tap, 0.1 in the rows below; a walk would need
    // long enough to reach the way out.
    float hold;
};

class TowerRoomWayHomeTest : public PackRoadTest, public ::testing::WithParamInterface<WayHome> {
protected:
    // Bound to the world of the base class, which is constructed before this member, so the
    // reference is valid here.
    engine::InputInjector inject{world.runtime};
};

// A room the hub's portal leads into must lead back from where it sets the hero down, or he is shut in.
TEST_P(TowerRoomWayHomeTest, TheWayFromTheArrivalLeadsBackToTheHub) {
    const WayHome& room = GetParam();
    hub->currentSaveFileIndex = 1;
    engine::SceneManager& scenes = world.runtime.Scenes();
    // The scene is loaded directly, without a ride through the portal, which is why the hero has
    // to be placed on the arrival point by hand below.
    scenes.LoadScene(room.scene);
    world.StepSeconds(0.5f);
    // Looked up by name in the loaded room, so a room listed in the table must have an object
    // called exactly this.
    engine::Object* arrival = world.runtime.Find("FromHubPortal");
    ASSERT_NE(arrival, nullptr) << room.scene << " has no arrival from the hub";
    hero->GetObject().transform.SetPosition(arrival->transform.Position());
    // Gives the world time to take in the hero's new place before the key goes down; the press has
    // to find him already beside the way out.
    world.StepSeconds(0.3f);
    inject.PressKey(room.out);
    world.StepSeconds(room.hold);
    inject.ReleaseKey(room.out);
    // The change of scene is given three seconds to run its course; reading the active scene
    // straight after the release could still find the room.
    world.StepSeconds(3.0f);
    EXPECT_EQ(scenes.ActiveScene()->Name(), content::TowerHubScene) << room.scene;
}

INSTANTIATE_TEST_SUITE_P(Rooms, TowerRoomWayHomeTest,
                         ::testing::Values(WayHome{content::LeverPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::BoardHall2Scene, engine::Key::Space, 0.1f},
                                           WayHome{content::DogPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::BoatPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::IcePuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::HelenaPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::HorsePuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::DidiPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::ToucanPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::DuckPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::DarkPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::PigPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::CrowPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::CatLaserPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::TangramPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::BallPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::RabbitPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::DicePuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::BearPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::BeaverPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::SuePuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::ChangeDirectionPuzzleScene, engine::Key::Space,
                                                   0.1f},
                                           WayHome{content::MousePuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::SirkaPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::RaglanPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::BookPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::GlassPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::NumberLockPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::BoardHallScene, engine::Key::Space, 0.1f},
                                           WayHome{content::BatPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::RacoonPuzzleScene, engine::Key::Space, 0.1f},
                                           WayHome{content::FinalStageScene, engine::Key::Space, 0.1f}),
                         [](const ::testing::TestParamInfo<WayHome>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and advises against underscores, so they are stripped:
                             // "A_Tower_B" becomes "ATowerB". Names must stay unique within the
                             // suite, so two scenes may not differ by underscores alone, nor may
                             // one scene have two rows.
                             std::string name = info.param.scene;
                             std::erase_if(name, [](char c) { return c == '_'; });
                             return name;
                         });

// An annex room no portal leads into: its host room's doorway leads in, and its own doorway back.
struct AnnexWay {
    const char* host;
    // Name of the object in the host scene that leads to the annex; annexDoorway is its
    // counterpart, looked up once the annex is the active scene.
    const char* hostDoorway;
    const char* annex;
    const char* annexDoorway;
};

class TowerAnnexWayHomeTest : public PackRoadTest, public ::testing::WithParamInterface<AnnexWay> {
protected:
    // Takes the hero through the named doorway of the current scene. A fatal assertion returns
    // only from the function it stands in, so callers wrap this in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    void UseDoorway(const char* doorway) {
        engine::Object* way = world.runtime.Find(doorway);
        ASSERT_NE(way, nullptr) << doorway;
        engine::Object* spawn = nullptr;
        // Searches the doorway's direct children, because a search of the whole world for
        // "SpawnPoint" could not tell which doorway the point belongs to. If several children bear
        // the name, the last one is taken.
        for (int i = 0; i < way->transform.ChildCount(); ++i)
            if (way->transform.GetChild(i)->GetObject().name == "SpawnPoint")
                spawn = &way->transform.GetChild(i)->GetObject();
        ASSERT_NE(spawn, nullptr) << doorway << " has no arrival";
        // The way is used from its spawn point, not from the doorway's own position, so the check
        // covers the spot where an arriving hero stands.
        UseWayAt(world, inject, *hero, spawn->transform.Position());
    }

    engine::InputInjector inject{world.runtime};
};

TEST_P(TowerAnnexWayHomeTest, TheHostsDoorwayLeadsInAndTheAnnexsDoorwayLeadsBack) {
    const AnnexWay& room = GetParam();
    hub->currentSaveFileIndex = 1;
    engine::SceneManager& scenes = world.runtime.Scenes();
    scenes.LoadScene(room.host);
    world.StepSeconds(0.5f);
    ASSERT_NO_FATAL_FAILURE(UseDoorway(room.hostDoorway));
    // Fatal, because the next step looks for the annex's doorway in whatever scene is active and
    // would mean nothing in another room.
    ASSERT_EQ(scenes.ActiveScene()->Name(), room.annex);
    ASSERT_NO_FATAL_FAILURE(UseDoorway(room.annexDoorway));
    EXPECT_EQ(scenes.ActiveScene()->Name(), room.host) << room.annex;
}

// Each row is a full circle: from the number lock room "DoorToStoryPicture" must lead to the story
// picture, and "DoorToNumberLock" there must lead back to the number lock room.
INSTANTIATE_TEST_SUITE_P(Annexes, TowerAnnexWayHomeTest,
                         ::testing::Values(AnnexWay{content::NumberLockPuzzleScene, "DoorToStoryPicture",
                                                    content::StoryPictureScene, "DoorToNumberLock"},
                                           AnnexWay{content::BoardHallScene, "DoorToPotionRoom",
                                                    content::PotionPuzzleScene, "DoorToBoardHall"}),
                         [](const ::testing::TestParamInfo<AnnexWay>& info) {
                             // Named after the annex, not the host, so one host may appear in
                             // several rows as long as each annex appears once.
                             std::string name = info.param.annex;
                             std::erase_if(name, [](char c) { return c == '_'; });
                             return name;
                         });

} // namespace
