/*
 * Runs the navigation system inside a whole test world and checks when meshes are baked, what is
 * cut out of them and how agents react. Grounds are added as surfaces, to the test scene or to
 * scenes registered with a builder function. The results are read back through path queries, point
 * samples, agent positions and bake counters. New ground shows in a query at once, while a moved
 * obstacle needs world time to pass first, so the order of steps and queries matters.
 */
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/navigation/NavGeometry.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The object is left at its default place, so center and size read as scene coordinates: {0, 0}
// with {20, 20} covers -10 to 10 on both axes.
void AddGround(Scene& scene, Vector2 center, Vector2 size) {
    Object& o = scene.CreateObject("Ground");
    o.AddComponent<NavMeshSurface>().AddRectangle(center, size);
}

class NavigationSystemTest : public ::testing::Test {
protected:
    TestWorld world;
    NavigationSystem& nav = world.runtime.GetSystem<NavigationSystem>();

    // Made through the runtime and marked persistent, so the agent is not tied to a scene and
    // outlives the unload under test.
    NavMeshAgent& PersistentAgent(Vector3 at) {
        Object& o = world.runtime.CreateObject("Companion");
        world.runtime.MakePersistent(o);
        o.transform.SetPosition(at);
        auto& agent = o.AddComponent<NavMeshAgent>();
        agent.speed = 5.0f;
        return agent;
    }

    // True only for a complete path of two corners, its start and its end. CalculatePath also
    // returns true for a partial path, so the status is checked as well, and a detour round a hole
    // shows up as a third corner.
    bool StraightAcross(Vector2 from, Vector2 to) {
        NavMeshPath path;
        return Navigation::CalculatePath({from.x, from.y, 0}, {to.x, to.y, 0}, path) &&
               path.status == NavMeshPathStatus::PathComplete && path.corners.size() == 2;
    }
};

TEST_F(NavigationSystemTest, AScenesMeshComesWithItsLoadAndGoesWithItsUnload) {
    SceneManager& scenes = world.runtime.Scenes();
    scenes.RegisterScene("Meadow", [](Scene& s) { AddGround(s, {0, 0}, {20, 20}); });
    NavMeshAgent& agent = PersistentAgent({1.0f, 1.0f});
    EXPECT_FALSE(agent.isOnNavMesh());

    scenes.LoadScene("Meadow", LoadSceneMode::Additive);
    Scene* meadow = scenes.GetSceneByName("Meadow");
    ASSERT_NE(meadow, nullptr);
    ASSERT_NE(nav.MeshOf(*meadow), nullptr);
    // An agent waiting off any mesh stands on the new one at once.
    EXPECT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({5.0f, 1.0f, 0.0f}));
    world.StepFrames(10);
    EXPECT_GT(agent.GetTransform().Position().x, 1.5f);

    scenes.UnloadSceneAsync(*meadow);
    world.StepFrames(1);
    EXPECT_EQ(nav.MeshOf(*meadow), nullptr);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    Vector3 at = agent.GetTransform().Position();
    world.StepFrames(10);
    EXPECT_EQ(agent.GetTransform().Position(), at);

    // Loading it again bakes a fresh mesh.
    scenes.LoadScene("Meadow", LoadSceneMode::Additive);
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavigationSystemTest, ASceneBuiltFromManyCellsIsBakedOnce) {
    SceneManager& scenes = world.runtime.Scenes();
    scenes.RegisterScene("Tiles", [](Scene& s) {
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 5; ++y)
                AddGround(s, {x + 0.5f, y + 0.5f}, {1, 1});
    });
    int before = nav.BakeCount();
    scenes.LoadScene("Tiles", LoadSceneMode::Additive);
    world.StepFrames(3);
    EXPECT_EQ(nav.BakeCount(), before + 1);
    // Crosses nine cell borders along y = 2.5; a seam left between two cells would break the path
    // or add corners.
    EXPECT_TRUE(StraightAcross({0.5f, 2.5f}, {9.5f, 2.5f}));
}

TEST_F(NavigationSystemTest, AnObstacleThatMovesOrSwitchesOffIsCutAgainOnceItHoldsStill) {
    AddGround(world.TestScene(), {0, 0}, {60, 12});
    Object& cart = world.CreateObject("Cart");
    cart.AddComponent<BoxCollider2D>().size = {2, 4};
    cart.AddComponent<NavMeshObstacle>();
    EXPECT_FALSE(StraightAcross({-8, 0}, {8, 0}));
    const int bakes = nav.BakeCount();

    // Rolling along: no bake while it moves.
    for (int i = 0; i < 30; ++i) {
        // Ends at y = 29 * 0.15 = 4.35, where the cart covers y 2.35 to 6.35 and the line y = 0 is
        // free.
        cart.transform.SetPosition({0, i * 0.15f});
        world.StepFrames(1);
    }
    EXPECT_EQ(nav.BakeCount(), bakes);
    // The cart has left this line, yet its old cut stays until the next bake.
    EXPECT_FALSE(StraightAcross({-8, 0}, {8, 0}));
    // Standing still for 0.6 s is enough to let the new cut be made, in one single bake.
    world.StepSeconds(0.6f);
    EXPECT_EQ(nav.BakeCount(), bakes + 1);
    EXPECT_TRUE(StraightAcross({-8, 0}, {8, 0}));
    EXPECT_FALSE(StraightAcross({-8, 4.35f}, {8, 4.35f}));

    cart.GetComponent<BoxCollider2D>()->SetEnabled(false);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(StraightAcross({-8, 4.35f}, {8, 4.35f}));
    cart.GetComponent<BoxCollider2D>()->SetEnabled(true);
    world.StepSeconds(0.6f);
    EXPECT_FALSE(StraightAcross({-8, 4.35f}, {8, 4.35f}));
    // Switched off with its object, it is gone at once.
    cart.SetActive(false);
    EXPECT_TRUE(StraightAcross({-8, 4.35f}, {8, 4.35f}));
    // Time for any further bake to show. The four counted are the move, the collider off, the
    // collider on and the object switched off.
    world.StepSeconds(2.0f);
    EXPECT_EQ(nav.BakeCount(), bakes + 4);
}

TEST_F(NavigationSystemTest, AnObstacleChangeBakesOnlyTheTilesAroundIt) {
    AddGround(world.TestScene(), {0, 0}, {100, 12});
    Object& gate = world.CreateObject("Gate");
    gate.transform.SetPosition({40, 0});
    // At 14 high on ground 12 high, the gate closes the way completely. It stands near the right
    // end, far from the tiles at the left.
    gate.AddComponent<BoxCollider2D>().size = {1, 14};
    auto& obstacle = gate.AddComponent<NavMeshObstacle>();
    // The change must be cut on the next frame, without the wait for the obstacle to hold still.
    obstacle.carveOnlyStationary = false;
    NavMesh* mesh = nav.MeshOf(world.TestScene());
    ASSERT_NE(mesh, nullptr);
    EXPECT_FALSE(StraightAcross({-45, 0}, {45, 0}));
    const int tiles = mesh->TileBakeCount();

    gate.GetComponent<BoxCollider2D>()->SetEnabled(false);
    world.StepFrames(1);
    EXPECT_TRUE(StraightAcross({-45, 0}, {45, 0}));
    EXPECT_GT(mesh->TileBakeCount(), tiles);
    // Fewer new tile bakes than the mesh has tiles means that some tile was left as it was.
    EXPECT_LT(mesh->TileBakeCount() - tiles, mesh->TileCount());
}

TEST_F(NavigationSystemTest, AWalkingAgentFollowsARebakedMesh) {
    AddGround(world.TestScene(), {0, 0}, {20, 12});
    Object& agentObject = world.CreateObject("Villager");
    agentObject.transform.SetPosition({-8, 0});
    auto& agent = agentObject.AddComponent<NavMeshAgent>();
    agent.speed = 2.0f;
    agent.updateRotation = false;
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    world.StepSeconds(1.0f);
    EXPECT_EQ(agent.path().corners.size(), 2u);

    Object& crate = world.CreateObject("Crate");
    crate.transform.SetPosition({2, 0});
    crate.AddComponent<BoxCollider2D>().size = {1, 3};
    crate.AddComponent<NavMeshObstacle>();
    // One frame is enough for a newly made obstacle: it is cut in and the agent's path is replaced
    // by one that goes round.
    world.StepFrames(1);
    EXPECT_GT(agent.path().corners.size(), 2u);
    EXPECT_TRUE(agent.hasPath());
    world.StepSeconds(10.0f);
    EXPECT_NEAR(agentObject.transform.Position().x, 8.0f, 1e-3f);
}

TEST_F(NavigationSystemTest, SolidStaticCollidersOnObstacleLayersAreCutOut) {
    constexpr int kBuildings = 9;
    Object& ground = world.CreateObject("Ground");
    auto& surface = ground.AddComponent<NavMeshSurface>();
    surface.obstacleLayers = 1 << kBuildings;

    auto place = [&](const char* name, Vector2 at, int layer) -> Object& {
        Object& o = world.CreateObject(name);
        o.layer = layer;
        o.transform.SetPosition({at.x, at.y});
        o.AddComponent<BoxCollider2D>().size = {1, 1};
        return o;
    };
    // Only the house meets every condition for being cut. The others each miss one: the fence is
    // on layer 0, the zone is a trigger, the barrow has a body and the villager is an agent.
    place("House", {-4, 0}, kBuildings);
    place("Fence", {-2, 0}, 0);
    place("Zone", {0, 0}, kBuildings).GetComponent<BoxCollider2D>()->isTrigger = true;
    place("Barrow", {2, 0}, kBuildings).AddComponent<Rigidbody2D>();
    place("Villager", {4, 0}, kBuildings).AddComponent<NavMeshAgent>();
    surface.AddRectangle({0, 0}, {12, 6});

    NavMesh* mesh = surface.GetNavMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_FALSE(mesh->Contains({-4, 0}));
    EXPECT_TRUE(mesh->Contains({-2, 0}));
    EXPECT_TRUE(mesh->Contains({0, 0}));
    EXPECT_TRUE(mesh->Contains({2, 0}));
    EXPECT_TRUE(mesh->Contains({4, 0}));
}

TEST_F(NavigationSystemTest, SurfaceShapesFollowTheirObjectAndItsColliders) {
    Object& island = world.CreateObject("Island");
    island.transform.SetPosition({30, 0});
    island.transform.SetLocalScale({2, 1, 1});
    auto& surface = island.AddComponent<NavMeshSurface>();
    surface.AddRectangle({0, 0}, {4, 4}); // 8 x 4 once scaled
    Object& pond = world.CreateObject("Pond");
    pond.transform.SetPosition({-30, 0});
    auto& water = pond.AddComponent<CircleCollider2D>();
    water.radius = 3;
    water.isTrigger = true; // walkable ground need not be solid
    pond.AddComponent<NavMeshSurface>().useColliders = true;

    NavMeshHit hit;
    // Outside the unscaled half width of 2 but inside the scaled one of 4. The search distance of
    // 0.01 makes each sample ask whether the point itself is on the mesh.
    EXPECT_TRUE(Navigation::SamplePosition({33, 0, 0}, hit, 0.01f));
    EXPECT_FALSE(Navigation::SamplePosition({30, 2.5f, 0}, hit, 0.01f));
    // The circle of radius 3 loses the agent radius of 0.25 at its rim, so 2.5 is still on the
    // mesh; 3.5 is outside the circle.
    EXPECT_TRUE(Navigation::SamplePosition({-30, 2.5f, 0}, hit, 0.01f));
    EXPECT_FALSE(Navigation::SamplePosition({-30, 3.5f, 0}, hit, 0.01f));
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0}, hit, 5.0f));
    // Both shapes are in the test scene's one mesh, yet no path joins them.
    NavMeshPath path;
    EXPECT_TRUE(Navigation::CalculatePath({29, 0, 0}, {-29, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

TEST_F(NavigationSystemTest, AnAgentPrefersItsOwnScenesMeshWhereScenesOverlap) {
    SceneManager& scenes = world.runtime.Scenes();
    scenes.RegisterScene("House", [](Scene& s) {
        // Made before the floor: it stands on the floor once the floor is baked.
        Object& keeper = s.CreateObject("Keeper");
        keeper.transform.SetPosition({0, 0});
        keeper.AddComponent<NavMeshAgent>();
        AddGround(s, {0, 0}, {6, 6});
    });
    // Laid before the house is loaded and reaching to 20, so the keeper has this ground under it
    // too and must still take the house's mesh.
    AddGround(world.TestScene(), {0, 0}, {40, 40});
    scenes.LoadScene("House", LoadSceneMode::Additive);
    Scene* house = scenes.GetSceneByName("House");
    ASSERT_NE(house, nullptr);
    NavMeshAgent* keeper = world.runtime.FindObjectOfType<NavMeshAgent>();
    ASSERT_NE(keeper, nullptr);
    ASSERT_TRUE(keeper->isOnNavMesh());
    // The house's floor ends at 3 (2.75 with the radius); the test scene's ground goes on.
    EXPECT_FALSE(keeper->SetDestination({12, 0, 0}));
    // x = 4 is 1.25 past the mesh's end and is accepted with the nearest point as the goal, while
    // 12 is 9.25 past it and is refused.
    ASSERT_TRUE(keeper->SetDestination({4, 0, 0}));
    world.StepSeconds(2.0f);
    EXPECT_NEAR(keeper->GetTransform().Position().x, 2.75f, 0.1f);
}

} // namespace
