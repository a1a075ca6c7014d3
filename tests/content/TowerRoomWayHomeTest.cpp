#include "content/ScenesBoardHall.h"
#include "content/ScenesBatRacoon.h"
#include "content/ScenesBoardHall2.h"
#include "content/ScenesCloneRooms.h"
#include "content/ScenesMovementRooms.h"
#include "content/ScenesPushRooms.h"
#include "content/ScenesStoryBoards.h"
#include "content/ScenesTangram.h"
#include "content/ScenesTower.h"
#include "content/ScenesTowerHub.h"
#include "content/ScenesWalkInRooms.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>
#include <string>

namespace {

struct WayHome {
    const char* scene;
    engine::Key out; // the way back from where the portal sets the hero down: a walk, or a use
    float hold;
};

class TowerRoomWayHomeTest : public PackRoadTest, public ::testing::WithParamInterface<WayHome> {
protected:
    engine::InputInjector inject{world.runtime};
};

// A room the hub's portal leads into must lead back from where it sets the hero down, or he is shut in.
TEST_P(TowerRoomWayHomeTest, TheWayFromTheArrivalLeadsBackToTheHub) {
    const WayHome& room = GetParam();
    hub->currentSaveFileIndex = 1;
    engine::SceneManager& scenes = world.runtime.Scenes();
    scenes.LoadScene(room.scene);
    world.StepSeconds(0.5f);
    engine::Object* arrival = world.runtime.Find("FromHubPortal");
    ASSERT_NE(arrival, nullptr) << room.scene << " has no arrival from the hub";
    hero->GetObject().transform.SetPosition(arrival->transform.Position());
    world.StepSeconds(0.3f);
    inject.PressKey(room.out);
    world.StepSeconds(room.hold);
    inject.ReleaseKey(room.out);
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
                                           WayHome{content::RacoonPuzzleScene, engine::Key::Space, 0.1f}),
                         [](const ::testing::TestParamInfo<WayHome>& info) {
                             std::string name = info.param.scene;
                             std::erase_if(name, [](char c) { return c == '_'; });
                             return name;
                         });

} // namespace
