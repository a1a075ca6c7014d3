#include "activities/decoration/Grid.h"
#include "activities/decoration/GridSpace.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

TEST(OlderGridTest, TheNearestPointRoundsHalvesToTheEvenNeighbour) {
    TestWorld world;
    Grid& grid = world.CreateObject("Grid").AddComponent<Grid>();
    grid.colums = 6;
    grid.rows = 6;
    struct Case {
        engine::Vector3 position, expected;
    };
    const engine::Vector3 fallback{-9.0f, -9.0f, 0.0f};
    const Case cases[] = {
        {{2.5f, 3.5f, 0.0f}, {2.0f, 4.0f, 0.0f}},
        {{0.5f, 1.5f, 0.0f}, {0.0f, 2.0f, 0.0f}},
        {{4.5f, 5.5f, 0.0f}, {4.0f, 6.0f, 0.0f}},
        {{1.49f, 0.51f, 0.0f}, {1.0f, 1.0f, 0.0f}},
        {{0.0f, 0.0f, -2.5f}, {0.0f, 0.0f, -2.0f}},
        {{6.0f, 1.0f, 0.0f}, fallback},
        {{-0.1f, 1.0f, 0.0f}, fallback},
        {{1.0f, 6.0f, 0.0f}, fallback},
    };
    for (const Case& c : cases) {
        const engine::Vector3 point = grid.GetNearestPointOnGrid(c.position, fallback);
        EXPECT_FLOAT_EQ(point.x, c.expected.x) << c.position.x << ", " << c.position.y;
        EXPECT_FLOAT_EQ(point.y, c.expected.y) << c.position.x << ", " << c.position.y;
        EXPECT_FLOAT_EQ(point.z, c.expected.z) << c.position.z;
    }
    // From a grid of its own origin and spacing.
    grid.GetTransform().SetPosition({10.0f, 20.0f, 0.0f});
    grid.size = 2.0f;
    const engine::Vector3 point = grid.GetNearestPointOnGrid({13.0f, 27.0f, 0.0f}, fallback);
    EXPECT_FLOAT_EQ(point.x, 14.0f) << "1.5 cells round to 2, not to the middle of a cell";
    EXPECT_FLOAT_EQ(point.y, 28.0f) << "3.5 cells round to 4";
}

TEST(OlderGridTest, DrawingMakesOneSquarePerPointIndexedColumnByColumnAndErasingTakesThemAway) {
    TestWorld world;
    Grid& grid = world.CreateObject("Grid").AddComponent<Grid>();
    grid.DrawGrid();
    ASSERT_EQ(grid.createdScares.size(), 25u);
    const GridSpace* square = grid.SpaceAt(2, 3);
    ASSERT_TRUE(square);
    EXPECT_EQ(square->Index, 17);
    EXPECT_EQ(square->RowIndex, 2);
    EXPECT_EQ(square->ColumIndex, 3);
    EXPECT_FLOAT_EQ(square->PositionOfThePoint.x, 3.0f);
    EXPECT_FLOAT_EQ(square->PositionOfThePoint.y, 2.0f);
    EXPECT_EQ(grid.SpaceAt(4, 4)->Index, 24);
    grid.EraseGrid();
    EXPECT_TRUE(grid.createdScares.empty());
    world.StepFrames(1);
    EXPECT_FALSE(grid.SpaceAt(2, 3)) << "the erased squares are gone";
}

TEST(OlderGridTest, APreviewTintKeepsItsColourButAlwaysTakesTheSameAlpha) {
    TestWorld world;
    GridSpace& square = world.CreateObject("Square").AddComponent<GridSpace>();
    engine::SpriteRenderer& preview = world.CreateObject("Preview").AddComponent<engine::SpriteRenderer>();
    square.PreviewSprite = &preview;
    square.FreeColor = {0.1f, 0.8f, 0.3f, 1.0f};
    square.OcupiedColor = {0.9f, 0.2f, 0.1f, 0.2f};
    square.ChangeToFreeColorPreview();
    EXPECT_FLOAT_EQ(preview.color.g, 0.8f);
    EXPECT_FLOAT_EQ(preview.color.a, 109.0f / 255.0f);
    square.ChangeToOcupiedColorPreview();
    EXPECT_FLOAT_EQ(preview.color.r, 0.9f);
    EXPECT_FLOAT_EQ(preview.color.a, 109.0f / 255.0f);
}

} // namespace
