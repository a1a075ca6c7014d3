/*
 * Plays a flask in a test world from the first drop to the report. Each hit of water raises the
 * container's count and its liquid; a full count with joined pipes reports to the room once, and a
 * long enough pause drains the flask. Flow supplies the water by stepping a frame and then calling
 * the collision handler by hand, so the tests control both the time and the number of hits.
 */
#include "puzzles/rooms/potion/PotionContainer.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "puzzles/rooms/potion/PipeDoor.h"
#include "puzzles/rooms/potion/PipesController.h"
#include "puzzles/rooms/potion/PotionPuzzleController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// A flask under a network whose spout either meets its outlet or lies a step away, and the room
// it reports to. The water is one drop's hit a frame, as a steady flow gives.
class PotionContainerTest : public ::testing::Test {
protected:
    // Where the liquid sits in a full flask. Build places it here before the container starts, and
    // the container lowers it from there, so both the empty and the full height are measured from
    // this value.
    static constexpr engine::Vector3 FullLevel{0.0f, 0.2f, 0.0f};

    void Build(bool joined) {
        room = &world.CreateObject("Room").AddComponent<PotionPuzzleController>();
        engine::Object& network = world.CreateObject("Pipes");
        network.SetActive(false);
        pipes = &network.AddComponent<PipesController>();
        auto end = [&](const char* name, float y) -> PipeDoor& {
            engine::Object& object = network.CreateChild(name);
            object.transform.SetLocalPosition({0.0f, y, 0.0f});
            object.AddComponent<engine::BoxCollider2D>();
            return object.AddComponent<PipeDoor>();
        };
        pipes->firstDoor = &end("Mouth", 0.0f);
        // With both ends on one spot the mouth meets the inlet directly and no piece is needed; 2
        // units apart they do not meet.
        pipes->lastDoor = &end("Inlet", joined ? 0.0f : -2.0f);
        flask = &network.CreateChild("Flask");
        liquid = &flask->CreateChild("Liquid");
        liquid->transform.SetLocalPosition(FullLevel);
        container = &flask->AddComponent<PotionContainer>();
        container->controller = room;
        container->pipes = pipes;
        container->filledLiquidTransform = liquid;
        container->puzzleNumber = 1;
        container->subsectionNumber = 1;
        drop = &world.CreateObject("Drop");
        network.SetActive(true);
    }
    // Frames of steady water for `seconds`.
    void Flow(float seconds) {
        for (float t = 0.0f; t < seconds; t += Frame) {
            // The frame comes before the hit, so the handler sees the time and the frame length of
            // a frame that has run.
            world.StepFrames(1);
            container->OnParticleCollision(*drop);
        }
    }
    float LiquidY() const { return liquid->transform.LocalPosition().y; }

    static constexpr float Frame = 1.0f / 60.0f;
    TestWorld world{Frame};
    PotionPuzzleController* room = nullptr;
    PipesController* pipes = nullptr;
    PotionContainer* container = nullptr;
    engine::Object* flask = nullptr;
    engine::Object* liquid = nullptr;
    engine::Object* drop = nullptr;
};

TEST_F(PotionContainerTest, AnEmptyFlaskShowsItsLiquidLoweredByTheAnimationHeight) {
    Build(true);
    EXPECT_FLOAT_EQ(LiquidY(), FullLevel.y - container->animationHeight);
}

TEST_F(PotionContainerTest, WaterBeforeTheFirstFrameAddsNothingInsteadOfAnEndlessCount) {
    Build(true);
    // No frame has been stepped yet, so there is no frame time to work out an amount from. The hit
    // still counts as water, which is why Restarted stays false.
    container->OnParticleCollision(*drop);
    EXPECT_EQ(container->CurrentCollisionCount(), 0);
    EXPECT_FALSE(container->Finished());
    EXPECT_FALSE(container->Restarted());
}

TEST_F(PotionContainerTest, ASteadyFlowFillsTheFlaskInAboutASecondAndReportsItOnce) {
    Build(true);
    world.StepFrames(1);
    // The two flows bracket the moment of filling: not yet full after 0.9 seconds, full by about
    // 1.2.
    Flow(0.9f);
    EXPECT_FALSE(container->Finished());
    EXPECT_GT(LiquidY(), FullLevel.y - container->animationHeight);
    Flow(0.3f);
    EXPECT_TRUE(container->Finished());
    EXPECT_FLOAT_EQ(LiquidY(), FullLevel.y);
    EXPECT_EQ(room->WaterDropsCount(0), 1);
    Flow(1.0f);
    EXPECT_EQ(room->WaterDropsCount(0), 1);
}

TEST_F(PotionContainerTest, AFullCountWithThePipesApartDoesNotReport) {
    Build(false);
    world.StepFrames(1);
    Flow(2.0f);
    // The count stops at the full mark and waits there; being full is not enough to finish while
    // the pipes are apart.
    EXPECT_EQ(container->CurrentCollisionCount(), container->collisionCountToFinished);
    EXPECT_FALSE(container->Finished());
    EXPECT_EQ(room->WaterDropsCount(0), 0);
}

TEST_F(PotionContainerTest, FlowStoppedForMoreThanTwoSecondsDrainsTheLiquidBackOverASecond) {
    Build(true);
    world.StepFrames(1);
    Flow(0.5f);
    const float partly = LiquidY();
    // 1.9 seconds stays under the two-second limit and 0.3 more passes it. The count drops to zero
    // at once, but the liquid takes about a second to sink, hence the further 1.2 seconds before
    // its height is checked.
    world.StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(LiquidY(), partly);
    world.StepSeconds(0.3f);
    EXPECT_EQ(container->CurrentCollisionCount(), 0);
    EXPECT_TRUE(container->Restarted());
    world.StepSeconds(1.2f);
    EXPECT_NEAR(LiquidY(), FullLevel.y - container->animationHeight, 1e-4f);
}

TEST_F(PotionContainerTest, AFinishedFlaskNeverDrains) {
    Build(true);
    world.StepFrames(1);
    Flow(1.5f);
    ASSERT_TRUE(container->Finished());
    world.StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(LiquidY(), FullLevel.y);
    EXPECT_TRUE(container->Finished());
}

} // namespace
