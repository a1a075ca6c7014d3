/*
 * Tests whether the final puzzle room's scene plays, decided by a saved entry for its room, and
 * what it gives back when it is left early. Build wires the scene to a save controller, a father
 * object and a stairs camera, then activates it; the tests step the world and look at those
 * objects, the hero's hold and the menus. A saved entry has to be in place before Build, because
 * the scene reads it as it starts.
 */
#include "cinematics/playback/CinematicFinalPuzzlesRoom.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>

namespace {

class CinematicFinalPuzzlesRoomTest : public ::testing::Test {
protected:
    CinematicFinalPuzzlesRoom& Build() {
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& holder = world.CreateObject("FinalRoomScene");
        // The holder stays inactive until its fields are set, so the scene does not start with an
        // empty save controller, father or camera.
        holder.SetActive(false);
        CinematicFinalPuzzlesRoom& scene = holder.AddComponent<CinematicFinalPuzzlesRoom>();
        record = &world.CreateObject("Record").AddComponent<SavePuzzleController>();
        // Has to equal the ID of the entry that the played-scene test saves, because that number
        // links the room to its record.
        record->RoomIndex = 77;
        record->skipAssignIndexOnStart = true;
        scene.saveControllerCinematic = record;
        father = &world.CreateObject("ZadDad");
        father->SetActive(false);
        scene.zadDad = &father->AddComponent<NPCController>();
        stairs = &world.CreateObject("StairsCamera");
        stairs->SetActive(false);
        scene.stairsCamera = stairs;
        holder.SetActive(true);
        world.runtime.EndBuild();
        return scene;
    }

    TestWorld world;
    HubRig rig{world, HubRig::Parts{.menus = true}};
    // These three stay null until Build has run, so a test calls Build before it reads them.
    SavePuzzleController* record = nullptr;
    engine::Object* father = nullptr;
    engine::Object* stairs = nullptr;
};

TEST_F(CinematicFinalPuzzlesRoomTest, APlayedSceneShowsAndMovesNothing) {
    TowerQuestSaveData played;
    played.ID = 77;
    played.ItemColected = 1;
    SaveData::current().Dungeonquest.push_back(played);
    CinematicFinalPuzzlesRoom& scene = Build();
    // Longer than the two frames in which an unplayed scene shows the father, turns on the camera
    // and holds the hero, so a late start would be caught as well.
    world.StepSeconds(3.0f);
    EXPECT_FALSE(scene.Playing());
    EXPECT_FALSE(father->ActiveSelf()) << "the father keeps the state the scene gives him";
    EXPECT_FALSE(stairs->ActiveSelf());
    EXPECT_FALSE(rig.hero->IsHeld(CinematicFinalPuzzlesRoom::OpeningKey));
}

TEST_F(CinematicFinalPuzzlesRoomTest, LeftDuringTheOpeningItPlaysAgainAndGivesEverythingBack) {
    CinematicFinalPuzzlesRoom& scene = Build();
    world.StepFrames(2);
    EXPECT_TRUE(father->ActiveSelf());
    EXPECT_TRUE(stairs->ActiveSelf());
    EXPECT_TRUE(rig.hero->IsHeld(CinematicFinalPuzzlesRoom::OpeningKey));
    EXPECT_FALSE(rig.pause->GetObject().ActiveSelf());
    // Deactivation is the only way out used here: it must release the hold and bring back pause
    // and joystick, although the scene's own ending was not reached. The record stays unmarked, so
    // the scene can play on the next visit.
    scene.GetObject().SetActive(false);
    EXPECT_FALSE(rig.hero->IsHeld(CinematicFinalPuzzlesRoom::OpeningKey));
    EXPECT_TRUE(rig.pause->GetObject().ActiveSelf());
    EXPECT_TRUE(rig.hub->JoystickCanvas->ActiveSelf());
    EXPECT_FALSE(record->CheckItemStatus()) << "not marked before the walk ends";
}

} // namespace
