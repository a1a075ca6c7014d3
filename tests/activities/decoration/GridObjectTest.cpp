/*
 * Checks how a piece finds its point on the farm grid and how the squares report that it stands
 * there. SetUp registers the square that the grid draws, and Soil makes a piece which snaps once
 * it is active. Squares and pieces meet through trigger colliders, so time has to be stepped after
 * a piece or the grid changes and before a square is read.
 */
#include "activities/decoration/GridObject.h"
#include "activities/decoration/Grid.h"
#include "activities/decoration/GridSpace.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/util/CollisionListener.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

// A farm grid of 3 columns and 2 rows at (10, 20) whose squares sense what stands on them, as the
// village's patch builds it, and the dug soil that lives on it.
class GridObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.runtime.RegisterTemplate("Square", [](engine::Object& root) {
            GridSpace& space = root.AddComponent<GridSpace>();
            engine::BoxCollider2D& touch = root.AddComponent<engine::BoxCollider2D>();
            touch.size = {0.9f, 0.9f};
            touch.isTrigger = true;
            CollisionListener& listener = root.AddComponent<CollisionListener>();
            listener.getAllCollisions = true;
            space.ColitionListener = engine::Ref<CollisionListener>(&listener);
        });
        engine::Object& field = world.CreateObject("Field");
        field.transform.SetPosition({10.0f, 20.0f, 0.0f});
        grid = &field.AddComponent<Grid>();
        grid->colums = 3;
        grid->rows = 2;
        grid->SquareSpace = "Square";
    }

    GridObject& Soil(engine::Vector3 at) {
        engine::Object& soil = world.CreateObject("Soil");
        // The object stays inactive while it is put together, so that the piece already has its
        // position, collider and grid when it becomes active.
        soil.SetActive(false);
        soil.transform.SetPosition(at);
        // Kinematic, so that gravity does not pull the soil off the point it snapped to.
        soil.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        engine::BoxCollider2D& area = soil.AddComponent<engine::BoxCollider2D>();
        // Small enough to touch one square: from the centre, 0.3 plus the square's 0.45 is 0.75,
        // short of the next square 1 unit away.
        area.size = {0.6f, 0.6f};
        area.isTrigger = true;
        GridObject& piece = soil.AddComponent<GridObject>();
        piece.GridScene = engine::Ref<Grid>(grid);
        soil.SetActive(true);
        return piece;
    }

    TestWorld world{1.0f / 50.0f};
    Grid* grid = nullptr;
};

TEST_F(GridObjectTest, APieceTheSceneSetOnAGridSnapsToItsNearestPointAndOffTheGridStaysPut) {
    struct Case {
        engine::Vector3 placed, expected;
    };
    const Case cases[] = {
        {{11.2f, 20.15f, 0.0f}, {11.0f, 20.0f, 0.0f}}, {{12.45f, 20.9f, 0.0f}, {12.0f, 21.0f, 0.0f}},
        {{10.5f, 21.5f, 0.0f}, {10.0f, 22.0f, 0.0f}}, // halves go to the even point
        {{14.0f, 20.0f, 0.0f}, {14.0f, 20.0f, 0.0f}}, // east of the grid: not flung to the origin
        {{10.0f, 19.2f, 0.0f}, {10.0f, 19.2f, 0.0f}}, // south of it
    };
    for (const Case& c : cases) {
        GridObject& piece = Soil(c.placed);
        world.StepSeconds(0.05f);
        const engine::Vector3 at = piece.GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.placed.x << ", " << c.placed.y;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.placed.x << ", " << c.placed.y;
        EXPECT_EQ(piece.GridScene.Get(), grid) << "with no hero to offer one, it keeps its own grid";
        // The piece is removed and a frame run, so the next case starts on an empty grid.
        world.runtime.Destroy(piece.GetObject());
        world.StepFrames(1);
    }
}

TEST_F(GridObjectTest, TheSquareUnderAPieceIsTakenWhileItStandsThereAcrossRedrawings) {
    // It snaps to (11, 21), one step from the field's origin on both axes, hence row 1 and column
    // 1. The grid is drawn afterwards, so the new square must notice a piece that was there before
    // it.
    GridObject& piece = Soil({11.1f, 21.2f, 0.0f});
    world.StepSeconds(0.05f);
    grid->DrawGrid();
    world.StepSeconds(0.1f);
    GridSpace* square = grid->SpaceAt(1, 1);
    ASSERT_TRUE(square);
    EXPECT_FALSE(square->FreeSpace);
    EXPECT_EQ(square->CurrentObjectinPlace.Get(), &piece.GetObject());
    EXPECT_EQ(piece.RowIndex, 1);
    EXPECT_EQ(piece.ColumIndex, 1);
    EXPECT_TRUE(grid->SpaceAt(0, 1)->FreeSpace);
    EXPECT_TRUE(grid->SpaceAt(1, 2)->FreeSpace);

    // Erased when editor mode stops and drawn again when it starts: the new square finds it again.
    grid->EraseGrid();
    world.StepFrames(2);
    grid->DrawGrid();
    world.StepSeconds(0.1f);
    // Erasing removed the old squares, so the pointer from before must not be used again and the
    // square is fetched anew.
    square = grid->SpaceAt(1, 1);
    ASSERT_TRUE(square);
    EXPECT_FALSE(square->FreeSpace);

    // Filled in: the square is free again.
    world.runtime.Destroy(piece.GetObject());
    // The square needs time to notice that the piece has gone before it gives up both the flag and
    // the reference.
    world.StepSeconds(0.1f);
    EXPECT_TRUE(square->FreeSpace);
    EXPECT_FALSE(square->CurrentObjectinPlace);
}

} // namespace
