/*
 * Checks who holds the single slot of a scene singleton and what becomes of further copies. The
 * first copy claims the slot on creation and is initialized; a later one destroys its whole
 * object, and a duplicate hero first passes its position to the surviving hero. When the slot is
 * empty, Instance searches the live objects but creates nothing. Persistent singletons also
 * outlive scene loads, and a default one can be made on request.
 */
#include "foundation/util/SceneSingleton.h"
#include "engine/core/Runtime.h"
#include "foundation/core/GameController.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using engine::LogLevel;
using engine::Vector3;

namespace {

// Stands for a singleton whose copies never ran their creation step, so that several live
// instances can meet an empty slot.
class Unclaimed final : public SceneSingleton<Unclaimed> {
protected:
    void InitializeSingleton() override {}
    // Keeps creation from claiming the slot, so Instance has to fall back on its search.
    void OnCreate() override {}
};

// Counts the copies that were initialized, which shows that a rejected duplicate never gets that
// far.
class Counted final : public SceneSingleton<Counted> {
public:
    static inline int initialized = 0;

protected:
    void InitializeSingleton() override { ++initialized; }
};

class SceneSingletonTest : public ::testing::Test {
protected:
    // The counter is static and would otherwise carry over from one test to the next.
    void SetUp() override { Counted::initialized = 0; }

    template <class T> T& SpawnAt(const char* name, Vector3 position) {
        engine::Object& object = world.CreateObject(name);
        // Must come before AddComponent: a duplicate hero's position is handed over, and set later
        // it would still be the origin at creation.
        object.transform.SetPosition(position);
        return object.AddComponent<T>();
    }

    TestWorld world;
};

} // namespace

TEST_F(SceneSingletonTest, InstanceWithoutAnyCopyIsNoneAndCreatesNothing) {
    // Comparing the object count catches a lookup that quietly builds an instance.
    const int before = world.runtime.ObjectCount();
    EXPECT_EQ(Counted::Instance(), nullptr);
    EXPECT_EQ(world.runtime.ObjectCount(), before);
    EXPECT_EQ(world.log.Count(LogLevel::Error), 0);
}

TEST_F(SceneSingletonTest, FirstCopyClaimsAndLaterCopiesDestroyTheirWholeObject) {
    Counted& first = world.Spawn<Counted>();
    engine::Object& second = world.CreateObject("Second");
    engine::Object& child = second.CreateChild("Child");
    // These references turn false once their objects are destroyed, which plain C++ references
    // could not report.
    engine::Ref<engine::Object> secondRef(second), childRef(child);
    second.AddComponent<Counted>();
    world.StepFrames(1);

    EXPECT_EQ(Counted::Instance(), &first);
    EXPECT_EQ(Counted::initialized, 1);
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(childRef);
}

TEST_F(SceneSingletonTest, SeveralLiveInstancesWithAnEmptySlotLogTheTypeOnceAndUseTheFirst) {
    Unclaimed& first = world.Spawn<Unclaimed>();
    world.Spawn<Unclaimed>();
    EXPECT_EQ(Unclaimed::Instance(), &first);
    // Answered from the slot that the first call filled; another search would log the error a
    // second time.
    EXPECT_EQ(Unclaimed::Instance(), &first);
    EXPECT_EQ(world.log.Count("There are more than one instances of "), 1);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "There are more than one instances of "));
    EXPECT_TRUE(world.log.Contains("Unclaimed"));
}

TEST_F(SceneSingletonTest, DestroyedClaimIsSearchedForAgain) {
    Counted& first = world.Spawn<Counted>();
    ASSERT_EQ(Counted::Instance(), &first);
    world.runtime.Destroy(first.GetObject());
    world.StepFrames(1);
    EXPECT_EQ(Counted::Instance(), nullptr);

    Counted& next = world.Spawn<Counted>();
    EXPECT_EQ(Counted::Instance(), &next);
    // One initialization for each of the two successful claims; the lookups in between add none.
    EXPECT_EQ(Counted::initialized, 2);
}

TEST_F(SceneSingletonTest, DuplicateHeroHandsItsPositionToThePersistentHero) {
    PlayerController& hero = SpawnAt<PlayerController>("Hero", {1.0f, 2.0f, 0.0f});
    EXPECT_TRUE(hero.GetObject().IsPersistent());

    SpawnAt<PlayerController>("SceneHero", {5.0f, -3.0f, 0.0f});
    world.StepFrames(1);

    EXPECT_EQ(PlayerController::Instance(), &hero);
    EXPECT_FLOAT_EQ(hero.spawnPosition.x, 5.0f);
    EXPECT_FLOAT_EQ(hero.spawnPosition.y, -3.0f);
    // Only spawnPosition takes the duplicate's place (5, -3); the hero itself is not moved and
    // stays at x = 1.
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().x, 1.0f);
}

TEST_F(SceneSingletonTest, DuplicateHubLeavesTheHeroSpawnPositionAlone) {
    PlayerController& hero = SpawnAt<PlayerController>("Hero", {1.0f, 2.0f, 0.0f});
    GameController& hub = SpawnAt<GameController>("Hub", {0.0f, 0.0f, 0.0f});
    SpawnAt<GameController>("SceneHub", {7.0f, 7.0f, 0.0f});
    world.StepFrames(1);

    EXPECT_EQ(GameController::Instance(), &hub);
    // The duplicate hub stood at (7, 7). The hero still holds the value that means no spawn
    // position, so the handover belongs to hero copies alone.
    EXPECT_FLOAT_EQ(hero.spawnPosition.x, PlayerController::noSpawnPosition.x);
    EXPECT_FLOAT_EQ(hero.spawnPosition.y, PlayerController::noSpawnPosition.y);
}

TEST_F(SceneSingletonTest, PersistentClaimSurvivesASceneLoad) {
    world.runtime.Scenes().RegisterScene("Other", [](engine::Scene& scene) {
        scene.CreateObject("OtherHero").AddComponent<PlayerController>();
    });
    engine::Object& parent = world.CreateObject("Parent");
    engine::Object& heroObject = parent.CreateChild("Hero");
    PlayerController& hero = heroObject.AddComponent<PlayerController>();
    // Claiming has detached the hero from Parent, so unloading the scene with Parent in it cannot
    // take the hero along.
    EXPECT_EQ(heroObject.Parent(), nullptr);

    world.runtime.Scenes().LoadScene("Other");
    world.StepFrames(2);

    EXPECT_EQ(PlayerController::Instance(), &hero);
    EXPECT_EQ(world.runtime.Find("OtherHero"), nullptr);
}

TEST_F(SceneSingletonTest, DefaultInstanceUsesTheTemplateNamedAfterTheTypeElseABareObject) {
    PlayerController& bare = PlayerController::CreateDefaultInstance();
    EXPECT_EQ(bare.GetObject().name, "PlayerController-Runtime");
    EXPECT_TRUE(bare.GetObject().IsPersistent());
    // The slot has to be free again, or the instance made from the template below would be a
    // duplicate and be destroyed.
    world.runtime.Destroy(bare.GetObject());
    world.StepFrames(1);

    // Registered under the type's own name, which is how CreateDefaultInstance finds it. The
    // object's name then tells the paths apart: "(Clone)" from a template, "-Runtime" for a bare
    // object.
    world.runtime.RegisterTemplate("PlayerController",
                                   [](engine::Object& root) { root.AddComponent<PlayerController>(); });
    PlayerController& made = PlayerController::CreateDefaultInstance();
    EXPECT_EQ(made.GetObject().name, "PlayerController(Clone)");
    EXPECT_EQ(PlayerController::Instance(), &made);
}
