/*
 * Builds a sliding picture board from sprites and two registered templates, then checks what
 * Puzzle1Logic made of them. Build fills the fields of an inactive board, wakes it and runs one
 * frame, and the tests read tiles, borders, home cells and neighbour numbers straight from the
 * component. Nine sprites give a three by three board whose last tile is the gap, while eight have
 * no whole square root and leave the board empty yet initialized.
 */
#include "puzzles/boards/slidingtile/Puzzle1Logic.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/slidingtile/Puzzle1Block.h"
#include "puzzles/boards/slidingtile/TokenLogic.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// A board built from its sprites and the two templates, as a scene without placed tiles has it.
class BuiltPictureTest : public ::testing::Test {
protected:
    BuiltPictureTest() {
        world.runtime.RegisterTemplate("TestTile", [](engine::Object& root) {
            root.AddComponent<engine::SpriteRenderer>();
            root.AddComponent<engine::BoxCollider2D>().isTrigger = true;
            root.CreateChild("Sensors").AddComponent<Puzzle1Block>();
            root.AddComponent<TokenLogic>();
        });
        world.runtime.RegisterTemplate(
            "TestBorder", [](engine::Object& root) { root.AddComponent<engine::BoxCollider2D>(); });
    }

    Puzzle1Logic& Build(int sprites) {
        engine::Object& board = world.CreateObject("Board");
        // Kept inactive until the fields below are set, so the component doesn't wake without its
        // templates, sprites and parents.
        board.SetActive(false);
        Puzzle1Logic& logic = board.AddComponent<Puzzle1Logic>();
        logic.useInstancedPuzzle = false;
        logic.tokenTemplate = "TestTile";
        logic.borderTemplate = "TestBorder";
        for (int i = 0; i < sprites; ++i)
            logic.tokenImage.push_back(
                engine::Sprite::Create("Part" + std::to_string(i), 28.0f, 28.0f, 10.0f));
        // back() on an empty vector is undefined, so a board of no sprites gets a null hidden
        // image. With nine sprites this is Part8, in line with the hidden index 8.
        logic.tokenHideImage = logic.tokenImage.empty() ? nullptr : logic.tokenImage.back();
        engine::Object& tiles = board.CreateChild("Tiles");
        engine::Object& borders = board.CreateChild("Borders");
        logic.tokensParent = engine::Ref<engine::Object>(&tiles);
        logic.bordersParent = engine::Ref<engine::Object>(&borders);
        board.SetActive(true);
        world.StepFrames(1);
        return logic;
    }

    TestWorld world;
};

} // namespace

TEST_F(BuiltPictureTest, NineSpritesMakeATileEachInReadingOrderInsideARingOfBorders) {
    Puzzle1Logic& logic = Build(9);
    ASSERT_EQ(logic.instantiatedTokens.size(), 9u);
    EXPECT_EQ(logic.borderNumber, 3);
    // A ring one cell wide round three by three cells takes 5 * 5 - 3 * 3 = 16 borders.
    EXPECT_EQ(logic.bordersParent->transform.ChildCount(), 16);
    EXPECT_EQ(logic.instantiatedTokens[0]->GetObject().name, "Part0");
    EXPECT_EQ(logic.tokenHiddenIndex, 8);
    ASSERT_TRUE(logic.tokenHide);
    EXPECT_FALSE(logic.tokenHide->ActiveSelf()) << "the hidden tile's cell is the gap";
    // Home cells lie a tile's slide apart, so that a tile slides from cell to cell.
    const engine::Vector3 first = logic.initialPosition[0];
    const engine::Vector3 second = logic.initialPosition[1];
    const engine::Vector3 below = logic.initialPosition[3];
    EXPECT_NEAR(second.x - first.x, TokenLogic::Step, 1e-4f);
    EXPECT_NEAR(first.y - below.y, TokenLogic::Step, 1e-4f);
    EXPECT_TRUE(logic.initialized);
}

TEST_F(BuiltPictureTest, ASpriteCountThatIsNoSquareBuildsNothing) {
    Puzzle1Logic& logic = Build(8);
    EXPECT_TRUE(logic.instantiatedTokens.empty());
    EXPECT_EQ(logic.bordersParent->transform.ChildCount(), 0);
    // Set even though no tiles were built, so the flag tells that the start has run and not that
    // there is a board to play.
    EXPECT_TRUE(logic.initialized);
    logic.ShuffleTokens(); // nothing to shuffle, and no fault
    logic.CheckWinner();
}

TEST_F(BuiltPictureTest, NeighboursFollowTheBoardsOwnNumbering) {
    Puzzle1Logic& logic = Build(9);
    using D = Enums::Direction;
    // Up adds a side to the index and Down takes one off, so Up from cell 4 is 7. On screen cell 3
    // lies below cell 0, which makes Up lead to the row beneath.
    const struct {
        int cell;
        D direction;
        int expected;
    } cases[] = {
        {4, D::Up, 7},     {4, D::Down, 1},  {4, D::Right, 5}, {4, D::Left, 3},
        {2, D::Right, -1}, {3, D::Left, -1}, {7, D::Up, -1},   {1, D::Down, -1},
        {4, D::None, -1},  {9, D::Up, -1},   {-1, D::Up, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logic.GetNeighbourIndex(c.cell, c.direction), c.expected)
            << c.cell << " " << static_cast<int>(c.direction);
    EXPECT_EQ(logic.AvailableNeighbours(0), (std::vector<int>{3, 1}));
}
