/*
 * Plays the duck maze and the ice room by setting the hero down at chosen points and letting time
 * run, without pressing keys. Enter loads the scene, StandAt gives the contacts their frames, and
 * the tests then read the room's controller, the save and the log. The hero is reached through his
 * global instance, so Enter must come before any use of him.
 */
#include "content/ContentPack.h"
#include "content/scenes/rooms/ScenesMovementRooms.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Tilemap.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "puzzles/rooms/duck/DuckPuzzleController.h"
#include "puzzles/rooms/ice/IcePuzzleController.h"
#include "tests/support/TestWorld.h"
#include "tower/rooms/CageItemPuzzles.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// A movement room entered by the developer jump with a fresh save.
class MovementRoomsTest : public ::testing::Test {
protected:
    // The step is fixed at a thirtieth of a second, so three frames are a tenth of a second. The
    // ice test's waiting time relies on this rate.
    TestWorld world{1.0f / 30.0f};

    MovementRoomsTest() {
        content::RegisterContent(world.runtime);
        SaveData::current(std::make_shared<SaveData>());
    }
    // The current save is global, so it is cleared here; otherwise the next test in the process
    // would find this one's.
    ~MovementRoomsTest() override { SaveData::current(nullptr); }

    void Enter(const char* scene) {
        world.runtime.Scenes().LoadScene(scene);
        world.StepFrames(3);
    }
    PlayerController& Hero() const { return *PlayerController::Instance(); }
    // Puts the hero down at a point and lets the contacts run.
    void StandAt(engine::Vector3 at) {
        Hero().GetTransform().SetPosition(at);
        world.StepFrames(3);
    }
    engine::Vector3 HeroAt() const { return Hero().GetTransform().Position(); }
    bool HangsOnHero(const std::string& name) const {
        // Looks only at the hero's direct children, so something hung deeper would not be found.
        for (const engine::Transform* child : Hero().GetTransform().Children())
            if (child->GetObject().name == name) return true;
        return false;
    }
};

// Where the maze's exits are walked through, and where each lets Zad in to the next room.
const engine::Vector3 RightExit{11.3f, 0.0f, 0.0f}, LeftExit{-11.3f, 0.0f, 0.0f}, UpExit{0.0f, 5.1f, 0.0f},
    DownExit{0.0f, -6.2f, 0.0f};

} // namespace

TEST_F(MovementRoomsTest, TheDuckMazeIsWalkedThroughItsExitsToTheFinalRoomAndItsCage) {
    Enter(content::DuckPuzzleScene);
    DuckPuzzleController* maze = world.runtime.FindObjectOfType<DuckPuzzleController>();
    ASSERT_NE(maze, nullptr);
    EXPECT_EQ(HeroAt(), (engine::Vector3{0.0f, -4.4f, 0.0f})) << "in at the door below";
    EXPECT_TRUE(HangsOnHero("DuckWave"));
    // The first room shows the gate and not the lower door. The later rooms are told apart from it
    // by this pair.
    EXPECT_TRUE(maze->gateExitPuzzle->ActiveSelf());
    EXPECT_FALSE(maze->downDoorPuzzle->ActiveSelf());
    EXPECT_EQ(maze->leaves.size(), 6u);
    EXPECT_EQ(maze->hint->transform.LocalPosition().x, maze->rightPos.x) << "the duckling waits on the right";

    // A change of room fades out and in again, hence twice the duration, with 0.3 seconds to
    // spare.
    const float fade = 2.0f * maze->transitionDuration + 0.3f;
    // A wrong turn first: back to the start, in at the opposite side.
    StandAt(RightExit);
    world.StepSeconds(fade);
    EXPECT_EQ(maze->currentRoom(), 1);
    EXPECT_EQ(HeroAt().x, -8.8f) << "in on the left of the next room";
    EXPECT_TRUE(maze->downDoorPuzzle->ActiveSelf());
    // Only the right exit leads on from the first room and left is wrong in the second, so the
    // maze must go back to room 0 and show the gate again.
    StandAt(LeftExit);
    world.StepSeconds(fade);
    EXPECT_EQ(maze->currentRoom(), 0);
    EXPECT_TRUE(world.log.Contains("Wrong Path"));
    EXPECT_TRUE(maze->gateExitPuzzle->ActiveSelf());

    // The right way, one room for each exit: right to 1, up to 2, left to 3, down to 4, up to 5. A
    // single wrong turn would end at a lower number.
    for (const engine::Vector3& exit : {RightExit, UpExit, LeftExit, DownExit, UpExit}) {
        StandAt(exit);
        world.StepSeconds(fade);
    }
    EXPECT_EQ(maze->currentRoom(), 5);
    EXPECT_TRUE(maze->roomFinal->ActiveSelf());
    EXPECT_FALSE(maze->roomPuzzle->ActiveSelf());
    EXPECT_TRUE(maze->item->ActiveSelf());
    ASSERT_FALSE(SaveData::current().Dungeonquest.empty());
    // The fixture installed a new save, so this record cannot be left over from another test.
    EXPECT_EQ(SaveData::current().Dungeonquest.front().IsItDone, 1);

    CageItemPuzzles* cage = world.runtime.FindObjectOfType<CageItemPuzzles>();
    ASSERT_NE(cage, nullptr);
    EXPECT_FALSE(cage->IsCageDown());
    StandAt({0.0f, -1.5f, 0.0f}); // walking up to the plinth
    // The cage only starts to move when the hero comes near, and it takes time; 12 seconds are
    // allowed before it must be down.
    EXPECT_TRUE(cage->IsRunning());
    world.StepSeconds(12.0f);
    EXPECT_TRUE(cage->IsCageDown());
}

TEST_F(MovementRoomsTest, TheDuckMazesEffectsLeaveZadWithTheMaze) {
    Enter(content::DuckPuzzleScene);
    ASSERT_TRUE(HangsOnHero("DuckWave"));
    // The effects hang on the hero, who stays when the scene changes, so the maze has to take them
    // off him itself.
    Enter(content::DidiPuzzleScene);
    EXPECT_FALSE(HangsOnHero("DuckWave"));
    EXPECT_FALSE(HangsOnHero("SplashLeft"));
    EXPECT_FALSE(HangsOnHero("SplashRight"));
}

TEST_F(MovementRoomsTest, TheIcePlateFreezesTheCrossingOverAndOnlyThenTheRewardCounts) {
    Enter(content::IcePuzzleScene);
    world.StepSeconds(0.6f); // the room takes the hero half a second in
    IcePuzzleController* ice = world.runtime.FindObjectOfType<IcePuzzleController>();
    ASSERT_NE(ice, nullptr);
    ASSERT_TRUE(ice->path && ice->collidersBeforePath && ice->collidersAfterPath && ice->pathCamera);
    EXPECT_FALSE(ice->path->ActiveSelf());
    // Reaching the strip too early must not show the reward. This goes first, as the log keeps its
    // lines and could not prove it later.
    StandAt({0.0f, 3.5f, 0.0f}); // the top strip, as if the channel were no bar
    world.StepSeconds(2.0f);
    EXPECT_FALSE(world.log.Contains("Room 21: reward shown")) << "not before the path";
    // Takes him off the strip, so that standing there again later is a new arrival.
    StandAt({-4.0f, -5.6f, 0.0f});

    StandAt({-7.5f, 0.9f, 0.0f}); // the plate in the ice's corner
    EXPECT_TRUE(ice->path->ActiveSelf());
    EXPECT_FALSE(ice->collidersBeforePath->ActiveSelf());
    EXPECT_TRUE(ice->pathCamera->ActiveSelf());
    EXPECT_TRUE(Hero().IsHeld(IcePuzzleController::HeroKey));
    // The wait, then one RevealStep of opacity per frame at 30 frames a second, then half a second
    // to spare. A step of 0.05, for example, would need 20 frames, about 0.67 seconds.
    world.StepSeconds(IcePuzzleController::RevealWait + 1.0f / IcePuzzleController::RevealStep / 30.0f +
                      0.5f);
    // The path's opacity must end at exactly 1, so a reveal that stops just short fails.
    EXPECT_EQ(ice->path->GetComponent<engine::Tilemap>()->color.a, 1.0f);
    EXPECT_FALSE(ice->pathCamera->ActiveSelf());
    EXPECT_FALSE(Hero().IsHeld(IcePuzzleController::HeroKey));
    StandAt({0.0f, 3.5f, 0.0f});
    world.StepSeconds(2.0f);
    EXPECT_TRUE(world.log.Contains("Room 21: reward shown (item)"));
}
