/*
 * Plays the cow and chicken hall as built by the content pack: the doorway there and back, the
 * record that finishing it writes, and the handover between the pointer and a carried animal. The
 * tests share the world, hub and hero of PackRoadTest, and each sets the hub's save file index
 * before it loads a scene. Doorways and key presses take effect over stepped time, so every load
 * or press is followed by a step before the outcome is read.
 */
#include "content/scenes/boards/ScenesBoardHall2.h"
#include "content/scenes/boards/ScenesCowChickenHall.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "player/PlayerController.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/cowchicken/CowNChickenPuzzleController.h"
#include "puzzles/boards/cowchicken/PieceCowNChicken.h"
#include "tests/content/DoorwayWalk.h"
#include "tests/content/PackRoadTest.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>

namespace {

class CowChickenHallTest : public PackRoadTest {
protected:
    // The world belongs to the base class, so it is already constructed when this initialiser
    // takes its runtime, and it outlives the injector.
    engine::InputInjector inject{world.runtime};

    // Walks the hero to a doorway's arrival point and uses the doorway.
    void UseDoorway(const char* doorway) { ::UseDoorway(world, inject, *hero, doorway); }
};

} // namespace

TEST_F(CowChickenHallTest, TheBoardHallsNorthDoorwayLeadsToTheHallAndBack) {
    hub->currentSaveFileIndex = 1;
    // The key chest's key taken: the doorway is no longer barred.
    TowerQuestSaveData key;
    key.ID = content::KeyChestRoomIndex;
    key.QuestName = "KeyPuzzle";
    key.IsItDone = key.ItemColected = 1;
    SaveData::current().Dungeonquest.push_back(key);
    engine::SceneManager& scenes = world.runtime.Scenes();
    // The record goes into the save before the board hall loads, so anything that reads it during
    // the load already finds the key taken.
    scenes.LoadScene(content::BoardHall2Scene);
    world.StepSeconds(0.5f);
    // The assertions inside the helper return from the helper alone; this wrapper ends the test as
    // well, so the lines below never run after a doorway that was not found.
    ASSERT_NO_FATAL_FAILURE(UseDoorway("DoorToCowChickenHall"));
    ASSERT_EQ(scenes.ActiveScene()->Name(), content::CowChickenHallScene);
    engine::Object* back = world.runtime.Find("DoorToBoardHall");
    ASSERT_NE(back, nullptr);
    // Only x is compared, with a whole unit of slack: a doorway at x 4 accepts a hero anywhere
    // from 3 to 5.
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
    // Counters rather than flags, so a second finished record for the hall would give 2 and fail.
    // An unfinished record of either room is not counted.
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

TEST_F(CowChickenHallTest, WhileAnAnimalIsCarriedNoAnimalAnswersAClickAndPutDownThePointerIsBackOnIt) {
    hub->currentSaveFileIndex = 1;
    world.runtime.Scenes().LoadScene(content::CowChickenHallScene);
    world.StepSeconds(0.5f);
    CowNChickenPuzzleController* room = world.runtime.FindObjectOfType<CowNChickenPuzzleController>();
    ASSERT_NE(room, nullptr);
    // The index counts from zero, so 2 opens the last of the three pens; its board and pointer sit
    // at the same index in their own lists.
    room->OpenPuzzle(2);
    world.StepSeconds(2.5f); // the pen's camera has come over it
    engine::Object* board = room->puzzles[2].Get();
    engine::Object* pointer = room->pointers[2].Get();
    ASSERT_TRUE(board && pointer);
    std::vector<PieceCowNChicken*> animals;
    std::vector<PointerInteractuable*> clicks;
    // Only direct children of the board are looked at, and both lists follow child order, so
    // animals[1] is the second piece under the board.
    for (engine::Transform* child : board->transform.Children()) {
        if (PieceCowNChicken* piece = child->GetObject().GetComponent<PieceCowNChicken>())
            animals.push_back(piece);
        if (PointerInteractuable* click = child->GetObject().GetComponent<PointerInteractuable>())
            clicks.push_back(click);
    }
    ASSERT_EQ(animals.size(), 3u) << "two hens and a cow";
    ASSERT_EQ(clicks.size(), 3u);
    // The animal is picked up by a direct call, not by a click, so the checks below see only what
    // carrying does to the pointer and the clicks.
    animals[1]->ActivateToken();
    EXPECT_FALSE(pointer->ActiveSelf()) << "the movement input is the animal's";
    for (PointerInteractuable* click : clicks)
        EXPECT_FALSE(click->canInteract);
    world.StepSeconds(0.6f);
    // Press and release each get a step of their own, so the state read afterwards has seen the
    // whole key stroke.
    inject.PressKey(engine::Key::Space);
    world.StepSeconds(0.1f);
    inject.ReleaseKey(engine::Key::Space);
    world.StepSeconds(0.1f);
    EXPECT_FALSE(animals[1]->isActivated) << "the action button put it down";
    for (PieceCowNChicken* animal : animals)
        EXPECT_FALSE(animal->isActivated) << "and picked none up";
    for (PointerInteractuable* click : clicks)
        EXPECT_TRUE(click->canInteract);
    EXPECT_TRUE(pointer->ActiveSelf());
    // These are local positions, so the comparison holds only while the pointer and the animals
    // are placed in matching parent frames.
    EXPECT_NEAR(pointer->transform.LocalPosition().x, animals[1]->GetTransform().LocalPosition().x, 0.01f);
    EXPECT_NEAR(pointer->transform.LocalPosition().y, animals[1]->GetTransform().LocalPosition().y, 0.01f);
}
