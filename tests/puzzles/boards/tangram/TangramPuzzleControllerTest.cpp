/*
 * Plays a whole room of tangram boards and checks what each step leaves behind: which objects are
 * active, where the camera stands, whether Zad is held under the key "tangrampuzzle", how many
 * close listeners are bound and what the save record says. Each test but one takes its room from
 * TangramRoom, opens and solves boards through it, then steps the world so that fades and camera
 * shots can run. Solving counts up through the room: the third solve opens the door, the sixth
 * shows the extra pedestal and the seventh marks the room done. The battle tests use the same
 * fixture with three boards and the random calls, which must leave that count alone.
 */
#include "puzzles/boards/tangram/TangramPuzzleController.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include "tests/puzzles/boards/tangram/TangramRoom.h"
#include <algorithm>
#include <gtest/gtest.h>

TEST(TangramPuzzleControllerTest, ABoardOpensOverItsPedestalHoldingZadAndClosesWithOneListener) {
    TangramRoom room;
    room.room->OpenPuzzle(2);
    EXPECT_TRUE(room.boardObjects[2]->ActiveSelf());
    EXPECT_TRUE(room.camera->ActiveSelf());
    // The fixture puts board b at x = 100 + 20 * b, so board 2 is at 100 + 40 = 140 with y 0. The
    // camera therefore takes the board's own x and sits 0.3 below its centre.
    const engine::Vector3 camera = room.camera->transform.Position();
    EXPECT_FLOAT_EQ(camera.x, 140.0f);
    EXPECT_FLOAT_EQ(camera.y, -0.3f);
    EXPECT_FLOAT_EQ(camera.z, -30.0f);
    EXPECT_TRUE(room.rig.Holds("tangrampuzzle"));
    EXPECT_EQ(room.CloseListeners(), 1);

    // Closing goes through the input's action here, not through the room, so it works only if
    // opening really bound the room's listener.
    room.rig.input->ClosePuzzle();
    EXPECT_FALSE(room.boardObjects[2]->ActiveSelf());
    EXPECT_FALSE(room.camera->ActiveSelf());
    EXPECT_FALSE(room.rig.Holds("tangrampuzzle")) << "the tangram room frees Zad on the frame it closes";
    EXPECT_EQ(room.CloseListeners(), 0);

    // Each opening binds and each closing unbinds. If a close left its listener behind, the second
    // opening would make the count 2.
    room.room->OpenPuzzle(2);
    room.room->ClosePuzzle();
    room.room->OpenPuzzle(2);
    EXPECT_EQ(room.CloseListeners(), 1) << "open, close, open: one close listener";
    room.room->ClosePuzzle();
    room.room->ClosePuzzle();
    EXPECT_EQ(room.CloseListeners(), 0) << "a second close is harmless";
}

TEST(TangramPuzzleControllerTest, NoBoardOpensWhileTheMagnifyingGlassIsInUse) {
    TangramRoom room;
    // The glass is opened first, so the refusal has to come before any side effect. A hold or a
    // listener taken by a refused opening would have no open board whose closing could give it
    // back.
    room.rig.hub->GlassOpened();
    room.room->OpenPuzzle(0);
    EXPECT_FALSE(room.boardObjects[0]->ActiveSelf());
    EXPECT_FALSE(room.rig.Holds("tangrampuzzle"));
    EXPECT_EQ(room.CloseListeners(), 0);
}

TEST(TangramPuzzleControllerTest, ABoardIsSolvedOnlyWithAllItsPiecesInPlace) {
    TangramRoom room;
    room.room->OpenPuzzle(0);
    // The piece is still at its starting place (-2, 0, 0) while its right place is (1, 1, 0), so
    // this check must leave the board open.
    room.world.StepFrames(1);
    room.room->CheckPuzzleCompleted(0);
    EXPECT_TRUE(room.room->IsOpen()) << "its piece is not in place";
    // The piece is 0.05 off in x and still counts as in place: the match has a tolerance and does
    // not ask for equal coordinates.
    room.pieces[0]->GetTransform().SetLocalPosition({1.05f, 1.0f, 0});
    room.world.StepFrames(1);
    room.room->CheckPuzzleCompleted(0);
    EXPECT_FALSE(room.room->IsOpen());
    EXPECT_EQ(room.world.log.Count("Puzzle 0 Completed"), 1);
    EXPECT_FALSE(room.rig.Holds("tangrampuzzle"));
    // The light takes about a second to reach full alpha, so 1.1 s is just past its end. Pedestal
    // 1 is read as well, to show that the light goes to the solved board's own index.
    room.world.StepSeconds(1.1f);
    EXPECT_GE(room.pedestals[0]->color.a, 1.0f) << "its pedestal lit over a second";
    EXPECT_FLOAT_EQ(room.pedestals[1]->color.a, 0.0f);
}

TEST(TangramPuzzleControllerTest, TheThirdSolveOpensTheDoorAndNoBoardOpensUntilItIsShown) {
    TangramRoom room;
    room.Solve(0);
    room.Solve(1);
    room.Solve(2);
    // The block falls with the third solve itself, before any of the door's show has run, so no
    // board can slip in between the solve and the camera shot.
    EXPECT_FALSE(room.room->canMakePuzzle);
    room.world.StepSeconds(1.05f);
    EXPECT_TRUE(room.rig.Holds("tangrampuzzle")) << "the door camera holds Zad";
    EXPECT_TRUE(room.camera->ActiveSelf());
    // The fixture's door stands at (0, 8, 0), so y 8 means that the camera has gone to the door
    // and is no longer at a board.
    EXPECT_FLOAT_EQ(room.camera->transform.Position().y, 8.0f);
    EXPECT_FLOAT_EQ(room.camera->transform.Position().z, -10.0f);
    room.room->OpenPuzzle(3);
    EXPECT_FALSE(room.boardObjects[3]->ActiveSelf());
    // This makes about 3.15 s since the third solve. By then the shot is over, and the hold, the
    // camera and the block on opening must all have ended together.
    room.world.StepSeconds(2.1f);
    EXPECT_TRUE(room.room->isDoorOpened);
    EXPECT_FALSE(room.camera->ActiveSelf());
    EXPECT_FALSE(room.rig.Holds("tangrampuzzle"));
    room.room->OpenPuzzle(3);
    EXPECT_TRUE(room.boardObjects[3]->ActiveSelf());
}

TEST(TangramPuzzleControllerTest, TheSixthSolveFadesTheExtraPedestalInUnderTheCamera) {
    TangramRoom room;
    for (int b = 0; b < 5; ++b) {
        room.Solve(b);
        // The wait lets the door's show after the third solve finish, which takes a little over 3
        // s. Without it the fourth board would be refused, as in the test above.
        room.world.StepSeconds(3.5f);
    }
    room.Solve(5);
    EXPECT_FALSE(room.rig.Holds("tangrampuzzle")) << "free for the highlight's first 2 s";
    room.world.StepSeconds(2.05f);
    EXPECT_TRUE(room.extraPedestal->GetObject().ActiveSelf());
    EXPECT_TRUE(room.rig.Holds("tangrampuzzle"));
    EXPECT_FLOAT_EQ(room.camera->transform.Position().z, -15.0f);
    // The fade goes by frames, not by seconds, so frames are stepped: 340 * 0.003 = 1.02, just
    // past full. Expecting 1.0 also shows that the alpha stops there and does not run over.
    room.world.StepFrames(340); // 0.003 a frame: a third of a thousand frames
    EXPECT_FLOAT_EQ(room.extraPedestal->color.a, 1.0f);
    EXPECT_FALSE(room.rig.Holds("tangrampuzzle"));
    EXPECT_FALSE(room.camera->ActiveSelf());
}

namespace {

struct RewardCase {
    const char* behaviour;
    // What the save holds before the room starts; empty means a first visit.
    std::vector<TowerQuestSaveData> records;
    bool itemShown, coinShown;
};

class TangramRewardTest : public ::testing::TestWithParam<RewardCase> {};

} // namespace

TEST_P(TangramRewardTest, TheSeventhSolveMarksTheRoomAndPaysOnce) {
    const RewardCase& c = GetParam();
    TangramRoom room(c.records);
    for (int b = 0; b < 7; ++b) {
        room.Solve(b);
        room.world.StepSeconds(3.5f);
        // The sixth solve (b is 5) starts the extra pedestal's show, 2 s of waiting and then over
        // 300 frames of fading. It gets 7.5 s in all, so that the seventh board can open
        // afterwards.
        if (b == 5) room.world.StepSeconds(4.0f);
    }
    EXPECT_EQ(room.item->ActiveSelf(), c.itemShown) << c.behaviour;
    EXPECT_EQ(room.coin->ActiveSelf(), c.coinShown) << c.behaviour;
    // One record is expected in both cases, so solving again updates the record that is there and
    // adds no second one. The assert also guards the index on the next line.
    ASSERT_EQ(room.rig.Records().size(), 1u) << c.behaviour;
    EXPECT_EQ(room.rig.Records()[0].IsItDone, 1) << c.behaviour;
    const std::vector<std::string> sent = room.rig.AnalyticsSent();
    // rfind with position 0 can match only at the very start, so this counts the names that begin
    // with the prefix, whatever follows it.
    const auto solves = std::count_if(sent.begin(), sent.end(), [](const std::string& name) {
        return name.rfind("custom_solvePuzzle", 0) == 0;
    });
    // The case with a record starts from a room already done, so its solve must send nothing. The
    // empty case sends exactly one.
    EXPECT_EQ(solves, c.records.empty() ? 1 : 0)
        << c.behaviour << ": the solve is sent once, and never again";
}

INSTANTIATE_TEST_SUITE_P(Visits, TangramRewardTest,
                         ::testing::Values(RewardCase{"a first solve shows the reward", {}, true, false},
                                           RewardCase{"a solve after the reward was taken shows the coin",
                                                      {TowerRig::Record(TangramRoom::RoomIndex,
                                                                        "TangramPuzzle", 1, 0, 1)},
                                                      false,
                                                      true}));

TEST(TangramPuzzleControllerTest, OneBoardSolvedSevenTimesIsNotARoomSolved) {
    TangramRoom room;
    room.Solve(0);
    // One real solve and six more checks make seven calls on board 0. If repeats counted, the
    // third would start the door's show and the seventh would mark the room done, which is what
    // the expectations below rule out.
    for (int i = 0; i < 6; ++i) {
        room.room->OpenPuzzle(0);
        EXPECT_FALSE(room.boardObjects[0]->ActiveSelf()) << "a solved board does not open again";
        room.room->CheckPuzzleCompleted(0);
    }
    EXPECT_EQ(room.room->numberOfPuzzlesCompleted, 1);
    EXPECT_EQ(room.rig.Records()[0].IsItDone, 0);
    EXPECT_FALSE(room.item->ActiveSelf());
    EXPECT_TRUE(room.room->canMakePuzzle) << "nor did it open the door";
}

TEST(TangramPuzzleControllerTest, ASolvedRoomWithItsRewardInTheCageShowsEveryBoardSolved) {
    TangramRoom room({TowerRig::Record(TangramRoom::RoomIndex, "TangramPuzzle", 1, 0, 0)});
    EXPECT_TRUE(room.item->ActiveSelf());
    EXPECT_FALSE(room.shut->ActiveSelf()) << "the door open at once";
    // The pieces started at (-2, 0, 0), so the room moved them when it started. They lie exactly
    // on their right places here, not merely within the tolerance.
    for (const PieceTangramPuzzle* piece : room.pieces)
        EXPECT_EQ(piece->GetTransform().LocalPosition(), piece->rightPosition);
    room.room->OpenPuzzle(4);
    EXPECT_FALSE(room.boardObjects[4]->ActiveSelf());
}

TEST(TangramPuzzleControllerTest, ASolvedRoomWhoseRewardWasTakenPlaysAsNewWithDarkPedestals) {
    // This record differs from the one in the test above only in its last value, 1 where that has
    // 0. That alone turns a solved room into one that can be played again, with the door shut and
    // its pedestals dark.
    TangramRoom room({TowerRig::Record(TangramRoom::RoomIndex, "TangramPuzzle", 1, 0, 1)});
    EXPECT_FALSE(room.item->ActiveSelf());
    EXPECT_TRUE(room.shut->ActiveSelf());
    EXPECT_FLOAT_EQ(room.pedestals[0]->color.a, 0.0f);
    room.room->OpenPuzzle(4);
    EXPECT_TRUE(room.boardObjects[4]->ActiveSelf());
}

TEST(TangramPuzzleControllerTest, WithoutItsSaveComponentTheRoomSaysSoAndItsBoardsStillOpen) {
    // TangramRoom always adds a save component, so this room is built by hand. It has one board
    // and no camera, door, pieces or pointer, which means that opening must also cope with those
    // being unset.
    TestWorld world;
    TowerRig rig(world, [](TowerRig& r) {
        engine::Object& board = r.CreateHidden("Board");
        TangramPuzzleController& room = r.CreateObject("TangramRoom").AddComponent<TangramPuzzleController>();
        room.puzzles.emplace_back(&board);
    });
    world.StepFrames(1);
    EXPECT_EQ(world.log.Count("savePuzzleController not asigned"), 1);
    // The room made in the build is a local reference there, so it is looked up again in the
    // running world.
    TangramPuzzleController* room = world.runtime.FindObjectOfType<TangramPuzzleController>();
    ASSERT_NE(room, nullptr);
    room->OpenPuzzle(0);
    EXPECT_TRUE(room->IsOpen());
    room->OpenPuzzle(9); // no such board: logged, nothing else
    EXPECT_GT(world.log.Count("there is no board 9"), 0);
}

TEST(TangramPuzzleControllerTest, TheBattleCopyNeverDrawsBoardZeroFirstNorOneBoardTwiceInARow) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Seeding before the room is built makes each run repeatable, so the seed named in a
        // failure brings back the same draws. Forty seeds with six draws each give 240 draws.
        engine::Random::Seed(seed);
        TangramRoom room({}, 3);
        // Starting at 0 lets one comparison serve both rules: the first draw is compared with
        // board 0, each later one with the draw before it. Draws of 2, 0, 1 pass; a first 0, or 2
        // followed by 2, fails.
        int last = 0;
        for (int draw = 0; draw < 6; ++draw) {
            room.room->OpenRandomPuzzle();
            const int drawn = room.room->currentPuzzleOpened;
            EXPECT_NE(drawn, last) << "seed " << seed << ", draw " << draw;
            EXPECT_TRUE(room.boardObjects[static_cast<std::size_t>(drawn)]->ActiveSelf());
            EXPECT_EQ(room.CloseListeners(), 1) << "the battle board can be left";
            room.room->ClosePuzzle();
            last = drawn;
        }
    }
}

TEST(TangramPuzzleControllerTest, ABattleBoardSolvedClosesThenRaisesItsEventWithoutTouchingTheRoom) {
    TangramRoom room({}, 3);
    int raised = 0;
    bool closedFirst = false;
    // The listener notes whether the board is still open at the moment the event is raised. After
    // the call returns the board is closed either way, so the order could no longer be seen.
    room.room->eventWhenRandomPuzzleCompleted.AddListener([&] {
        ++raised;
        closedFirst = !room.room->IsOpen();
    });
    room.room->OpenRandomPuzzle();
    // The draw is random, so the board's index is read back from the room and used for its piece,
    // its check and its pedestal.
    const int board = room.room->currentPuzzleOpened;
    room.pieces[static_cast<std::size_t>(board)]->GetTransform().SetLocalPosition({1, 1, 0});
    room.world.StepFrames(1);
    room.room->CheckRandomPuzzleCompleted(board);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(closedFirst);
    EXPECT_EQ(room.room->numberOfPuzzlesCompleted, 0);
    EXPECT_FLOAT_EQ(room.pedestals[static_cast<std::size_t>(board)]->color.a, 0.0f);
    EXPECT_EQ(room.rig.Records()[0].IsItDone, 0);
}

TEST(TangramPuzzleControllerTest,
     UnloadingTheRoomLeavesNoCloseListenerAndAnotherWindowBindsAgainWhenItOpens) {
    TangramRoom room;
    int otherClosed = 0;
    // A listener that is not the room's own, added to show how far the clearing on unload reaches.
    // With the room's it makes the 2 asserted below.
    room.rig.input->ActionClosePuzzle.AddListener([&] { ++otherClosed; });
    room.room->OpenPuzzle(1);
    ASSERT_EQ(room.CloseListeners(), 2);
    // This closes through the room and not through the input's action, so the other listener is
    // never called and otherClosed stays 0.
    room.room->ClosePuzzle();
    room.world.runtime.Destroy(room.room->GetObject());
    room.world.StepFrames(1);
    EXPECT_EQ(room.CloseListeners(), 0) << "not even another object's";
    EXPECT_EQ(otherClosed, 0);
}

TEST(TangramPuzzleControllerTest, AfterTheCloseListenersWereClearedTheRoomBindsAgainWhenItNextOpens) {
    TangramRoom room;
    room.room->OpenPuzzle(1);
    room.room->ClosePuzzle();
    PuzzleWindow::ClearCloseListeners(); // another window room's scene went
    // The room must bind from the actual state of the listeners. If it relied on having bound once
    // before, this board would open with no way to close it from the input.
    room.room->OpenPuzzle(1);
    EXPECT_EQ(room.CloseListeners(), 1);
    // Closing from the input shows that the new listener reaches the room and is not merely
    // counted.
    room.rig.input->ClosePuzzle();
    EXPECT_FALSE(room.room->IsOpen());
    EXPECT_FALSE(room.rig.Holds("tangrampuzzle"));
}
