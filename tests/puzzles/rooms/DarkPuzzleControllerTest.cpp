/*
 * Checks two small room parts: a light mask whose radius changes over time, and a clone that hands
 * its animator to a static slot while it is active.
 */
#include "puzzles/rooms/owl/DarkPuzzleController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "player/movement/Movement.h"
#include "puzzles/rooms/shared/ZadClone.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

TEST(DarkPuzzleControllerTest, TheMaskGrowsToItsRadiusAndShrinksBack) {
    TestWorld world{0.05f};
    DarkPuzzleController& dark = world.Spawn<DarkPuzzleController>();
    engine::Object& fairies = world.CreateObject("Fairies");
    fairies.SetActive(false);
    dark.fairies = engine::Ref<engine::Object>(&fairies);
    dark.RadioLight = 2.0f;
    dark.GrowkMask();
    EXPECT_TRUE(fairies.ActiveSelf());
    world.StepSeconds(0.5f);
    // Half the time gives half of the radius 2. One 0.05 s step moves it by 0.1, so the tolerance
    // of 0.11 forgives being one step off.
    EXPECT_NEAR(dark.CurrentRadius(), 1.0f, 0.11f);
    dark.GrowkMask(); // replaces the running change: from 0 again
    EXPECT_NEAR(dark.CurrentRadius(), 0.0f, 1e-4f);
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(dark.CurrentRadius(), 2.0f);
    dark.shinkTimer = 0.0f; // snaps instead of dividing by zero
    dark.ShrinkMask();
    EXPECT_FLOAT_EQ(dark.CurrentRadius(), 0.0f);
}

TEST(ZadCloneTest, TheCloneRegistersItsAnimatorWhileActive) {
    TestWorld world;
    engine::Object& clone = world.CreateObject("Clone");
    engine::Animator& animator = clone.AddComponent<engine::Animator>();
    clone.AddComponent<ZadClone>();
    EXPECT_EQ(Movement::animToUpdate.Get(), &animator);
    clone.SetActive(false);
    // The slot is static and outlives this world, so the clone has to empty it when it is switched
    // off.
    EXPECT_EQ(Movement::animToUpdate.Get(), nullptr);
}

} // namespace
