/*
 * Loads each build scene whose name contains "_Tower_" and notes which scene first used each
 * SavePuzzleController's RoomIndex, so that a second scene with the same index fails.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "tests/content/PackRoadTest.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

class TowerRoomIndexTest : public PackRoadTest {};

// Two rooms sharing a save index share a record: solving one would pay and restore the other.
TEST_F(TowerRoomIndexTest, EveryTowerRoomKeepsASaveIndexOfItsOwn) {
    engine::SceneManager& scenes = world.runtime.Scenes();
    std::map<int, std::string> owners;
    int rooms = 0;
    for (int i = 0; i < scenes.SceneCountInBuild(); ++i) {
        const std::string name = scenes.NameOfBuildIndex(i);
        if (name.find("_Tower_") == std::string::npos) continue;
        scenes.LoadScene(name);
        world.StepFrames(1);
        for (const SavePuzzleController* room : world.runtime.FindObjectsOfType<SavePuzzleController>(true)) {
            ++rooms;
            // emplace keeps the first owner: if index 20 is already held by another scene, fresh
            // is false and owner names that scene. Controllers within one scene may share an
            // index.
            const auto [owner, fresh] = owners.emplace(room->RoomIndex, name);
            EXPECT_TRUE(fresh || owner->second == name)
                << name << " uses the save index " << room->RoomIndex << " of " << owner->second;
        }
    }
    // Keeps the test from passing when the name filter matches nothing.
    EXPECT_GT(rooms, 5);
}

} // namespace
