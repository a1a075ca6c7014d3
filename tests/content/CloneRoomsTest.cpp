/*
 * Enters tower rooms directly by scene, without the climb that leads to them, and plays their
 * puzzles by placing the hero or firing interaction events. A test loads a room, acts, steps the
 * world and then reads the room's controller, the save's floor records or the log. Rewards are
 * checked through log lines, after enough time for them to be shown. The fixture installs a fresh
 * save before a room is loaded, since the floor records are written to the current save.
 */
#include "content/ContentPack.h"
#include "content/scenes/rooms/ScenesCloneRooms.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/rooms/catlaser/LaserRoomController.h"
#include "puzzles/rooms/crow/CrowPuzzleController.h"
#include "puzzles/rooms/crow/CrowTorchController.h"
#include "puzzles/rooms/owl/DarkPuzzleController.h"
#include "puzzles/rooms/owl/LeverController.h"
#include "puzzles/rooms/owl/MaskController.h"
#include "puzzles/rooms/pig/PigTrapped.h"
#include "tests/support/TestWorld.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/floors/TowerQuestRecords.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The tower's first walk-in rooms entered by the developer jump with a fresh save.
class CloneRoomsTest : public ::testing::Test {
protected:
    // Frames last 1/30 s, so the three frames in Enter are 0.1 s and the default wait in StandAt
    // is about six frames.
    TestWorld world{1.0f / 30.0f};

    CloneRoomsTest() {
        content::RegisterContent(world.runtime);
        SaveData::current(std::make_shared<SaveData>());
    }
    // The destructor's body runs before the members are destroyed, so the save is cleared while
    // the world still exists.
    ~CloneRoomsTest() override { SaveData::current(nullptr); }

    void Enter(const char* scene) {
        world.runtime.Scenes().LoadScene(scene);
        world.StepFrames(3);
    }
    // Usable only after a room has been entered, because the instance is dereferenced without a
    // check.
    PlayerController& Hero() const { return *PlayerController::Instance(); }
    // Sets the position outright, with no walk between, and then steps so that the room can react
    // to where the hero stands.
    void StandAt(engine::Vector3 at, float seconds = 0.2f) {
        Hero().GetTransform().SetPosition(at);
        world.StepSeconds(seconds);
    }
    engine::Object* Named(const std::string& name) const {
        for (engine::Object* object : world.runtime.AllObjects(true))
            if (object->name == name) return object;
        return nullptr;
    }
    // Fires the object's interaction event itself, so the hero need not be near and no key is
    // pressed. A failed ASSERT here ends only this helper, and the calling test goes on.
    void Use(const std::string& name) const {
        engine::Object* object = Named(name);
        ASSERT_NE(object, nullptr) << name;
        InteractionSource* source = object->GetComponent<InteractionSource>();
        ASSERT_NE(source, nullptr) << name;
        source->InteractionReceived.Invoke();
    }
};

TEST_F(CloneRoomsTest, EachRoomStartsAsTheCurrentFloorWithItsOwnRecord) {
    struct Case {
        const char* scene;
        int index;
        const char* label;
    };
    const Case cases[] = {
        {content::DarkPuzzleScene, content::DarkPuzzleRoomIndex, "OwlQuest"},
        {content::PigPuzzleScene, content::PigPuzzleRoomIndex, "PigPuzzle"},
        {content::CrowPuzzleScene, content::CrowPuzzleRoomIndex, "CrowPuzzle"},
        {content::CatLaserPuzzleScene, content::CatLaserPuzzleRoomIndex, "CatPuzzle"},
    };
    for (const Case& c : cases) {
        Enter(c.scene);
        ASSERT_NE(GameController::Instance(), nullptr) << c.scene;
        EXPECT_EQ(GameController::Instance()->RoomSaveIndex, c.index) << c.scene;
        const auto& records = SaveData::current().Dungeonquest;
        // The rooms share one save, so a room's record is found by its ID and not by its place in
        // the list. Zero would mean that no record was made, two that entering made a duplicate.
        int found = 0;
        for (const TowerQuestSaveData& record : records)
            if (record.ID == c.index) {
                ++found;
                EXPECT_EQ(record.QuestName, c.label) << c.scene;
            }
        EXPECT_EQ(found, 1) << c.scene;
    }
}

TEST_F(CloneRoomsTest, TheCrowsPlatesFlipTheFloorAndOpenTheOtherDoorway) {
    Enter(content::CrowPuzzleScene);
    CrowPuzzleController* crow = world.runtime.FindObjectOfType<CrowPuzzleController>();
    ASSERT_NE(crow, nullptr);
    EXPECT_TRUE(crow->InitialColiders->ActiveSelf());
    StandAt({-2.5f, -5.0f, 0.0f}, 0.4f); // the red plate
    EXPECT_FALSE(crow->InitialColiders->ActiveSelf());
    EXPECT_TRUE(crow->GreenTiles->ActiveSelf());
    EXPECT_FALSE(crow->RedColiders->ActiveSelf()); // the west doorway is open
    EXPECT_TRUE(crow->GreenColiders->ActiveSelf());
    // Takes the hero off the red plate before the green one is tried, so the second flip starts
    // from neither plate.
    StandAt({0.0f, -4.0f, 0.0f});
    StandAt({2.5f, -5.0f, 0.0f}, 0.4f); // the green plate
    EXPECT_TRUE(crow->RedTiles->ActiveSelf());
    EXPECT_TRUE(crow->RedColiders->ActiveSelf());
    EXPECT_FALSE(crow->GreenColiders->ActiveSelf());
}

TEST_F(CloneRoomsTest, TheCrowsTorchesSolveTheRoomAndItsFloorSettles) {
    Enter(content::CrowPuzzleScene);
    CrowPuzzleController* crow = world.runtime.FindObjectOfType<CrowPuzzleController>();
    ASSERT_NE(crow, nullptr);
    ASSERT_EQ(crow->roomTorches.size(), 3u);
    // Lights the torches by direct calls. The record, the finished tiles and the colour control
    // are checked before the world steps again, so they must change within these calls; only the
    // reward is given time.
    for (const auto& torch : crow->roomTorches)
        torch->turnLigthOn();
    EXPECT_TRUE(TowerQuestRecords::IsDone(SaveData::current().Dungeonquest, content::CrowPuzzleRoomIndex));
    EXPECT_TRUE(crow->completeTiles->ActiveSelf());
    EXPECT_FALSE(crow->collorChangeController->ActiveSelf());
    world.StepSeconds(4.0f);
    EXPECT_TRUE(world.log.Contains("Room 28: reward shown (item)"));
}

TEST_F(CloneRoomsTest, TheOwlsLanternsGrowZadsLightAndLeavingThemShrinksIt) {
    Enter(content::DarkPuzzleScene);
    DarkPuzzleController* dark = world.runtime.FindObjectOfType<DarkPuzzleController>();
    ASSERT_NE(dark, nullptr);
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(dark->CurrentRadius(), 0.0f);
    StandAt({0.0f, -2.0f, 0.0f}, 1.0f); // by the middle lantern
    // The radius changes over time, so it is compared within 0.01 of its target, while the
    // untouched start is expected to be zero. Shrinking gets 3 s here and growing 1 s.
    EXPECT_NEAR(dark->CurrentRadius(), dark->RadioLight, 0.01f);
    StandAt({0.0f, -5.5f, 0.0f}, 3.0f);
    EXPECT_NEAR(dark->CurrentRadius(), 0.0f, 0.01f);
}

TEST_F(CloneRoomsTest, TheOwlsLeversSolveTheRoomAndItsLightStaysBehindWhenZadLeaves) {
    Enter(content::DarkPuzzleScene);
    DarkPuzzleController* dark = world.runtime.FindObjectOfType<DarkPuzzleController>();
    ASSERT_NE(dark, nullptr);
    world.StepSeconds(0.6f);
    // Checked first because the loop would pass over an empty list without using a lever.
    ASSERT_EQ(dark->levelLevers.size(), 3u);
    for (const auto& lever : dark->levelLevers)
        lever->GetObject().GetComponent<InteractionSource>()->InteractionReceived.Invoke();
    world.StepSeconds(1.0f);
    EXPECT_TRUE(world.log.Contains("Room 26: reward shown (item)"));
    // Loading another room is the way out of this one; a mask found afterwards would have been
    // carried along.
    Enter(content::PigPuzzleScene);
    EXPECT_EQ(world.runtime.FindObjectOfType<MaskController>(true), nullptr);
}

TEST_F(CloneRoomsTest, TurningBothMirrorsOpensTheCatsEyesAndSolvesTheRoom) {
    Enter(content::CatLaserPuzzleScene);
    LaserRoomController* cat = world.runtime.FindObjectOfType<LaserRoomController>();
    ASSERT_NE(cat, nullptr);
    world.StepSeconds(3.5f); // the statue's look at the start
    Use("WestMirrorTurnSpot");
    world.StepSeconds(1.0f);
    EXPECT_TRUE(cat->LeftEye->eyeOn);
    // One mirror must not be enough: the west one lights the left eye and leaves the statue whole,
    // and only the east one completes the pair.
    EXPECT_FALSE(cat->explotedStatue);
    Use("EastMirrorTurnSpot");
    world.StepSeconds(1.0f);
    EXPECT_TRUE(cat->RigthEye->eyeOn);
    EXPECT_TRUE(cat->explotedStatue);
    world.StepSeconds(4.0f);
    EXPECT_TRUE(world.log.Contains("Room 29: reward shown (item)"));
}

} // namespace
