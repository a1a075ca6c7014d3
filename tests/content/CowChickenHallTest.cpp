#include "content/ScenesBoardHall2.h"
#include "content/ScenesCowChickenHall.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "player/PlayerController.h"
#include "puzzles/boards/cowchicken/CowNChickenPuzzleController.h"
#include "tests/content/PackRoadTest.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>

namespace {

class CowChickenHallTest : public PackRoadTest {
protected:
    engine::InputInjector inject{world.runtime};

    // Walks the hero to a doorway's arrival point and uses the doorway.
    void UseDoorway(const char* doorway) {
        engine::Object* way = world.runtime.Find(doorway);
        ASSERT_NE(way, nullptr) << doorway;
        ASSERT_GT(way->transform.ChildCount(), 0);
        hero->GetObject().transform.SetPosition(way->transform.GetChild(0)->Position() +
                                                engine::Vector3{0.0f, 0.6f, 0.0f});
        world.StepSeconds(0.3f);
        inject.PressKey(engine::Key::Space);
        world.StepSeconds(0.1f);
        inject.ReleaseKey(engine::Key::Space);
        world.StepSeconds(3.0f);
    }
};

} // namespace

TEST_F(CowChickenHallTest, TheBoardHallsNorthDoorwayLeadsToTheHallAndBack) {
    hub->currentSaveFileIndex = 1;
    engine::SceneManager& scenes = world.runtime.Scenes();
    scenes.LoadScene(content::BoardHall2Scene);
    world.StepSeconds(0.5f);
    ASSERT_NO_FATAL_FAILURE(UseDoorway("DoorToCowChickenHall"));
    ASSERT_EQ(scenes.ActiveScene()->Name(), content::CowChickenHallScene);
    engine::Object* back = world.runtime.Find("DoorToBoardHall");
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(hero->GetObject().transform.Position().x, back->transform.Position().x, 1.0f)
        << "set down in front of the hall's doorway";
    ASSERT_NO_FATAL_FAILURE(UseDoorway("DoorToBoardHall"));
    EXPECT_EQ(scenes.ActiveScene()->Name(), content::BoardHall2Scene);
    engine::Object* way = world.runtime.Find("DoorToCowChickenHall");
    ASSERT_NE(way, nullptr);
    EXPECT_NEAR(hero->GetObject().transform.Position().x, way->transform.Position().x, 1.0f)
        << "set down in front of the doorway he came through";
}

TEST_F(CowChickenHallTest, TheHallKeepsItsOwnRecordBesideTheFloorsRoom) {
    hub->currentSaveFileIndex = 1;
    world.runtime.Scenes().LoadScene(content::CowChickenHallScene);
    world.StepSeconds(0.5f);
    SavePuzzleController* save = world.runtime.FindObjectOfType<SavePuzzleController>();
    ASSERT_NE(save, nullptr);
    save->savePuzzleCompleted();
    int hall = 0, floor = 0;
    for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest) {
        if (record.ID == content::CowChickenHallRoomIndex && record.IsItDone == 1) ++hall;
        if (record.ID == content::BoardHall2RoomIndex && record.IsItDone == 1) ++floor;
    }
    EXPECT_EQ(hall, 1);
    EXPECT_EQ(floor, 0) << "the floor's record stays the board hall's";
    CowNChickenPuzzleController* room = world.runtime.FindObjectOfType<CowNChickenPuzzleController>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->puzzles.size(), 3u);
    EXPECT_EQ(room->doors.size(), 2u);
}
