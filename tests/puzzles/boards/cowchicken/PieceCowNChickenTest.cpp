/*
 * Steps a small physics world by hand and checks how a block is carried, stopped, put down and
 * reset. BlockBoard builds the scene inside the rig's setup callback; a test then calls the piece
 * directly, sends movement through the rig's hero and button presses through the rig's input, and
 * advances time between checks. Order matters: a block follows movement only after ActivateToken,
 * and the button only from half a second later. Positions are compared in cells, loosely in
 * mid-step and tightly at rest.
 */
#include "puzzles/boards/cowchicken/PieceCowNChicken.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/TweenUtilities.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Cell spacing. From a block's centre, the near side of a block in the next cell lies at 0.58 -
// 0.25 = 0.33 and that of a wall at 0.58 - 0.29 = 0.29. The block shape and ray offsets below rely
// on these distances, so change them together.
constexpr float Cell = 0.58f;
constexpr int BlockOrder = 4;

// A board of one row: the blocks a test asks for, each a half-cell square with a ray a little
// outside each side, and walls wherever the test puts them. Cells are counted from the origin.
struct BlockBoard {
    // The callback fills board and blocks while rig is being constructed, so both are declared
    // before rig. Members are initialised in declaration order: placed after rig, blocks would be
    // used before it exists and board would be set back to null.
    explicit BlockBoard(const std::vector<int>& blockCells,
                        const std::vector<engine::Vector2>& wallCells = {})
        : rig(world, [&](TowerRig& r) {
              board = &r.CreateHidden("Board");
              for (engine::Vector2 wall : wallCells) {
                  engine::Object& w = board->CreateChild("Wall");
                  w.tag = PieceCowNChicken::BlockTag;
                  w.transform.SetLocalPosition({wall.x * Cell, wall.y * Cell, 0.0f});
                  w.AddComponent<engine::BoxCollider2D>().size = {Cell, Cell};
              }
              for (int cell : blockCells)
                  blocks.push_back(&Block(static_cast<float>(cell)));
              board->SetActive(true);
          }) {
        world.StepFrames(2);
    }

    PieceCowNChicken& Block(float cell) {
        engine::Object& object = board->CreateChild("Block");
        object.tag = PieceCowNChicken::BlockTag;
        object.transform.SetLocalPosition({cell * Cell, 0.0f, 0.0f});
        object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        object.AddComponent<engine::PolygonCollider2D>().SetPoints(
            {{-0.25f, -0.25f}, {0.25f, -0.25f}, {0.25f, 0.25f}, {-0.25f, 0.25f}});
        object.AddComponent<engine::SpriteRenderer>().sortingOrder = BlockOrder;
        TweenUtilities& tween = object.AddComponent<TweenUtilities>();
        for (int entry = 0; entry < 2; ++entry) {
            TweenSettings pulse;
            pulse.initialValue = {1.0f, 1.0f, 1.0f};
            pulse.endValue = {1.1f, 1.1f, 1.0f};
            pulse.tweenDuration = 0.3f;
            pulse.loops = -1;
            pulse.loopType = engine::LoopType::Yoyo;
            tween.tweens.push_back(std::move(pulse));
        }
        PieceCowNChicken& piece = object.AddComponent<PieceCowNChicken>();
        // Each ray starts 0.05 outside the block's own side and 0.03 short of the side of a block
        // in the next cell. Beyond 0.33 it would start inside that neighbour, below 0.25 inside
        // the block itself.
        piece.rayOffsetUp = {{0.0f, 0.3f}};
        piece.rayOffsetDown = {{0.0f, -0.3f}};
        piece.rayOffsetLeft = {{-0.3f, 0.0f}};
        piece.rayOffsetRight = {{0.3f, 0.0f}};
        return piece;
    }

    // The direction is sent once and stays in force while time passes, so the zero at the end is
    // what releases it. A step may still be under way on return, which is why callers step a
    // further 0.4 s before checking a resting place.
    void Hold(float x, float y, float seconds) {
        rig.hero->MovementDirection({x, y});
        world.StepSeconds(seconds);
        rig.hero->MovementDirection({0.0f, 0.0f});
    }
    float CellOf(const PieceCowNChicken& piece) const {
        return piece.GetTransform().LocalPosition().x / Cell;
    }
    int Order(const PieceCowNChicken& piece) const {
        return piece.GetComponent<engine::SpriteRenderer>()->sortingOrder;
    }
    int PickSounds() const { return rig.Played(PieceCowNChicken::PickSound); }

    TestWorld world;
    engine::Object* board = nullptr;
    std::vector<PieceCowNChicken*> blocks;
    TowerRig rig;
};

} // namespace

// The hold lasts 0.175 + 0.2 + 0.625 = 1 s in all. The 0.5 s after the release let the third step
// finish, so the last check can demand a whole cell to 1e-4 where the earlier ones allow 0.06.
TEST(PieceCowNChickenTest, HeldAgainstAFreeSideTheBlockStepsCellAfterCellAtAThirdOfASecondEach) {
    BlockBoard board({0});
    PieceCowNChicken& block = *board.blocks[0];
    block.ActivateToken();
    board.rig.hero->MovementDirection({1.0f, 0.0f});
    board.world.StepSeconds(0.175f);
    EXPECT_TRUE(block.isMoving);
    EXPECT_NEAR(board.CellOf(block), 0.5f, 0.06f) << "half a cell after half a step";
    board.world.StepSeconds(0.2f);
    EXPECT_NEAR(board.CellOf(block), 1.0f, 0.06f);
    board.world.StepSeconds(0.625f);
    board.rig.hero->MovementDirection({0.0f, 0.0f});
    board.world.StepSeconds(0.5f);
    EXPECT_FALSE(block.isMoving);
    EXPECT_NEAR(board.CellOf(block), 3.0f, 1e-4f)
        << "a second's hold: three whole steps, the last one finished";
}

// Two seconds would carry a free block more than five cells, and no case leaves more than three
// open, so the obstacle and not the release ends the run.
TEST(PieceCowNChickenTest, ABlockStopsInTheCellBeforeAWallOrAnotherBlock) {
    const struct {
        const char* behaviour;
        std::vector<int> blocks;
        std::vector<engine::Vector2> walls;
        float expected;
    } cases[] = {
        {"slides up to the wall", {0}, {{3.0f, 0.0f}}, 2.0f},
        {"slides up to another block", {0, 4}, {}, 3.0f},
        {"a wall right beside it: it does not move", {0}, {{1.0f, 0.0f}}, 0.0f},
        {"a block right beside it: it does not move", {0, 1}, {}, 0.0f},
    };
    for (const auto& c : cases) {
        BlockBoard board(c.blocks, c.walls);
        board.blocks[0]->ActivateToken();
        board.Hold(1.0f, 0.0f, 2.0f);
        board.world.StepSeconds(0.4f);
        EXPECT_NEAR(board.CellOf(*board.blocks[0]), c.expected, 1e-4f) << c.behaviour;
        if (c.blocks.size() > 1) {
            EXPECT_NEAR(board.CellOf(*board.blocks[1]), static_cast<float>(c.blocks[1]), 1e-4f)
                << c.behaviour << ": the other block stays";
        }
    }
}

// Both components are 0.8, so neither axis wins by size and the order of preference decides. The
// 0.1 s hold is shorter than one step, which limits the move to a single cell.
TEST(PieceCowNChickenTest, ADiagonalPushGoesUpWhileUpIsOpenAndRightOnceItIsNot) {
    const struct {
        const char* behaviour;
        std::vector<engine::Vector2> walls;
        engine::Vector2 expectedCell;
    } cases[] = {
        {"up open: up", {}, {0.0f, 1.0f}},
        {"a fence above: right", {{0.0f, 1.0f}}, {1.0f, 0.0f}},
        {"fenced above and to the right: nowhere", {{0.0f, 1.0f}, {1.0f, 0.0f}}, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        BlockBoard board({0}, c.walls);
        board.blocks[0]->ActivateToken();
        board.Hold(0.8f, 0.8f, 0.1f);
        board.world.StepSeconds(0.4f);
        const engine::Vector3 at = board.blocks[0]->GetTransform().LocalPosition();
        EXPECT_NEAR(at.x, c.expectedCell.x * Cell, 1e-4f) << c.behaviour;
        EXPECT_NEAR(at.y, c.expectedCell.y * Cell, 1e-4f) << c.behaviour;
    }
}

TEST(PieceCowNChickenTest, ABlockAtRestMovesNoMatterTheInput) {
    BlockBoard board({0});
    board.Hold(1.0f, 0.0f, 1.0f);
    EXPECT_NEAR(board.CellOf(*board.blocks[0]), 0.0f, 1e-4f);
}

// The test never puts the first block down itself: picking up the second has to do it. A count
// going from 1 to 2 leaves room for the second pick-up sound and no put-down sound.
TEST(PieceCowNChickenTest, PickingASecondBlockPutsTheFirstDownWithoutASound) {
    BlockBoard board({0, 3});
    PieceCowNChicken& first = *board.blocks[0];
    PieceCowNChicken& second = *board.blocks[1];
    first.ActivateToken();
    EXPECT_EQ(board.Order(first), BlockOrder + 1) << "a carried block is drawn over the others";
    EXPECT_EQ(board.PickSounds(), 1);
    second.ActivateToken();
    EXPECT_FALSE(first.isActivated);
    EXPECT_TRUE(second.isActivated);
    EXPECT_EQ(board.Order(first), BlockOrder);
    EXPECT_EQ(board.PickSounds(), 2) << "the second pick-up only";
}

// The presses come 0.3 s and 0.6 s after the pick-up, one on each side of the half second. The
// early one is lost, not kept for later.
TEST(PieceCowNChickenTest, TheActionButtonPutsTheBlockDownOnlyFromHalfASecondAfterThePickUp) {
    BlockBoard board({0});
    PieceCowNChicken& block = *board.blocks[0];
    block.ActivateToken();
    board.world.StepSeconds(0.3f);
    board.rig.input->ActionPerformed.Invoke();
    EXPECT_TRUE(block.isActivated) << "too early";
    EXPECT_FALSE(block.ListensToAction());
    board.world.StepSeconds(0.3f);
    EXPECT_TRUE(block.ListensToAction());
    board.rig.input->ActionPerformed.Invoke();
    EXPECT_FALSE(block.isActivated);
    EXPECT_FALSE(block.ListensToAction()) << "unbound as it is put down";
    EXPECT_EQ(board.PickSounds(), 2) << "the pick-up and the put-down";
}

// Counted from the first pick-up, the second comes at 0.4 s and the press at 0.6 s. A binding left
// from the first would be live from 0.5 s and answer that press, only 0.2 s into the second wait.
// By 1.0 s the second wait is over too, and exactly one listener may remain.
TEST(PieceCowNChickenTest, AQuickSecondPickUpBindsThePutDownOnceAndOnlyHalfASecondAfterIt) {
    BlockBoard board({0});
    PieceCowNChicken& block = *board.blocks[0];
    block.ActivateToken();
    board.world.StepSeconds(0.4f);
    block.ActivateToken();
    board.world.StepSeconds(0.2f);
    board.rig.input->ActionPerformed.Invoke();
    EXPECT_TRUE(block.isActivated) << "the first pick-up's binding was dropped";
    board.world.StepSeconds(0.4f);
    EXPECT_EQ(board.rig.input->ActionPerformed.ListenerCount(), 1);
}

TEST(PieceCowNChickenTest, HidingTheBoardPutsEveryBlockBackOnItsCellWithItsSortingOrder) {
    BlockBoard board({0, 4});
    PieceCowNChicken& block = *board.blocks[0];
    block.ActivateToken();
    board.Hold(1.0f, 0.0f, 0.5f);
    board.world.StepSeconds(0.4f);
    // The return to cell 0 proves something only if the block has left it, so the test stops here
    // otherwise.
    ASSERT_GT(board.CellOf(block), 0.5f);
    board.board->SetActive(false);
    board.board->SetActive(true);
    board.world.StepFrames(2);
    EXPECT_FALSE(block.isActivated);
    EXPECT_NEAR(board.CellOf(block), 0.0f, 1e-4f);
    EXPECT_EQ(board.Order(block), BlockOrder);
    EXPECT_EQ(board.Order(*board.blocks[1]), BlockOrder);
    // The block was carried for 0.5 + 0.4 = 0.9 s before the board was hidden, long enough for the
    // action to be bound, so hiding must also remove that listener.
    EXPECT_EQ(board.rig.input->ActionPerformed.ListenerCount(), 0);
    // Back on the board, it plays as before.
    block.ActivateToken();
    board.Hold(1.0f, 0.0f, 2.0f);
    board.world.StepSeconds(0.4f);
    EXPECT_NEAR(board.CellOf(block), 3.0f, 1e-4f) << "the other block still stops it";
}

// Both put-down calls must change nothing on a resting block; lowering the order regardless would
// turn 4 into 3. The same goes for the extra DeActivateToken after the button has already put the
// block down, so the event fires once.
TEST(PieceCowNChickenTest, PuttingDownABlockThatIsNotCarriedLeavesItsSpriteWhereItWas) {
    BlockBoard board({0});
    PieceCowNChicken& block = *board.blocks[0];
    int deselected = 0;
    block.eventWhenDeselect.AddListener([&deselected] { ++deselected; });
    block.DeActivateToken();
    block.DeactiateTokenWithoutSound();
    EXPECT_EQ(board.Order(block), BlockOrder);
    EXPECT_EQ(deselected, 0);
    EXPECT_EQ(board.PickSounds(), 0);
    block.ActivateToken();
    board.world.StepSeconds(0.6f);
    board.rig.input->ActionPerformed.Invoke();
    block.DeActivateToken();
    EXPECT_EQ(board.Order(block), BlockOrder);
    EXPECT_EQ(deselected, 1);
}

TEST(PieceCowNChickenTest, ThePickUpAndPutDownAreAnnouncedAndThePointerCanBePutOnTheBlock) {
    BlockBoard board({2});
    PieceCowNChicken& block = *board.blocks[0];
    int selected = 0;
    block.eventWhenSelected.AddListener([&selected] { ++selected; });
    block.ActivateToken();
    EXPECT_EQ(selected, 1);
    // The pointer shares the block's parent, so their local positions compare directly: 2 * 0.58 =
    // 1.16. Using cell 2 means a pointer left at the origin fails.
    engine::Object& pointer = board.board->CreateChild("Pointer");
    block.MovePointerToPiece(pointer.transform);
    EXPECT_NEAR(pointer.transform.LocalPosition().x, 2.0f * Cell, 1e-5f);
}
