/*
 * Plays the room of three memory boards on a simulated clock, from the first pick to the opened
 * cage. The fixture wires tokens, lights, cage and save to the controller; Pick performs one turn
 * with its checks, and Solve takes a board from opening to its lit pedestal. Boards advance a
 * shared count that decides which one may open next. Most tests look just before and just after a
 * delay, so the step lengths are part of what they prove.
 */
#include "puzzles/boards/memory/MemoramaPuzzleController.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/memory/MemoramaToken.h"
#include "tests/puzzles/boards/ThreeBoardChecks.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Three boards of four tokens (0 with 1, 2 with 3), a pointer and a pedestal light each, the
// record of room 15 and the caged reward.
struct MemoryRoom {
    static constexpr int RoomIndex = 15;

    explicit MemoryRoom(std::vector<TowerQuestSaveData> records = {})
        : rig(world, [&](TowerRig& r) {
              // The save is filled before the room object is activated, so that the room starts
              // from these records.
              SaveData::current().Dungeonquest = std::move(records);
              engine::Object& roomObject = r.CreateHidden("MemoryRoom");
              save = &TowerRig::AddSaveKeeper(roomObject, RoomIndex, "");
              room = &roomObject.AddComponent<MemoramaPuzzleController>();
              room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
              cage = &r.CreateCage();
              room->cagePuzzle = engine::Ref<CageItemPuzzles>(cage);
              r.HandRewardTo(*room, item, coin);
              for (int b = 0; b < 3; ++b) {
                  engine::Object& board = r.CreateObject("Board");
                  std::vector<MemoramaToken*> made;
                  for (int t = 0; t < 4; ++t) {
                      engine::Object& tokenObject = board.CreateChild("Token");
                      tokenObject.AddComponent<engine::SpriteRenderer>();
                      tokenObject.AddComponent<engine::BoxCollider2D>().isTrigger = true;
                      made.push_back(&tokenObject.AddComponent<MemoramaToken>());
                  }
                  // Pairs are linked in a second loop because a token can refer to its partner
                  // only once both exist. Flipping the lowest bit of the index gives the partner:
                  // 0 and 1 swap, and so do 2 and 3.
                  for (int t = 0; t < 4; ++t)
                      made[static_cast<std::size_t>(t)]->pair =
                          engine::Ref<MemoramaToken>(made[static_cast<std::size_t>(t ^ 1)]);
                  for (MemoramaToken* token : made)
                      room->Tokens(b)->emplace_back(token);
                  tokens.push_back(made);
                  engine::Object& pointer = board.CreateChild("Pointer");
                  room->pointer.emplace_back(&pointer);
                  board.SetActive(false);
                  boards.push_back(&board);
                  room->puzzles.emplace_back(&board);
                  engine::SpriteRenderer& light =
                      r.CreateObject("PedestalLight").AddComponent<engine::SpriteRenderer>();
                  // Lights start fully transparent, so any alpha above zero later shows that the
                  // controller has begun to light that pedestal.
                  light.color.a = 0.0f;
                  lights.push_back(&light);
                  room->pedestal.emplace_back(&light);
              }
              roomObject.SetActive(true);
          }) {
        world.StepFrames(1);
    }

    // The order matters: the token is turned first, so that the pair check and the completion
    // check both see it face up.
    void Pick(int board, int token) {
        tokens[static_cast<std::size_t>(board)][static_cast<std::size_t>(token)]->Rotate();
        room->IsPair();
        CheckBoardCompleted(*room, board);
    }
    // Picks the tokens in index order, which meets each pair in turn and never misses. The picks
    // take 1.6 s, and the 5 s after them leave room for the board to close, the count to rise and
    // the light to reach full strength. Boards must be solved in order, since OpenPuzzle refuses
    // the others.
    void Solve(int board) {
        room->OpenPuzzle(board);
        world.StepFrames(1);
        for (int t = 0; t < 4; ++t) {
            Pick(board, t);
            world.StepSeconds(0.4f);
        }
        world.StepSeconds(5.0f);
    }
    bool FaceUp(int board, int token) const {
        return tokens[static_cast<std::size_t>(board)][static_cast<std::size_t>(token)]->isRotated;
    }

    TestWorld world;
    SavePuzzleController* save = nullptr;
    MemoramaPuzzleController* room = nullptr;
    CageItemPuzzles* cage = nullptr;
    engine::Object* item = nullptr;
    engine::Object* coin = nullptr;
    std::vector<engine::Object*> boards;
    std::vector<std::vector<MemoramaToken*>> tokens;
    std::vector<engine::SpriteRenderer*> lights;
    // Declared last because its set-up function writes to the members above, which have to be
    // initialised before it runs.
    TowerRig rig;
};

} // namespace

TEST(MemoramaPuzzleControllerTest, BoardsOpenOnlyInOrderAndNoneAfterTheThird) {
    MemoryRoom room;
    room.room->OpenPuzzle(1);
    EXPECT_FALSE(room.boards[1]->ActiveSelf()) << "board 1 waits for board 0";
    // A refused board must not hold the hero either, as no window would be there to let him go.
    EXPECT_FALSE(room.rig.Holds("memoramapuzzle"));
    room.Solve(0);
    EXPECT_EQ(room.room->currentPuzzlesCompleted, 1);
    room.room->OpenPuzzle(0);
    EXPECT_FALSE(room.boards[0]->ActiveSelf()) << "a solved board stays shut";
    room.Solve(1);
    room.Solve(2);
    EXPECT_EQ(room.room->currentPuzzlesCompleted, 3);
    for (int b = 0; b < 3; ++b) {
        room.room->OpenPuzzle(b);
        EXPECT_FALSE(room.boards[static_cast<std::size_t>(b)]->ActiveSelf()) << "board " << b;
    }
}

TEST(MemoramaPuzzleControllerTest, AMissedPairTurnsTheWholeBoardFaceDownAfterOneSecond) {
    MemoryRoom room;
    room.room->OpenPuzzle(0);
    room.world.StepFrames(1);
    room.Pick(0, 0);
    room.Pick(0, 1);
    // Waits until the check of the found pair is over, so that the next pick counts as the first
    // of a new pair.
    room.world.StepSeconds(2.5f);
    EXPECT_TRUE(room.FaceUp(0, 0) && room.FaceUp(0, 1)) << "a found pair stays up";
    room.Pick(0, 2);
    room.world.StepSeconds(0.4f);
    room.Pick(0, 0 + 1); // already up: the click does nothing but counts as the second pick
    // Token 2 has now been up for 1.2 s but the miss is 0.8 s old, so the second is measured from
    // the second pick. The next step brings the miss to 1.1 s, and the board has turned.
    room.world.StepSeconds(0.8f);
    EXPECT_TRUE(room.FaceUp(0, 2)) << "the wrong pick shows for a second";
    room.world.StepSeconds(0.3f);
    for (int t = 0; t < 4; ++t)
        EXPECT_FALSE(room.FaceUp(0, t)) << "token " << t << ", found pairs included";
    EXPECT_TRUE(room.boards[0]->ActiveSelf()) << "the board stays open";
    room.rig.input->ClosePuzzle();
    EXPECT_FALSE(room.room->IsOpen()) << "the turned board may be left";
}

// When, after a pick, the window may be closed: the check of each pick starts at once and lasts
// one second.
struct MemoryCloseCase {
    const char* behaviour;
    int picks; // turned in the order 0, 2, 1: the second pick misses
    // Counted from the last pick; with two picks both happen at the same moment, as no time is
    // stepped between them.
    float seconds;
    bool closes;
};

class MemoryCloseTest : public ::testing::TestWithParam<MemoryCloseCase> {};

TEST_P(MemoryCloseTest, ClosingDuringAPicksCheckIsRefused) {
    const MemoryCloseCase& c = GetParam();
    MemoryRoom room;
    room.room->OpenPuzzle(0);
    room.world.StepFrames(1);
    // The second pick is token 2, whose partner is 3, so after token 0 it is a miss.
    for (int t = 0; t < c.picks; ++t)
        room.Pick(0, t == 1 ? 2 : t);
    room.world.StepSeconds(c.seconds);
    room.rig.input->ClosePuzzle();
    EXPECT_EQ(room.room->IsOpen(), !c.closes) << c.behaviour;
    // In a refused case the window is still open, so the checks on letting the hero go do not
    // apply.
    if (!c.closes) return;
    EXPECT_TRUE(room.rig.Holds("memoramapuzzle")) << "the hero goes half a second later";
    room.world.StepSeconds(0.6f);
    EXPECT_FALSE(room.rig.Holds("memoramapuzzle"));
    EXPECT_EQ(room.rig.input->ActionClosePuzzle.ListenerCount(), 0);
}

// The times 0.9 and 1.1 stand on either side of the one-second check. A change to that delay in
// the controller moves these cases too.
INSTANTIATE_TEST_SUITE_P(Picks, MemoryCloseTest,
                         ::testing::Values(MemoryCloseCase{"before any pick", 0, 0.1f, true},
                                           MemoryCloseCase{"just after the first pick", 1, 0.1f, false},
                                           MemoryCloseCase{"late in the first pick's check", 1, 0.9f, false},
                                           MemoryCloseCase{"after the first pick's check", 1, 1.1f, true},
                                           MemoryCloseCase{"while a wrong pair shows", 2, 0.5f, false},
                                           MemoryCloseCase{"after a wrong pair turned back", 2, 1.1f, true}));

TEST(MemoramaPuzzleControllerTest, ASolvedBoardClosesOneSecondAfterItsLastPick) {
    MemoryRoom room;
    room.room->OpenPuzzle(0);
    room.world.StepFrames(1);
    for (int t = 0; t < 4; ++t) {
        room.Pick(0, t);
        // No time passes after the fourth pick, so the steps below are measured from it: open at
        // 0.9 s, closed at 1.1 s, counted and lighting up at 2.3 s.
        if (t < 3) room.world.StepSeconds(0.4f);
    }
    room.world.StepSeconds(0.9f);
    EXPECT_TRUE(room.room->IsOpen()) << "the last pair shows for a second";
    room.world.StepSeconds(0.2f);
    EXPECT_FALSE(room.room->IsOpen());
    room.world.StepSeconds(1.2f);
    EXPECT_EQ(room.room->currentPuzzlesCompleted, 1);
    EXPECT_GT(room.lights[0]->color.a, 0.0f) << "the pedestal starts to light";
}

TEST(MemoramaPuzzleControllerTest, TheThirdBoardSavesAndOpensTheCageOnceWithoutAFanfare) {
    MemoryRoom room;
    room.Solve(0);
    room.Solve(1);
    EXPECT_EQ(room.rig.Records()[0].IsItDone, 0);
    EXPECT_GE(room.lights[1]->color.a, 1.0f);
    // The third light is still dark while the second is full, so each solved board lights its own
    // pedestal.
    EXPECT_FLOAT_EQ(room.lights[2]->color.a, 0.0f);
    room.Solve(2);
    EXPECT_EQ(room.rig.Records()[0].IsItDone, 1);
    EXPECT_EQ(room.world.log.Count("Memory boards completed"), 1);
    // The rig's cage has no tween to play, and an attempt to open it leaves this line in the log.
    // Counting the line therefore counts the attempts.
    EXPECT_EQ(room.world.log.Count("cageGoDownTween has no first tween"), 1) << "the cage asked to open once";
    EXPECT_EQ(room.rig.Played("LV_Fanfarria_8"), 0);
    EXPECT_EQ(room.rig.AnalyticsSent().size(), 1u);
    room.world.StepSeconds(8.0f);
    EXPECT_FALSE(room.rig.Holds("memoramapuzzle"));
}

TEST(MemoramaPuzzleControllerTest, TheBattleBoardRaisesItsEventTwoSecondsAfterTheLastPickAndWritesNothing) {
    MemoryRoom room;
    int completed = 0;
    engine::Subscription counted = room.room->OnPuzzleCompleted.Subscribe([&] { ++completed; });
    // The battle opens the last board although none is solved, so this way in does not follow the
    // order that OpenPuzzle keeps.
    room.room->OpenRandomPuzzle();
    EXPECT_TRUE(room.boards[2]->ActiveSelf());
    for (int t = 0; t < 4; ++t) {
        room.tokens[2][static_cast<std::size_t>(t)]->Rotate();
        room.room->IsPair();
        // The battle has its own completion check, which raises the event and leaves the record
        // alone; Pick would run the check of the ordinary boards instead.
        room.room->CheckPuzzleRandomCompleted();
        room.world.StepSeconds(0.4f);
    }
    // The loop has already stepped 0.4 s after the last pick, so the checks fall at 1.8 s, before
    // the event, and at 2.2 s, after it.
    room.world.StepSeconds(1.4f);
    EXPECT_EQ(completed, 0);
    room.world.StepSeconds(0.4f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(room.rig.Records()[0].IsItDone, 0);
    EXPECT_FALSE(room.boards[2]->ActiveSelf());
}

TEST(MemoramaPuzzleControllerTest, HintsShowOnePictureAndCloseWithTheWindow) {
    MemoryRoom room;
    std::vector<engine::Object*> hints;
    for (int h = 0; h < 3; ++h) {
        hints.push_back(&room.world.CreateObject("Hint"));
        hints.back()->SetActive(false);
        room.room->puzzle1Hints.emplace_back(hints.back());
    }
    // Returns the highest index it may. For three pictures it is offered 2 and gives 1, so the
    // third picture stays hidden.
    room.room->drawHint = [](int n) { return n - 1; };
    room.room->OpenRandomHintPuzzle1();
    EXPECT_TRUE(hints[1]->ActiveSelf()) << "the last drawable is the second of three";
    EXPECT_FALSE(hints[2]->ActiveSelf());
    room.room->OpenRandomHintPuzzle1();
    // Opening a hint twice must not subscribe twice, or one close would be handled two times.
    EXPECT_EQ(room.rig.input->ActionClosePuzzle.ListenerCount(), 1);
    room.rig.input->ClosePuzzle();
    EXPECT_FALSE(hints[1]->ActiveSelf());
}

struct MemoryRestoreCase {
    const char* behaviour;
    // Goes into the last number of the saved record: 0 leaves the item to be shown, 1 puts the
    // coin in its place.
    int itemTaken;
    bool itemShown;
    bool coinShown;
};

class MemoryRestoreTest : public ::testing::TestWithParam<MemoryRestoreCase> {};

TEST_P(MemoryRestoreTest, ASolvedRoomStartsFromBoardZeroWithItsReward) {
    const MemoryRestoreCase& c = GetParam();
    MemoryRoom room({TowerRig::Record(MemoryRoom::RoomIndex, "MemoryPuzzle", 1, 0, c.itemTaken)});
    EXPECT_EQ(room.item->ActiveSelf(), c.itemShown) << c.behaviour;
    EXPECT_EQ(room.coin->ActiveSelf(), c.coinShown) << c.behaviour;
    // The room is saved as done, yet board 0 opens, so the count of solved boards starts again at
    // zero and is not restored from the record.
    room.room->OpenPuzzle(0);
    EXPECT_TRUE(room.boards[0]->ActiveSelf()) << c.behaviour;
}

INSTANTIATE_TEST_SUITE_P(Restores, MemoryRestoreTest,
                         ::testing::Values(MemoryRestoreCase{"the item still there shows", 0, true, false},
                                           MemoryRestoreCase{"the item taken shows the coin", 1, false,
                                                             true}));
