/*
 * Bakes meshes straight from outlines, with no world or agent, and checks the paths, nearest
 * points and warnings that come out. The fixture holds a 20 by 10 ground to which a test may add
 * obstacles before it calls Bake; queries then go to the baked mesh. The shape cases bake their
 * own sources and compare each leg of the path with the obstacle outlines through the helpers of
 * NavGeometry.h, so the mesh isn't judged by its own answers alone.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/core/Log.h"
#include "tests/engine/navigation/NavGeometry.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

NavOutline Rect(Vector2 min, Vector2 max) {
    return {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
}

NavOutline Circle(Vector2 c, float r) {
    NavOutline out;
    for (int i = 0; i < 32; ++i) {
        float a = static_cast<float>(i) * 6.2831853f / 32.0f;
        out.push_back(c + Vector2{std::cos(a), std::sin(a)} * r);
    }
    return out;
}

class NavMeshTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the mesh and destroyed after it.
    LogCapture log;
    NavMesh mesh;
    NavMeshSources sources;

    void SetUp() override { sources.AddWalkableRectangle({-10.0f, -5.0f}, {10.0f, 5.0f}); }
};

TEST_F(NavMeshTest, OpenGroundGivesAStraightLine) {
    ASSERT_TRUE(mesh.Bake(sources));
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({-8.0f, 1.0f}, {8.0f, -1.0f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Two corners are just the start and the end; a third would mean that the path bends on open
    // ground.
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.corners.front().x, -8.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 8.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().y, -1.0f, 1e-3f);
    EXPECT_NEAR(path.Length(), Vector2::Distance({-8.0f, 1.0f}, {8.0f, -1.0f}), 1e-3f);
}

// Each obstacle stands across the straight line from (-8, 0) to (8, 0).
struct ObstacleCase {
    const char* name;
    std::vector<NavOutline> obstacles;
    Vector2 probe; // a point inside an obstacle
};

class NavMeshObstacleTest : public ::testing::TestWithParam<ObstacleCase> {
protected:
    LogCapture log;
};

TEST_P(NavMeshObstacleTest, PathsGoAroundObstaclesAndKeepTheAgentRadius) {
    const ObstacleCase& c = GetParam();
    NavMeshSources sources;
    sources.AddWalkableRectangle({-10.0f, -5.0f}, {10.0f, 5.0f});
    sources.obstacles = c.obstacles;
    NavMesh mesh;
    NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    ASSERT_TRUE(mesh.Bake(sources, settings));
    // The probe checks that the obstacle was cut out of the mesh at all, before anything is asked
    // of the path.
    EXPECT_FALSE(mesh.Contains(c.probe));

    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({-8.0f, 0.0f}, {8.0f, 0.0f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners.size(), 2u);
    // The straight line is 16 long. The shortest detour is the one through the gap between the two
    // boxes, about 16.2, so the bound still holds there while a path cut through an obstacle would
    // fail it.
    EXPECT_GT(path.Length(), 16.05f);
    // Clear of every obstacle by most of the radius (the bake works on a grid of 0.1).
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (const NavOutline& o : c.obstacles)
            EXPECT_GT(SegmentToOutlineDistance(Flat(path.corners[i - 1]), Flat(path.corners[i]), o), 0.15f)
                << "segment " << i;
}

// The cup's probe is at x = 1.5, inside its back wall, because the origin lies in its open hollow.
// The two boxes reach the ground's edges, so the gap from y = 1 to 2.5 is the only way through; a
// radius of 0.3 on both sides leaves 0.9 of it.
INSTANTIATE_TEST_SUITE_P(
    Shapes, NavMeshObstacleTest,
    ::testing::Values(ObstacleCase{"Box", {Rect({-1.0f, -3.0f}, {1.0f, 3.0f})}, {0.0f, 0.0f}},
                      ObstacleCase{"Circle", {Circle({0.0f, 0.0f}, 2.5f)}, {0.0f, 2.0f}},
                      // A cup open to the left: the walk must leave it round its rim, not cut through.
                      ObstacleCase{"ConcaveCup",
                                   {{{-2.0f, -3.0f},
                                     {2.0f, -3.0f},
                                     {2.0f, 3.0f},
                                     {-2.0f, 3.0f},
                                     {-2.0f, 2.0f},
                                     {1.0f, 2.0f},
                                     {1.0f, -2.0f},
                                     {-2.0f, -2.0f}}},
                                   {1.5f, 0.0f}},
                      ObstacleCase{"TwoBoxesWithAGap",
                                   {Rect({-1.0f, -5.0f}, {1.0f, 1.0f}), Rect({-1.0f, 2.5f}, {1.0f, 5.0f})},
                                   {0.0f, -1.0f}}),
    [](const ::testing::TestParamInfo<ObstacleCase>& info) { return std::string(info.param.name); });

TEST_F(NavMeshTest, AWallAcrossTheAreaGivesAPartialPathToItsNearSide) {
    // The wall sticks out past the ground at both ends, so no strip is left to slip round it.
    sources.AddObstacleRectangle({-0.5f, -6.0f}, {0.5f, 6.0f});
    ASSERT_TRUE(mesh.Bake(sources));
    NavMeshPath path;
    // A partial path still counts as success; callers must read the status to learn that the
    // target wasn't reached. It ends near x = -0.75, the wall's face less the agent radius.
    ASSERT_TRUE(mesh.CalculatePath({-8.0f, 0.0f}, {8.0f, 0.0f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, -0.5f);
    EXPECT_GT(path.corners.back().x, -1.2f);
}

TEST_F(NavMeshTest, APointJustOffTheMeshIsTakenToItsNearestPoint) {
    ASSERT_TRUE(mesh.Bake(sources));
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({0.0f, 0.0f}, {0.0f, 6.0f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The border, less the agent radius.
    EXPECT_NEAR(path.corners.back().y, 4.75f, 0.1f);

    NavMeshHit hit;
    // The walkable edge is at 10 - 0.25 = 9.75, so the point is 2.25 away and just within the 2.5
    // allowed.
    EXPECT_TRUE(mesh.SamplePosition({12.0f, 0.0f}, 2.5f, hit));
    EXPECT_NEAR(hit.position.x, 9.75f, 0.1f);
    EXPECT_NEAR(hit.distance, 2.25f, 0.1f);
}

TEST_F(NavMeshTest, EndsBeyondTheSampleDistanceHaveNoPath) {
    ASSERT_TRUE(mesh.Bake(sources));
    NavMeshPath path;
    // The target is 4.25 past the walkable edge at 4.75, beyond what CalculatePath will bridge.
    // The call below has its start out of reach instead, and fails as well.
    EXPECT_FALSE(mesh.CalculatePath({0.0f, 0.0f}, {0.0f, 9.0f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(mesh.CalculatePath({30.0f, 0.0f}, {0.0f, 0.0f}, path));
    NavMeshHit hit;
    EXPECT_FALSE(mesh.SamplePosition({0.0f, 9.0f}, 2.0f, hit));
    EXPECT_FALSE(hit.hit);
}

TEST_F(NavMeshTest, AConcaveWalkableAreaBendsThePathRoundItsInnerCorner) {
    NavMeshSources l;
    // An L with its inner corner at (2, 2). The straight line between the two ends would pass
    // through (5, 5), outside the area, so at least one corner is needed between them.
    l.walkable.push_back(
        {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 2.0f}, {2.0f, 2.0f}, {2.0f, 10.0f}, {0.0f, 10.0f}});
    ASSERT_TRUE(mesh.Bake(l));
    EXPECT_FALSE(mesh.Contains({6.0f, 6.0f}));
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({9.0f, 1.0f}, {1.0f, 9.0f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GE(path.corners.size(), 3u);
    // Tests points within each leg and not its ends, since a leg could have both ends on the mesh
    // and still cut across the notch.
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (float t : {0.25f, 0.5f, 0.75f})
            EXPECT_TRUE(mesh.Contains(Flat(Vector3::Lerp(path.corners[i - 1], path.corners[i], t))));
}

TEST_F(NavMeshTest, TouchingCellRectanglesFormOneArea) {
    // As a ground tile map gives them: one rectangle per walkable cell.
    NavMeshSources cells;
    // Makes 48 unit cells. The path below runs along y = 2, the seam between two rows, and crosses
    // eleven seams between columns, so any gap left between cells would bend or break it.
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 4; ++y)
            cells.AddWalkableRectangle({static_cast<float>(x), static_cast<float>(y)},
                                       {static_cast<float>(x + 1), static_cast<float>(y + 1)});
    ASSERT_TRUE(mesh.Bake(cells));
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({0.5f, 2.0f}, {11.5f, 2.0f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavMeshTest, NothingWalkableBakesAnEmptyMesh) {
    // No sources at all is one way to get an empty mesh; the second bake has ground, but an
    // obstacle larger than it on every side takes everything away.
    NavMeshSources none;
    EXPECT_FALSE(mesh.Bake(none));
    EXPECT_TRUE(mesh.IsEmpty());

    sources.AddObstacleRectangle({-11.0f, -6.0f}, {11.0f, 6.0f});
    EXPECT_FALSE(mesh.Bake(sources));
    EXPECT_TRUE(mesh.IsEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nothing is left to walk on"));
    NavMeshPath path;
    // Queries on an empty mesh have to fail in the ordinary way, with a false result.
    EXPECT_FALSE(mesh.CalculatePath({0.0f, 0.0f}, {1.0f, 0.0f}, path));
    NavMeshHit hit;
    EXPECT_FALSE(mesh.SamplePosition({0.0f, 0.0f}, 5.0f, hit));
}

TEST_F(NavMeshTest, BadOutlinesAreReportedAndSkipped) {
    NavMeshSources bad;
    bad.walkable.push_back({{0.0f, 0.0f}, {1.0f, 0.0f}});                             // no area
    // The first and third edges cross at (2, 2), so the outline has no clear inside.
    bad.walkable.push_back({{0.0f, 0.0f}, {4.0f, 4.0f}, {4.0f, 0.0f}, {0.0f, 4.0f}}); // a bow tie
    bad.walkable.push_back({{0.0f, 0.0f}, {NAN, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
    // The one good outline; Bake must still succeed with it after dropping the three bad ones.
    bad.AddWalkableRectangle({10.0f, 0.0f}, {14.0f, 4.0f});
    bad.obstacles.push_back({{11.0f, 1.0f}, {INFINITY, 1.0f}, {12.0f, 2.0f}});
    EXPECT_TRUE(mesh.Bake(bad));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "3 walkable outline(s)"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "1 obstacle outline(s)"));
    // This point is a corner of the bad obstacle, so it also shows that nothing was cut out for
    // it. The next one lies where the dropped walkable outlines were drawn.
    EXPECT_TRUE(mesh.Contains({12.0f, 2.0f}));
    EXPECT_FALSE(mesh.Contains({0.5f, 0.5f}));
}

TEST_F(NavMeshTest, AnAreaTooLargeForItsCellSizeIsBakedCoarser) {
    NavMeshSources huge;
    huge.AddWalkableRectangle({-50.0f, -50.0f}, {50.0f, 50.0f});
    NavMeshBuildSettings settings;
    settings.cellSize = 0.1f;
    // The ground would need 1000 by 1000 cells of 0.1. A limit of 40000 allows 200 by 200, so the
    // cell size has to grow to about 100 / 200 = 0.5.
    settings.maxCells = 40000;
    EXPECT_TRUE(mesh.Bake(huge, settings));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "too large"));
    // Settings() gives the cell size that the bake really used, not the 0.1 that was asked for.
    EXPECT_GT(mesh.Settings().cellSize, 0.49f);
    EXPECT_TRUE(mesh.Contains({0.0f, 0.0f}));
}

} // namespace
