#include "npc/villagers/NPC_Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(NPC_AnimationTest, AnActivityRunsUntilStoppedAndKeepsItsIndex) {
    TestWorld world;
    engine::Object& villager = world.CreateObject("Villager");
    engine::Animator& animator = villager.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("OnSpecialActivity", engine::AnimatorParameterType::Bool);
    controller->AddParameter("ActivityIndex", engine::AnimatorParameterType::Int);
    controller->AddState("Idle");
    animator.controller = controller;
    NPC_Animation& anim = villager.AddComponent<NPC_Animation>();

    anim.StartActivity(3);
    EXPECT_TRUE(animator.GetBool("OnSpecialActivity"));
    EXPECT_EQ(animator.GetInteger("ActivityIndex"), 3);
    anim.StopActivity();
    EXPECT_FALSE(animator.GetBool("OnSpecialActivity"));
    EXPECT_EQ(animator.GetInteger("ActivityIndex"), 3);
}

TEST(NPC_AnimationTest, WithoutAnAnimatorItWarnsAndGoesOn) {
    TestWorld world;
    NPC_Animation& anim = world.Spawn<NPC_Animation>();
    anim.StartActivity(1);
    anim.StopActivity();
    EXPECT_TRUE(world.log.Contains("NPC_Animation has no animator"));
}

} // namespace
