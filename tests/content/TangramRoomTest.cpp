/*
 * Checks that the tangram room is complete and that its boards can be solved and drawn. The
 * fixture registers the content, installs a fresh save, loads the room and keeps its controller,
 * whose lists of boards, pieces, pointers and pedestals share one index. The tests read these
 * lists directly, and open and close boards through the controller instead of playing them by
 * input.
 */
#include "content/ContentPack.h"
#include "content/scenes/boards/ScenesTangram.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "puzzles/boards/common/PointerTangramPuzzle.h"
#include "puzzles/boards/common/UILineRenderer.h"
#include "puzzles/boards/tangram/PieceTangramPuzzle.h"
#include "puzzles/boards/tangram/TangramPuzzleController.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The tangram room entered by the developer jump with a fresh save.
class TangramRoomTest : public ::testing::Test {
protected:
    TestWorld world;

    // The content and the save are in place before the scene loads. Fatal assertions cannot be
    // used in a constructor, so each test checks the room pointer itself.
    TangramRoomTest() {
        content::RegisterContent(world.runtime);
        SaveData::current(std::make_shared<SaveData>());
        world.runtime.Scenes().LoadScene(content::TangramPuzzleScene);
        world.StepFrames(3);
        room = world.runtime.FindObjectOfType<TangramPuzzleController>();
    }
    // The current save is static and outlives the fixture, so it is cleared here to keep it from
    // the next test.
    ~TangramRoomTest() override { SaveData::current(nullptr); }

    TangramPuzzleController* room = nullptr;
};

// The edges count as inside, and z is ignored.
bool Inside(engine::Vector3 at, const PointerRoam& roam) {
    return at.x >= roam.min.x && at.x <= roam.max.x && at.y >= roam.min.y && at.y <= roam.max.y;
}

} // namespace

TEST_F(TangramRoomTest, SevenHiddenBoardsEachWithItsPiecesPointerAndPedestal) {
    ASSERT_NE(room, nullptr);
    // The sizes are compared with fatal assertions because the loop below uses one index for all
    // four lists.
    ASSERT_EQ(room->puzzles.size(), static_cast<std::size_t>(content::TangramBoards));
    ASSERT_EQ(room->puzzlePieces.size(), room->puzzles.size());
    ASSERT_EQ(room->pointers.size(), room->puzzles.size());
    ASSERT_EQ(room->PedestalComplete.size(), room->puzzles.size());
    for (std::size_t b = 0; b < room->puzzles.size(); ++b) {
        EXPECT_FALSE(room->puzzles[b]->ActiveSelf()) << b;
        EXPECT_GE(room->puzzlePieces[b].pieces.size(), 2u) << b;
        EXPECT_FLOAT_EQ(room->PedestalComplete[b]->color.a, 0.0f) << "pedestal " << b << " starts dark";
    }
    ASSERT_TRUE(room->extraPedestal);
    EXPECT_FALSE(room->extraPedestal->GetObject().ActiveSelf())
        << "the extra pedestal waits for the sixth board";
    EXPECT_TRUE(room->door);
}

// A piece whose place lies outside its box, or out of the pointer's reach, would leave its board
// for ever unsolved.
TEST_F(TangramRoomTest, EveryPieceCanBeCarriedOntoItsPlace) {
    ASSERT_NE(room, nullptr);
    for (std::size_t b = 0; b < room->puzzles.size(); ++b) {
        room->OpenPuzzle(static_cast<int>(b));
        world.StepFrames(2);
        const PointerTangramPuzzle* pointer = room->pointers[b]->GetComponent<PointerTangramPuzzle>();
        ASSERT_NE(pointer, nullptr) << b;
        for (const engine::Ref<PieceTangramPuzzle>& piece : room->puzzlePieces[b].pieces) {
            const engine::Vector3 place = piece->rightPosition;
            // The limits are symmetric about zero: with a limit of 3, a place at -3 passes and one
            // at 3.5 fails.
            EXPECT_LE(std::abs(place.x), piece->movingLimits.x) << "board " << b;
            EXPECT_LE(std::abs(place.y), piece->movingLimits.y) << "board " << b;
            // Both ends of the carry must lie in the pointer's range: a piece that starts outside
            // could not be picked up, and a place outside could not be reached.
            EXPECT_TRUE(Inside(piece->GetTransform().LocalPosition(), pointer->Roam())) << "board " << b;
            EXPECT_TRUE(Inside(place, pointer->Roam())) << "board " << b;
            EXPECT_FALSE(piece->isRight) << "board " << b << ": a piece starts off its place";
        }
        room->ClosePuzzle();
    }
}

// Each place of an open board is ringed by a closed line round its shape, drawn over the board.
TEST_F(TangramRoomTest, AnOpenBoardOutlinesEachPlaceWithAClosedLine) {
    ASSERT_NE(room, nullptr);
    room->OpenPuzzle(0);
    world.StepFrames(2);
    engine::Object* board = room->puzzles[0].Get();
    ASSERT_NE(board, nullptr);
    std::vector<UILineRenderer*> lines = board->GetComponentsInChildren<UILineRenderer>();
    ASSERT_EQ(lines.size(), room->puzzlePieces[0].pieces.size()) << "one outline for each place";
    for (UILineRenderer* line : lines) {
        // Four points are the least for a closed shape: three corners and the first one repeated.
        ASSERT_GE(line->points.size(), 4u) << line->GetObject().name;
        EXPECT_EQ(line->points.front(), line->points.back()) << line->GetObject().name << " is closed";
        line->UpdateMesh();
        // Each segment between neighbouring points makes four vertices: a square has five points
        // with its first repeated, so four segments and 16 vertices.
        EXPECT_EQ(line->Vertices().size(), 4 * (line->points.size() - 1)) << line->GetObject().name;
        EXPECT_TRUE(line->IsDrawn()) << line->GetObject().name;
    }
    room->ClosePuzzle();
    world.StepFrames(2);
    // The same pointers are read after closing, so this relies on the board being hidden and not
    // destroyed.
    for (UILineRenderer* line : lines)
        EXPECT_FALSE(line->IsDrawn()) << "the outlines go with the board";
}
