/*
 * Builds the mesh of a line inside a 100 by 100 rectangle and compares its vertices and triangle
 * indexes with written-out lists. With a thickness of 10 the vertices lie 5 units to either side
 * of the line.
 */
#include "puzzles/boards/common/UILineRenderer.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

struct LineCase {
    const char* behaviour;
    UILineRenderer::GridSize grid;
    std::vector<engine::Vector2> points;
    std::vector<engine::Vector2> vertices;
    std::vector<int> triangles;
};

class UILineRendererTest : public ::testing::TestWithParam<LineCase> {};

} // namespace

TEST_P(UILineRendererTest, BuildsAQuadOfItsThicknessAlongEverySegment) {
    const LineCase& c = GetParam();
    TestWorld world;
    UILineRenderer& line = world.Spawn<UILineRenderer>();
    line.gridSize = c.grid;
    line.points = c.points;
    line.thickness = 10.0f;
    line.color = engine::Color(1, 0, 0, 1);
    // Grid points are scaled by the rectangle's size over the grid's: on a 2 by 2 grid a cell is
    // 50 wide and point 2 lies at 100, on a 1 by 1 grid point 1 does.
    line.Rebuild({100.0f, 100.0f});
    // Stops the test on a wrong count, since the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(line.Vertices().size(), c.vertices.size()) << c.behaviour;
    for (std::size_t i = 0; i < c.vertices.size(); ++i) {
        EXPECT_NEAR(line.Vertices()[i].position.x, c.vertices[i].x, 1e-3f) << c.behaviour << ", vertex " << i;
        EXPECT_NEAR(line.Vertices()[i].position.y, c.vertices[i].y, 1e-3f) << c.behaviour << ", vertex " << i;
        EXPECT_EQ(line.Vertices()[i].color.r, 1.0f) << "in the graphic's colour";
    }
    EXPECT_EQ(line.Triangles(), c.triangles) << c.behaviour;
}

// A segment adds four vertices, two at each end, and a quad uses the indexes v, v+1, v+3, v+3,
// v+2, v. The corner has three quads, with v = 0, 2 and 4; the middle one joins the end of the
// first segment (2, 3) to the start of the second (4, 5).
INSTANTIATE_TEST_SUITE_P(
    Lines, UILineRendererTest,
    ::testing::Values(LineCase{"one point draws nothing", {1, 1}, {{0, 0}}, {}, {}},
                      LineCase{"a level segment is widened up and down",
                               {1, 1},
                               {{0, 0}, {1, 0}},
                               {{0, -5}, {0, 5}, {100, -5}, {100, 5}},
                               {0, 1, 3, 3, 2, 0}},
                      LineCase{
                          "a corner joins its two segments; the grid scales the points",
                          {2, 2},
                          {{0, 0}, {2, 0}, {2, 2}},
                          {{0, -5}, {0, 5}, {100, -5}, {100, 5}, {105, 0}, {95, 0}, {105, 100}, {95, 100}},
                          {0, 1, 3, 3, 2, 0, 2, 3, 5, 5, 4, 2, 4, 5, 7, 7, 6, 4}},
                      LineCase{"a grid of no cells counts as one, not as a division by zero",
                               {0, 0},
                               {{0, 0}, {1, 0}},
                               {{0, -5}, {0, 5}, {100, -5}, {100, 5}},
                               {0, 1, 3, 3, 2, 0}}));
