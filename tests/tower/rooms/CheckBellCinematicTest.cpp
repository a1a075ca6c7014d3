/*
 * Builds a small scene around CheckBellCinematic for three states of save record 1102 and checks
 * after one frame whether the bell's objects are on. The component reaches the record through a
 * SavePuzzleController on the same object, so the record list and the hub's current floor are
 * checked along with what is shown.
 */
#include "tower/rooms/CheckBellCinematic.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <vector>

TEST(CheckBellCinematicTest, TheObjectsShowOnlyWhileTheRecordIsNotDone) {
    const struct {
        const char* behaviour;
        std::vector<TowerQuestSaveData> records;
        bool shown;
        const char* line;
    } cases[] = {
        {"first visit: the record is made and the objects show", {}, true, "No se completo"},
        {"not done yet", {TowerRig::Record(1102, "BellCinematic", 0, 0, 0)}, true, "No se completo"},
        {"done", {TowerRig::Record(1102, "BellCinematic", 1, 1, 1)}, false, "Se completo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TestWorld world;
        engine::Object* bell = nullptr;
        TowerRig rig(world, [&](TowerRig& r) {
            SaveData::current().Dungeonquest = c.records;
            r.hub->RoomSaveIndex = 20;
            bell = &r.CreateObject("BellCinematicObjects");
            // Starts in the opposite state, so the check passes only if the component really
            // switches the object.
            bell->SetActive(!c.shown);
            engine::Object& check = r.CreateObject("BellCheck");
            SavePuzzleController& save = check.AddComponent<SavePuzzleController>();
            save.RoomIndex = 1102;
            save.questName = "BellCinematic";
            save.skipAssignIndexOnStart = true; // not a floor's record
            CheckBellCinematic& cinematic = check.AddComponent<CheckBellCinematic>();
            cinematic.controller = engine::Ref<SavePuzzleController>(&save);
            cinematic.objsToEnable = {engine::Ref<engine::Object>(bell)};
        });
        world.StepFrames(1);
        EXPECT_EQ(bell->ActiveSelf(), c.shown);
        EXPECT_TRUE(world.log.Contains(engine::LogLevel::Info, c.line));
        // The empty list gains one record and the other two keep the one they had, so 1 holds in
        // all three cases.
        EXPECT_EQ(rig.Records().size(), 1u);
        EXPECT_EQ(rig.hub->RoomSaveIndex, 20) << "the current floor is left alone";
    }
}
