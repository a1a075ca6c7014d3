/*
 * Checks three helpers that take something over for a scripted scene and give it back:
 * TutorialWalk for the hero's control and speed, PuppetSwap for a villager, and HeroParking for
 * the hero's position. They follow one rule: the first take remembers the original state, a
 * repeated take does not overwrite it, and only the first end restores it. The tests therefore
 * change the state between two calls, so that a wrong second save or restore shows up as a
 * different number.
 */
#include "cinematics/kit/HeroParking.h"
#include "cinematics/kit/PuppetSwap.h"
#include "cinematics/kit/TutorialWalk.h"
#include "engine/core/Object.h"
#include "npc/villagers/NPCMainController.h"
#include "player/PlayerController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class ScriptedStagingTest : public ::testing::Test {
protected:
    TestWorld world;
    HubRig rig{world, HubRig::Parts{.walking = true}};

    // Builds a path of a single point, a child object placed at the given position. The world owns
    // the objects, so the reference is good for the length of the test.
    WayPoint& Path(engine::Vector3 to) {
        engine::Object& holder = world.CreateObject("Path");
        WayPoint& walk = holder.AddComponent<WayPoint>();
        engine::Object& point = holder.CreateChild("Point");
        point.transform.SetPosition(to);
        walk.waypoints.emplace_back(&point);
        return walk;
    }
};

// The walk takes the hero from input to a path and gives him back at his own speed, however often
// its end is reached.
TEST_F(ScriptedStagingTest, AWalkHandsTheHeroToAPathAndBack) {
    // The two speeds differ on purpose: End must give back the 4.0 of iniSpeed, not the 1.5 that
    // normalSpeed held when the walk began.
    rig.hero->iniSpeed = 4.0f;
    rig.hero->normalSpeed = 1.5f; // slowed by something before the tutorial
    Movement& villager = world.CreateObject("Dog").AddComponent<Movement>();
    villager.velocity = 3.0f;
    WayPoint& path = Path({2.0f, 0.0f, 0.0f});

    TutorialWalk walk;
    walk.Take(2.0f);
    walk.Accompany(villager, 1.0f);
    walk.Lead(path);
    EXPECT_FALSE(rig.hero->Enabled()) << "input neither moves nor acts during the walk";
    EXPECT_EQ(rig.hero->movement->velocity, 2.0f);
    EXPECT_EQ(villager.velocity, 1.0f);
    // Lead points the path at the hero's own Movement, so the path moves him while his controller
    // is off.
    EXPECT_EQ(path.target.Get(), rig.hero->movement.Get());
    EXPECT_TRUE(path.IsFollowing());

    walk.End();
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_EQ(rig.hero->normalSpeed, 4.0f);
    EXPECT_EQ(rig.hero->movement->velocity, 4.0f);
    EXPECT_EQ(villager.velocity, 3.0f);
    // A value that End would not produce itself: if the second call restored again, this would
    // fall back to 4.0.
    rig.hero->normalSpeed = 5.0f;
    walk.End();
    EXPECT_EQ(rig.hero->normalSpeed, 5.0f) << "a second end changes nothing";
}

// iniSpeed drops to 2.0 between the two takes. If the second Take saved again, End would give back
// 2.0 and the hero would stay slow after the tutorial.
TEST_F(ScriptedStagingTest, TakingTwiceKeepsTheFirstSpeedToGiveBack) {
    rig.hero->iniSpeed = 4.0f;
    TutorialWalk walk;
    walk.Take(2.0f);
    rig.hero->iniSpeed = 2.0f;
    walk.Take(1.0f);
    walk.End();
    EXPECT_EQ(rig.hero->normalSpeed, 4.0f);
}

TEST_F(ScriptedStagingTest, APuppetStandsInForItsVillagerUntilTheEnd) {
    NPCMainController& dog = world.CreateObject("Dog").AddComponent<NPCMainController>();
    engine::Object& puppet = world.CreateObject("DogPuppet");
    // Hidden beforehand, so that its being active after Begin is the work of the swap.
    puppet.SetActive(false);

    PuppetSwap swap;
    swap.Begin(dog, &puppet);
    EXPECT_TRUE(dog.isOnCinematicRoutine);
    EXPECT_FALSE(dog.GetObject().ActiveSelf());
    EXPECT_TRUE(puppet.ActiveSelf());
    swap.End();
    EXPECT_FALSE(dog.isOnCinematicRoutine);
    EXPECT_TRUE(dog.GetObject().ActiveSelf());
    EXPECT_FALSE(puppet.ActiveSelf());

    // Without a puppet the villager acts itself, visible, under the cinematic flag.
    swap.Begin(dog, nullptr);
    EXPECT_TRUE(dog.GetObject().ActiveSelf());
    EXPECT_TRUE(dog.isOnCinematicRoutine);
    // After this step the reference dog refers to a destroyed object, so only the swap itself is
    // asked from here on.
    world.runtime.Destroy(dog.GetObject());
    world.StepFrames(1);
    swap.End(); // the villager went with its scene
    EXPECT_FALSE(swap.IsSwapped());
}

TEST_F(ScriptedStagingTest, AParkedHeroComesBackWhereHeStood) {
    rig.hero->GetObject().transform.SetPosition({3.0f, 4.0f, 0.0f});
    HeroParking parking;
    parking.Park(HeroParking::OutOfView);
    // Parking again from OutOfView must keep the first spot; otherwise Return would bring the hero
    // back to a place out of view instead of to {3, 4, 0}.
    parking.Park(HeroParking::FarAway);
    EXPECT_EQ(rig.hero->GetObject().transform.Position(), HeroParking::FarAway);
    parking.Return();
    EXPECT_EQ(rig.hero->GetObject().transform.Position(), (engine::Vector3{3.0f, 4.0f, 0.0f}));
    // Moves him on after the first Return, so a second one that still acted would pull him back to
    // {3, 4, 0}.
    rig.hero->GetObject().transform.SetPosition({9.0f, 9.0f, 0.0f});
    parking.Return();
    EXPECT_EQ(rig.hero->GetObject().transform.Position(), (engine::Vector3{9.0f, 9.0f, 0.0f}));
}

} // namespace
