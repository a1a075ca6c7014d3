/*
 * Runs the dog token and the room controller in a stepped world, each with its own fixture.
 * DogBoard lets the token run by itself from the moment the board is shown; tests add walls and
 * markers, then check where it stands after a given time. DogRoom wires two boards, their
 * pedestals, a save record and a reward to the controller, and tests call its open, complete and
 * close methods directly. Closing is a timed sequence, so the hold named neddpuzzle is checked
 * only after stepping time.
 */
#include "puzzles/boards/dog/NeddPuzzleController.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/dog/NeddDogToken.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// A corridor board: the token starts at the origin facing +x at 2 units a second, a wall along its
// left that ends before the junction marker at x 2, whatever a test adds, the pointer and both arrows.
struct DogBoard {
    // The extra setup runs while the board is still hidden, so added walls, markers and listeners
    // are in place before the token starts. It uses token and board, which is why it comes after
    // they are set and why those members are declared before rig.
    explicit DogBoard(const std::function<void(DogBoard&, TowerRig&)>& more = {})
        : rig(world, [&](TowerRig& r) {
              board = &r.CreateHidden("Board");
              // Spans x from -0.6 to 1.8, so the left side opens 0.2 before the marker at 2.
              // Without further walls the junction is open both ahead and to the left.
              Wall(r, {0.6f, 0.6f}, {2.4f, 0.2f});
              Marker(r, "Token", {2.0f, 0.0f});
              engine::Object& tokenObject = board->CreateChild("Dog");
              tokenObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
              tokenObject.AddComponent<engine::CircleCollider2D>().radius = 0.2f;
              token = &tokenObject.AddComponent<NeddDogToken>();
              token->speed = 2.0f;
              token->ballsNeeded = 2;
              pointer = &board->CreateChild("Pointer");
              token->pointer = engine::Ref<engine::Object>(pointer);
              right = &board->CreateChild("ArrowRight").AddComponent<PointerInteractuable>();
              up = &board->CreateChild("ArrowUp").AddComponent<PointerInteractuable>();
              token->arrowRight = engine::Ref<PointerInteractuable>(right);
              token->arrowUp = engine::Ref<PointerInteractuable>(up);
              if (more) more(*this, r);
              board->SetActive(true);
          }) {
        world.StepFrames(1);
    }
    void Wall(TowerRig&, engine::Vector2 at, engine::Vector2 size) {
        engine::Object& wall = board->CreateChild("Wall");
        wall.layer = 11;
        wall.transform.SetLocalPosition({at.x, at.y, 0});
        wall.AddComponent<engine::BoxCollider2D>().size = size;
    }
    // The name given is also the tag, which tells a ball, a junction and a finish apart. The area
    // is a trigger, so it marks a spot without acting as a wall.
    engine::Object& Marker(TowerRig&, const char* tag, engine::Vector2 at) {
        engine::Object& marker = board->CreateChild(tag);
        marker.tag = tag;
        marker.transform.SetLocalPosition({at.x, at.y, 0});
        engine::CircleCollider2D& area = marker.AddComponent<engine::CircleCollider2D>();
        area.radius = 0.05f;
        area.isTrigger = true;
        return marker;
    }
    engine::Vector3 At() const { return token->GetTransform().LocalPosition(); }

    TestWorld world;
    engine::Object* board = nullptr;
    NeddDogToken* token = nullptr;
    engine::Object* pointer = nullptr;
    PointerInteractuable* right = nullptr;
    PointerInteractuable* up = nullptr;
    std::vector<engine::Object*> balls;
    TowerRig rig;
};

} // namespace

// The added wall spans x 1.5 to 3.5 and overlaps the first, which closes the left side at the
// marker. Running freely for 1.5 s at 2 units a second gives about 3.0, well past the 2.5 checked.
TEST(NeddDogTokenTest, OpenOnOneSideOnlyItGoesOnWithoutShowingArrows) {
    DogBoard board([](DogBoard& b, TowerRig& r) { b.Wall(r, {2.5f, 0.6f}, {2.0f, 0.2f}); });
    board.world.StepSeconds(1.5f);
    EXPECT_TRUE(board.token->isMoving);
    EXPECT_GT(board.At().x, 2.5f) << "past the junction";
    EXPECT_FALSE(board.pointer->ActiveSelf());
    EXPECT_FALSE(board.right->GetObject().ActiveSelf());
}

// Without the stop, 1.5 s would take the token to x 3. After the right arrow, 0.3 s of running is
// worth up to 0.6, enough to pass 2.2.
TEST(NeddDogTokenTest, AtAJunctionOpenAheadAndLeftItWaitsForAnArrow) {
    DogBoard board;
    board.world.StepSeconds(1.5f);
    EXPECT_NEAR(board.At().x, 2.0f, 1e-4f) << "it stands on the marker";
    EXPECT_FALSE(board.token->isMoving);
    EXPECT_TRUE(board.pointer->ActiveSelf());
    EXPECT_TRUE(board.right->GetObject().ActiveSelf());
    board.right->InvokeEvent();
    board.world.StepSeconds(0.3f);
    EXPECT_TRUE(board.token->isMoving);
    EXPECT_GT(board.At().x, 2.2f);
}

// The added wall stands across the path from x 2.5 to 2.7. The token reaches the marker at 1.0 s,
// so the first checks at 1.1 s fall early in the turn and those at 2.1 s just after its end.
// Another 0.3 s then shows that it runs along its new facing.
TEST(NeddDogTokenTest, OpenToTheLeftOnlyItTurnsAQuarterOverASecondAndRunsOn) {
    DogBoard board([](DogBoard& b, TowerRig& r) { b.Wall(r, {2.6f, 0.0f}, {0.2f, 1.0f}); });
    board.world.StepSeconds(1.1f); // at the marker, where the wall ahead leaves only the left
    EXPECT_NEAR(board.At().x, 2.0f, 1e-4f);
    EXPECT_FALSE(board.token->isMoving) << "turning, not running";
    EXPECT_FALSE(board.pointer->ActiveSelf()) << "no arrows for a way it takes by itself";
    board.world.StepSeconds(1.0f);
    EXPECT_NEAR(board.token->GetTransform().LocalEulerAngles().z, 90.0f, 0.5f);
    EXPECT_TRUE(board.token->isMoving);
    board.world.StepSeconds(0.3f);
    EXPECT_GT(board.At().y, 0.2f) << "north, along its new facing";
    EXPECT_NEAR(board.At().x, 2.0f, 0.05f);
}

// One wall closes the way ahead and the other, from x 1.5 to 2.5, closes the left. The dead end is
// met at about 1.0 s, so at 1.7 s the 0.75 s wait is not yet over; by 2.7 s the token has been
// sent back.
TEST(NeddDogTokenTest, ClosedOnBothSidesTheBoardStartsAgain) {
    DogBoard board([](DogBoard& b, TowerRig& r) {
        b.Wall(r, {2.6f, 0.0f}, {0.2f, 1.0f});
        b.Wall(r, {2.0f, 0.6f}, {1.0f, 0.2f});
    });
    board.world.StepSeconds(1.2f);
    EXPECT_NEAR(board.At().x, 2.0f, 1e-4f);
    board.world.StepSeconds(0.5f);
    EXPECT_NEAR(board.At().x, 2.0f, 1e-4f) << "not before 0.75 s and the fade";
    board.world.StepSeconds(1.0f);
    EXPECT_LT(board.At().x, 1.9f) << "back at the start and running again";
}

// Two balls are needed and the finish lies beyond the second. The ball at x 1.0 is reached within
// 0.5 s, so the completion 1.5 s later falls inside the 2 s stepped. A restart would put the token
// back near 0, which the last check rules out.
TEST(NeddDogTokenTest, TheLastBallSolvesTheBoardAndAFinishAfterItDoesNotRestart) {
    int completed = 0;
    DogBoard board([&](DogBoard& b, TowerRig& r) {
        b.Marker(r, "TEST", {0.6f, 0.0f});
        b.Marker(r, "TEST", {1.0f, 0.0f});
        b.Marker(r, "Finish", {1.4f, 0.0f});
        b.token->eventWhenPuzzleCompleted.AddListener([&completed] { ++completed; });
    });
    board.world.StepSeconds(1.0f);
    EXPECT_EQ(board.token->ballsCollected, 2);
    EXPECT_FALSE(board.token->isMoving);
    board.world.StepSeconds(1.0f);
    EXPECT_EQ(completed, 1) << "1.5 s after the last ball";
    EXPECT_GT(board.At().x, 0.7f) << "never sent back to the start";
}

// One ball of the two needed is taken, so the board is still unsolved when it is hidden. No time
// is stepped after it is shown again: the reset has to happen within SetActive. The arrow's single
// listener shows that a second showing does not bind it twice.
TEST(NeddDogTokenTest, ShowingTheBoardAgainPutsTheTokenAtItsStartWithEveryBall) {
    DogBoard board([](DogBoard& b, TowerRig& r) { b.balls.push_back(&b.Marker(r, "TEST", {0.6f, 0.0f})); });
    board.world.StepSeconds(0.5f);
    EXPECT_FALSE(board.balls[0]->ActiveSelf());
    board.board->SetActive(false);
    board.board->SetActive(true);
    EXPECT_FLOAT_EQ(board.At().x, 0.0f);
    EXPECT_EQ(board.token->ballsCollected, 0);
    EXPECT_EQ(board.right->eventWhenPointerClicks.ListenerCount(), 1) << "bound once, however often shown";
}

namespace {

// The room: two boards, pedestals, lit sprites, the record of room 17 and the caged reward.
struct DogRoom {
    static constexpr int RoomIndex = 17;

    // The records go into the shared SaveData before the room is built and shown, so the
    // controller starts with them. The default empty list matters too, as it replaces whatever the
    // shared data held before.
    explicit DogRoom(std::vector<TowerQuestSaveData> records = {})
        : rig(world, [&](TowerRig& r) {
              SaveData::current().Dungeonquest = std::move(records);
              engine::Object& roomObject = r.CreateHidden("DogRoom");
              save = &TowerRig::AddSaveKeeper(roomObject, RoomIndex, "");
              room = &roomObject.AddComponent<NeddPuzzleController>();
              room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
              room->cagePuzzle = engine::Ref<CageItemPuzzles>(&r.CreateCage());
              r.HandRewardTo(*room, item, coin);
              for (int b = 0; b < 2; ++b) {
                  engine::Object& tiles = r.CreateHidden("Tiles");
                  engine::Object& board = r.CreateHidden("Board");
                  boards.push_back(&board);
                  room->tilesPuzzles.emplace_back(&tiles);
                  room->puzzles.emplace_back(&board);
                  InteractionSource& pedestal = r.CreateObject("Pedestal").AddComponent<InteractionSource>();
                  // Each pedestal passes its own loop index, so pedestal 0 opens board 0 and
                  // pedestal 1 opens board 1.
                  pedestal.InteractionReceived.BindConstant(engine::Ref<NeddPuzzleController>(room),
                                                            &NeddPuzzleController::OpenPuzzle, b);
                  pedestals.push_back(&pedestal);
                  room->pedestals.emplace_back(&pedestal);
                  engine::SpriteRenderer& lit = r.CreateObject("Lit").AddComponent<engine::SpriteRenderer>();
                  lit.color.a = 0.0f;
                  room->PedestalComplete.emplace_back(&lit);
              }
              roomObject.SetActive(true);
          }) {
        world.StepFrames(1);
    }

    TestWorld world;
    SavePuzzleController* save = nullptr;
    NeddPuzzleController* room = nullptr;
    engine::Object* item = nullptr;
    engine::Object* coin = nullptr;
    std::vector<engine::Object*> boards;
    std::vector<InteractionSource*> pedestals;
    TowerRig rig;
};

} // namespace

// Completing the first board switches the pedestals and hides the board at once, but the hold is
// checked only after 0.6 s, when the close sequence has ended. The close action must have no
// listener left by then.
TEST(NeddPuzzleControllerTest, TheSecondPedestalAnswersOnlyAfterTheFirstBoard) {
    DogRoom room;
    EXPECT_TRUE(room.pedestals[0]->Enabled());
    EXPECT_FALSE(room.pedestals[1]->Enabled());
    room.room->OpenPuzzle(0);
    EXPECT_TRUE(room.boards[0]->ActiveSelf());
    EXPECT_TRUE(room.rig.Holds("neddpuzzle"));
    room.room->CompletePhase1();
    EXPECT_FALSE(room.pedestals[0]->Enabled());
    EXPECT_TRUE(room.pedestals[1]->Enabled());
    EXPECT_FALSE(room.boards[0]->ActiveSelf());
    room.world.StepSeconds(0.6f);
    EXPECT_FALSE(room.rig.Holds("neddpuzzle"));
    EXPECT_EQ(room.rig.input->ActionClosePuzzle.ListenerCount(), 0);
}

// The first board alone must leave the record at 0. CompletePhase2 is called twice on purpose: the
// fanfare and the analytics entry must still be counted once.
TEST(NeddPuzzleControllerTest, BothBoardsPayTheRewardOnceWithTheFanfare) {
    DogRoom room;
    room.room->OpenPuzzle(0);
    room.room->CompletePhase1();
    room.world.StepSeconds(0.6f);
    EXPECT_EQ(room.rig.Records()[0].IsItDone, 0);
    room.room->OpenPuzzle(1);
    room.room->CompletePhase2();
    room.room->CompletePhase2();
    EXPECT_EQ(room.rig.Records()[0].IsItDone, 1);
    EXPECT_EQ(room.rig.Played("LV_Fanfarria_8"), 1);
    EXPECT_TRUE(room.item->ActiveSelf());
    EXPECT_FALSE(room.coin->ActiveSelf());
    room.world.StepSeconds(0.6f);
    EXPECT_FALSE(room.rig.Holds("neddpuzzle")) << "the hero is released once, after the last close";
    EXPECT_EQ(room.rig.AnalyticsSent().size(), 1u);
}

// The second close comes 0.3 s into the first. At 0.6 s the first sequence would have ended, yet
// the hold remains because the wait began again; at 0.9 s, 0.6 s after the second close, it is
// gone.
TEST(NeddPuzzleControllerTest, ACloseDuringTheCloseSequenceRestartsIt) {
    DogRoom room;
    room.room->OpenPuzzle(0);
    room.room->ClosePuzzle();
    room.world.StepSeconds(0.3f);
    room.room->ClosePuzzle();
    room.world.StepSeconds(0.3f);
    EXPECT_TRUE(room.rig.Holds("neddpuzzle"));
    room.world.StepSeconds(0.3f);
    EXPECT_FALSE(room.rig.Holds("neddpuzzle"));
}

// The saved record brings back the reward but not the progress between boards, so the second
// pedestal stays disabled until the first board is completed again.
TEST(NeddPuzzleControllerTest, ASolvedRoomStillMakesTheSecondBoardWaitAndShowsItsReward) {
    DogRoom room({TowerRig::Record(DogRoom::RoomIndex, "DogPuzzle", 1, 0, 0)});
    EXPECT_EQ(room.world.log.Count("Puzzle Completed"), 1);
    EXPECT_TRUE(room.item->ActiveSelf());
    EXPECT_FALSE(room.pedestals[1]->Enabled());
}

// The room has boards 0 and 1, so 2 is the first index out of range. The refusal must leave no
// hold behind, since no board would be open to close.
TEST(NeddPuzzleControllerTest, ABoardTheRoomLacksIsRefusedWithALogLine) {
    DogRoom room;
    room.room->OpenPuzzle(2);
    EXPECT_FALSE(room.rig.Holds("neddpuzzle"));
    EXPECT_EQ(room.world.log.Count("there is no board 2"), 1);
}
