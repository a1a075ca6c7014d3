/*
 * Plays the rabbit, ball, dice and bear rooms without input: the tests put the hero, his clone,
 * stones and blocks straight onto pads, plates and pits, let the world run briefly and read what
 * the room made of it. Results show in active flags, positions, block friction and the save's
 * quest records. Each test has its own world and blank record, and enters its room first, because
 * the objects and the hero are looked up only after the scene is loaded.
 */
#include "content/ContentPack.h"
#include "content/scenes/rooms/ScenesPushRooms.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/Toggle.h"
#include "player/PlayerController.h"
#include "player/tools/PushableObject.h"
#include "puzzles/rooms/ball/BallPuzzle2Controller.h"
#include "puzzles/rooms/dice/RotatingDice.h"
#include "puzzles/rooms/rabbit/RabbitPuzzleController.h"
#include "puzzles/rooms/rabbit/RabbitSwitches.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The push rooms entered by the developer jump.
class PushRoomsTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 30.0f};

    PushRoomsTest() {
        // Registration comes before any scene is loaded by name, and the blank record is in place
        // by the time a room is built.
        content::RegisterContent(world.runtime);
        SaveData::current(std::make_shared<SaveData>());
    }
    ~PushRoomsTest() override { SaveData::current(nullptr); }

    void Enter(const char* scene) {
        world.runtime.Scenes().LoadScene(scene);
        world.StepFrames(3);
    }
    // Gives the first object with that exact name, or null. Switched-off objects must be found as
    // well, since the tests look up the shut mouth and the hidden ball stages this way.
    engine::Object* Named(const std::string& name) const {
        for (engine::Object* object : world.runtime.AllObjects(true))
            if (object->name == name) return object;
        return nullptr;
    }
    // Sets the object down at once, with no path in between, then gives the room time to notice.
    // An unknown name fails the test but ends only this helper, so the caller's next lines still
    // run.
    void Move(const std::string& name, engine::Vector3 at) {
        engine::Object* object = Named(name);
        ASSERT_NE(object, nullptr) << name;
        object->transform.SetPosition(at);
        world.StepSeconds(0.3f);
    }
};

TEST_F(PushRoomsTest, TheRabbitRoomsRewardShowsButIsTakenOnlyOnceTheCageOpens) {
    Enter(content::RabbitPuzzleScene);
    engine::Object* reward = Named("RewardItem");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->ActiveInHierarchy());
    // The reward is in sight from the start; its disabled collider is what keeps it from being
    // taken.
    EXPECT_FALSE(reward->GetComponent<engine::CapsuleCollider2D>()->Enabled());
}

TEST_F(PushRoomsTest, TheClonesPadsAndTheWeightStonesHoldTheRabbitRoomsSwitches) {
    Enter(content::RabbitPuzzleScene);
    RabbitPuzzleController* room = world.runtime.FindObjectOfType<RabbitPuzzleController>();
    ASSERT_NE(room, nullptr);
    // The hero on the call pad: his clone stands on the other pad.
    PlayerController::Instance()->GetTransform().SetPosition({-7.0f, -4.5f, 0.0f});
    world.StepSeconds(0.3f);
    engine::Object* clone = Named("ZadClone");
    ASSERT_NE(clone, nullptr);
    ASSERT_TRUE(clone->ActiveSelf());
    // The clone, not the hero, is put on this switch, so the bulb proves that a clone's weight
    // counts.
    Move("ZadClone", {4.0f, -3.0f, 0.0f});
    EXPECT_TRUE(room->Bulbs().Lit(RabbitBulbs::Bulb::FirstRight)) << "the clone holds a switch";
    // The door needs only the clone and this first stone. The room is solved once the two northern
    // stones lie on their switches too, which makes four weights in all.
    Move("WeightStoneSouthWest", {-4.0f, -3.0f, 0.0f});
    EXPECT_TRUE(room->Bulbs().DoorOpen());
    Move("WeightStoneNorthWest", {-4.0f, 3.4f, 0.0f});
    Move("WeightStoneNorthEast", {4.0f, 3.4f, 0.0f});
    EXPECT_TRUE(room->Bulbs().Solved());
    // Guards the index below. The record began empty, so its first entry is the one this room
    // wrote.
    ASSERT_FALSE(SaveData::current().Dungeonquest.empty());
    EXPECT_EQ(SaveData::current().Dungeonquest[0].ID, content::RabbitPuzzleRoomIndex);
    EXPECT_EQ(SaveData::current().Dungeonquest[0].IsItDone, 1);
}

TEST_F(PushRoomsTest, ASolvedBallRoomWithItsRewardCagedComesBackOnItsLastStage) {
    TowerQuestSaveData record;
    record.ID = content::BallPuzzleRoomIndex;
    record.QuestName = "BallPuzzle";
    record.IsItDone = 1;
    // The record goes in before the room is entered, so the room is built from it. It says done
    // but carries no mark for a taken item, hence the reward is still expected to stand there.
    SaveData::current().Dungeonquest.push_back(record);
    Enter(content::BallPuzzleScene);
    EXPECT_FALSE(Named("BallStage1")->ActiveSelf());
    EXPECT_FALSE(Named("BallStage2")->ActiveSelf());
    EXPECT_TRUE(Named("BallStageSolved")->ActiveSelf());
    EXPECT_TRUE(Named("RewardItem")->ActiveInHierarchy());
}

TEST_F(PushRoomsTest, TheDiceRoomsDieTippedNorthThenEastSolvesTheRoomOnItsRedSwitch) {
    Enter(content::DicePuzzleScene);
    world.StepSeconds(0.6f);
    RotatingDice* die = world.runtime.FindObjectOfType<RotatingDice>();
    ASSERT_NE(die, nullptr);
    EXPECT_EQ(die->currentDiceColor, DiceColors::Blue);
    Move("BlueDie", {0.0f, -1.44f, 0.0f}); // where a push north leaves it, as the pack plays it
    // The die's state after the first tip is written by hand: green now, with red next on the
    // horizontal way. The tip that follows is the one under test.
    die->currentDiceColor = DiceColors::Green;
    die->currentHorizontalDiceColor = DiceColors::Red;
    die->isGreenActiveInHorizontal = true;
    // The hero stands 0.7 to the left of the die and 0.25 below it, so the push goes east.
    PlayerController::Instance()->GetTransform().SetPosition({-0.7f, -1.69f, 0.0f});
    world.StepSeconds(1.5f);
    // Red was set as the horizontal colour above, so reading it here as the current one shows that
    // the die really tipped.
    EXPECT_EQ(die->currentDiceColor, DiceColors::Red);
    ASSERT_FALSE(SaveData::current().Dungeonquest.empty());
    EXPECT_EQ(SaveData::current().Dungeonquest[0].IsItDone, 1);
    EXPECT_TRUE(Named("RewardItem")->ActiveInHierarchy());
}

} // namespace

TEST_F(PushRoomsTest, TheBearRoomsCloneOpensTheSpeakingTubeAndLightensTheHeavyBlock) {
    Enter(content::BearPuzzleScene);
    engine::Object* mouth = Named("Mouth");
    engine::Object* block = Named("HeavyBlock");
    ASSERT_NE(mouth, nullptr);
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(mouth->ActiveSelf()) << "the tube is shut until the clone stands on his plate";
    PushableObject* heavy = block->GetComponent<PushableObject>();
    ASSERT_NE(heavy, nullptr);
    // Friction stands for the block's weight in this test: 1.0 alone, 0.8 with the clone beside
    // it, and 1.0 again when he leaves.
    EXPECT_FLOAT_EQ(heavy->friction, 1.0f) << "too heavy for the hero alone";

    PlayerController::Instance()->GetTransform().SetPosition({-7.5f, -2.0f, 0.0f});
    world.StepSeconds(0.3f);
    engine::Object* clone = Named("ZadClone");
    ASSERT_NE(clone, nullptr);
    ASSERT_TRUE(clone->ActiveSelf()) << "the call pad brings the clone";
    // The hero leaves the call pad, and the clone must stay: the next steps use him while the hero
    // is far off.
    PlayerController::Instance()->GetTransform().SetPosition({4.0f, -4.0f, 0.0f});
    Move("ZadClone", {2.3f, 1.3f, 0.0f});
    EXPECT_TRUE(mouth->ActiveSelf()) << "the clone on his plate opens the tube";
    // One move checks two things, as this spot is off the plate and beside the block.
    Move("ZadClone", {-7.0f, 5.4f, 0.0f});
    EXPECT_FALSE(mouth->ActiveSelf()) << "and it shuts when he walks off";
    EXPECT_FLOAT_EQ(heavy->friction, 0.8f) << "beside the block the clone takes some of its weight";

    // Both x and z are put wrong, so the lever has to restore each of them. The clone then goes 5
    // units away from the block, which brings the full friction back.
    block->transform.SetPosition({-5.0f, 4.0f, 3.0f});
    Move("ZadClone", {0.0f, 4.0f, 0.0f});
    EXPECT_FLOAT_EQ(heavy->friction, 1.0f);
    Named("HeavyBlockLever")->GetComponent<Toggle>()->ToggleState();
    world.StepFrames(1);
    EXPECT_NEAR(block->transform.Position().x, -7.0f, 1e-4f) << "the lever puts the block back";
    EXPECT_NEAR(block->transform.Position().z, 0.0f, 1e-4f);
}

TEST_F(PushRoomsTest, TheBearRoomsPitSendsTheHeroBackAndTakesTheClone) {
    Enter(content::BearPuzzleScene);
    world.StepSeconds(0.6f);
    PlayerController::Instance()->GetTransform().SetPosition({-7.5f, -2.0f, 0.0f});
    world.StepSeconds(0.3f);
    engine::Object* clone = Named("ZadClone");
    ASSERT_NE(clone, nullptr);
    ASSERT_TRUE(clone->ActiveSelf());
    // Clone and hero are set on the same spot in turn, yet fare differently: the clone is switched
    // off, the hero is only moved.
    Move("ZadClone", {-1.5f, 3.3f, 0.0f});
    EXPECT_FALSE(clone->ActiveSelf()) << "the clone falls in and vanishes";
    PlayerController::Instance()->GetTransform().SetPosition({-1.5f, 3.3f, 0.0f});
    world.StepSeconds(0.3f);
    // Read after the wait, so this is where the pit sent him and not where the test put him.
    const engine::Vector3 at = PlayerController::Instance()->GetTransform().Position();
    EXPECT_NEAR(at.x, 0.0f, 1e-3f) << "the hero is put back at the section's start";
    EXPECT_NEAR(at.y, -5.0f, 1e-3f);
}

TEST_F(PushRoomsTest, TheBearRoomsPoolSplashesWhileTheHeroWades) {
    Enter(content::BearPuzzleScene);
    engine::Object* left = Named("SplashLeft");
    engine::Object* right = Named("SplashRight");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The hero is about to stand at x -7, which is also the block's resting x, so the block is
    // first moved 3 units to the side.
    Named("HeavyBlock")->transform.SetPosition({-4.0f, 4.0f, 0.0f});
    PlayerController::Instance()->GetTransform().SetPosition({-7.0f, 4.0f, 0.0f});
    world.StepSeconds(0.2f);
    EXPECT_TRUE(left->ActiveSelf() && right->ActiveSelf());
    PlayerController::Instance()->GetTransform().SetPosition({-3.0f, 2.0f, 0.0f});
    world.StepSeconds(0.2f);
    // Both splashes must be off once he is out; a single one left on fails.
    EXPECT_FALSE(left->ActiveSelf() || right->ActiveSelf());
}

TEST_F(PushRoomsTest, TheBearRoomsCrackStartsTheHeroAgainAndTakesTheCloneWithItsLifeLeft) {
    Enter(content::BearPuzzleScene);
    PlayerController::Instance()->GetTransform().SetPosition({-7.5f, -2.0f, 0.0f});
    world.StepSeconds(0.3f);
    engine::Object* clone = Named("ZadClone");
    ASSERT_NE(clone, nullptr);
    ASSERT_TRUE(clone->ActiveSelf());
    PlayerController::Instance()->GetTransform().SetPosition({4.0f, -4.0f, 0.0f});
    Move("ZadClone", {4.6f, 4.3f, 0.0f});
    EXPECT_FALSE(clone->ActiveSelf()) << "the clone vanishes in the crack";
    // The crack has its own way back: from here the hero goes to 0.5, 1.2, while the pit sends him
    // to 0, -5.
    PlayerController::Instance()->GetTransform().SetPosition({4.6f, 4.3f, 0.0f});
    world.StepSeconds(0.3f);
    const engine::Vector3 at = PlayerController::Instance()->GetTransform().Position();
    EXPECT_NEAR(at.x, 0.5f, 1e-3f) << "the hero starts the second section again";
    EXPECT_NEAR(at.y, 1.2f, 1e-3f);
}
