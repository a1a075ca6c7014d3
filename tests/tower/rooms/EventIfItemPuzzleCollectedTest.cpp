/*
 * Loads a room with record 25 missing, solved, or solved with its reward taken, and counts how
 * often EventIfItemPuzzleCollected raises its event in the first frame. The component reads the
 * record through the room's SavePuzzleController.
 */
#include "tower/rooms/EventIfItemPuzzleCollected.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <vector>

TEST(EventIfItemPuzzleCollectedTest, TheSceneHearsOfATakenRewardOnlyWhenItWasTaken) {
    const struct {
        const char* behaviour;
        std::vector<TowerQuestSaveData> records;
        int raised;
    } cases[] = {
        {"no record", {}, 0},
        {"solved, reward in the cage", {TowerRig::Record(25, "", 1, 0, 0)}, 0},
        {"reward taken", {TowerRig::Record(25, "", 1, 0, 1)}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TestWorld world;
        int raised = 0;
        TowerRig rig(world, [&](TowerRig& r) {
            SaveData::current().Dungeonquest = c.records;
            engine::Object& room = r.CreateObject("Room");
            SavePuzzleController& save = room.AddComponent<SavePuzzleController>();
            save.RoomIndex = 25;
            EventIfItemPuzzleCollected& taken = room.AddComponent<EventIfItemPuzzleCollected>();
            taken.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
            // Added during the build, because the event is raised by the time the first frame ends
            // and a later listener would miss it.
            taken.eventWhenItemIsCollected.AddListener([&raised] { ++raised; });
        });
        world.StepFrames(1);
        EXPECT_EQ(raised, c.raised);
    }
}
