#include "npc/older/NPCController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class NPCControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter("thanks", engine::AnimatorParameterType::Trigger);
        controller->AddParameter("isTalking", engine::AnimatorParameterType::Bool);
        controller->AddParameter("activity2", engine::AnimatorParameterType::Bool);
        controller->AddState("Idle");
        animator.controller = controller;
    }

    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    engine::Object& villager = world.CreateObject("Villager");
    engine::Animator& animator = villager.AddComponent<engine::Animator>();
    NPCController& npc = villager.AddComponent<NPCController>();
};

TEST_F(NPCControllerTest, ThanksAndTalkingDriveTheAnimator) {
    npc.GiveThanks();
    EXPECT_TRUE(animator.IsTriggerSet("thanks"));
    npc.StartTalking();
    EXPECT_TRUE(animator.GetBool("isTalking"));
    npc.StopTalking();
    EXPECT_FALSE(animator.GetBool("isTalking"));
}

TEST_F(NPCControllerTest, TheSecondActivityWaitsOutAlwaysNightMode) {
    hub.isAlwaysNightMode = true;
    npc.StartActivity2();
    EXPECT_FALSE(animator.GetBool("activity2"));
    hub.isAlwaysNightMode = false;
    npc.StartActivity2();
    EXPECT_TRUE(animator.GetBool("activity2"));
}

TEST_F(NPCControllerTest, WithoutAnAnimatorNothingBreaks) {
    engine::Destroy(animator);
    world.StepFrames(1);
    npc.GiveThanks();
    npc.StartTalking();
    npc.StartActivity2();
    EXPECT_TRUE(world.log.Contains("NPCController has no animator"));
}

} // namespace
