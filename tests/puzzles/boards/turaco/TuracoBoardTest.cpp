/*
 * Flies the turaco over small boards in a test world and checks the way from a click on the start
 * token to the opened door. The fixture wires the bird's finish event to the room and the room's
 * solved event to a list, so a landing runs from token to bird to room and ends in that list. The
 * tests depend on timing: flight, crash pause, celebration, door shot and the delayed release of
 * the hero are each reached by stepping the world. The numbers of seconds follow from the bird's
 * speed of 6 and from distances of a few units.
 */
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/turaco/TuracoMovement.h"
#include "puzzles/boards/turaco/TuracoPuzzleController.h"
#include "puzzles/boards/turaco/TuracoPuzzleToken.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/Door.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Gives the object a box that counts as a trigger. The sizes decide when things meet: the bird's
// box of 0.2 and a token's of 0.3 begin to overlap when their centres are 0.1 + 0.15 = 0.25 apart
// along the line of flight.
engine::BoxCollider2D& Trigger(engine::Object& object, engine::Vector2 size) {
    engine::BoxCollider2D& box = object.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.isTrigger = true;
    return box;
}

// Two boards far from the room. Board 0: the start at (0, 0) heading right, a clockwise token at
// (3, 0) turning the bird down onto the final token at (3, -3); an obstacle at (-2, 0) for a
// bird sent left. Board 1 holds only its start and its final token, straight to the right.
struct TuracoBoard {
    TestWorld world;
    TuracoPuzzleController* room = nullptr;
    TuracoMovement* bird = nullptr;
    std::vector<engine::Object*> boards;
    std::vector<TuracoPuzzleToken*> starts;
    TuracoPuzzleToken* turn = nullptr;
    engine::Object* pointer = nullptr;
    engine::Object* shut = nullptr;
    std::vector<int> solved;
    TowerRig rig; // last: its build fills the members above

    // Places a token relative to its board. The bird must already exist, since its pointer is
    // copied into the token here; that is why the build creates the bird before the boards.
    TuracoPuzzleToken& Token(engine::Object& board, engine::Vector3 at, bool clockWise) {
        engine::Object& object = board.CreateChild("Token");
        object.transform.SetLocalPosition(at);
        object.AddComponent<engine::SpriteRenderer>();
        Trigger(object, {0.3f, 0.3f});
        object.AddComponent<PointerInteractuable>();
        TuracoPuzzleToken& token = object.AddComponent<TuracoPuzzleToken>();
        token.changeDirectionClockWise = clockWise;
        token.turaco = engine::Ref<TuracoMovement>(bird);
        return token;
    }

    TuracoBoard()
        : rig(world, [&](TowerRig& r) {
              // Hidden until the boards, the bird and the doors are all wired, so that the room
              // starts with its lists filled.
              engine::Object& roomObject = r.CreateHidden("TuracoRoom");
              room = &roomObject.AddComponent<TuracoPuzzleController>();
              engine::Object& birdObject = r.CreateObject("Turaco");
              birdObject.tag = "Player";
              birdObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
              Trigger(birdObject, {0.2f, 0.2f});
              bird = &birdObject.AddComponent<TuracoMovement>();
              bird->speed = 6.0f;
              // An inactive bird is a bird on the ground: the tests read its active state to tell
              // whether it is flying.
              birdObject.SetActive(false);
              room->turaco = engine::Ref<TuracoMovement>(bird);
              engine::Object& view = r.CreateHidden("View");
              room->canvasPuzzle = engine::Ref<engine::Object>(&view);
              for (int b = 0; b < 2; ++b) {
                  engine::Object& board = r.CreateObject("Board");
                  board.transform.SetPosition({100.0f + 30.0f * static_cast<float>(b), 0, 0});
                  TuracoPuzzleToken& start = Token(board, {0, 0, 0}, true);
                  start.isStartToken = true;
                  start.direction = Enums::Direction::Right;
                  starts.push_back(&start);
                  // On board 0 the final token lies 3 below the line of flight, so the bird
                  // reaches it only by turning at (3, 0). On board 1 it lies on the line and no
                  // turn is needed.
                  TuracoPuzzleToken& final =
                      Token(board, b == 0 ? engine::Vector3{3, -3, 0} : engine::Vector3{3, 0, 0}, true);
                  final.isFinalToken = true;
                  final.GetObject().name = "Final";
                  final.GetObject().tag = "FinalToken";
                  if (b == 0) {
                      turn = &Token(board, {3, 0, 0}, true);
                      engine::Object& rock = board.CreateChild("Rock");
                      rock.transform.SetLocalPosition({-2, 0, 0});
                      rock.tag = "Finish";
                      Trigger(rock, {0.5f, 0.5f});
                  }
                  engine::Object& wayPointer = board.CreateChild("Pointer");
                  if (b == 0) pointer = &wayPointer;
                  // Pointers, puzzles and doors each get one entry per board in the same order, so
                  // a board's index also finds its pointer and its door.
                  room->pointers.emplace_back(&wayPointer);
                  room->puzzles.emplace_back(&board);
                  board.SetActive(false);
                  boards.push_back(&board);
                  engine::Object& doorObject = r.CreateObject("Door");
                  engine::Object& doorShut = doorObject.CreateChild("Shut");
                  Door& door = doorObject.AddComponent<Door>();
                  door.doorObject = engine::Ref<engine::Object>(&doorShut);
                  door.doorObjects = {engine::Ref<engine::Object>(&doorShut)};
                  if (b == 0) shut = &doorShut;
                  room->doorsToActivate.emplace_back(&door);
              }
              // Carries the bird's finish to the room. The room's own event below then notes which
              // boards counted as solved, and in which order.
              bird->eventWhenFinishPuzzle.AddListener([this] { room->FinishPuzzle(); });
              room->BoardSolved.AddListener([this](int board) { solved.push_back(board); });
              roomObject.SetActive(true);
          }) {
        world.StepFrames(1);
    }
};

TEST(TuracoBoardTest, TheBirdTurnsOnTheClockwiseTokenAndLandsOnTheFinalToken) {
    TuracoBoard t;
    t.room->OpenPuzzleWindow(0);
    t.world.StepFrames(2);
    EXPECT_TRUE(t.rig.Holds("turacopuzzle"));
    EXPECT_TRUE(t.pointer->ActiveSelf()) << "the pointer shows while the bird is down";
    t.starts[0]->StartTuraco();
    t.world.StepFrames(2);
    EXPECT_TRUE(t.bird->GetObject().ActiveSelf());
    EXPECT_FALSE(t.pointer->ActiveSelf()) << "the pointer hides while the bird flies";
    // The way is 3 units right and 3 down, 6 in all, which takes 1 s at speed 6. The 1.5 s leave
    // the bird landed, with the celebration still running.
    t.world.StepSeconds(1.5f);
    EXPECT_EQ(t.bird->currentDir, Enums::Direction::Down);
    EXPECT_FLOAT_EQ(t.bird->currentSpeed, 0.0f) << "landed";
    EXPECT_NEAR(t.bird->GetTransform().Position().y, -3.0f, 1e-3f);
    t.world.StepSeconds(2.1f);
    EXPECT_FALSE(t.room->IsOpen()) << "the celebration closes the board";
    EXPECT_TRUE(t.rig.Holds("turacopuzzle")) << "held again while the camera shows the door";
    EXPECT_EQ(t.solved, std::vector<int>{0});
    // The door's shot runs after the window has closed. Only at its end has the door opened, the
    // awaited board moved on to 1 and the hero come free.
    t.world.StepSeconds(2.5f);
    EXPECT_FALSE(t.shut->ActiveSelf()) << "the board's door opened";
    EXPECT_EQ(t.room->indexCurrentPuzzle, 1);
    EXPECT_FALSE(t.rig.Holds("turacopuzzle"));
}

TEST(TuracoBoardTest, ACrashHidesTheBirdAfterAFifthOfASecondAndTheTokensCanBeClickedAgain) {
    TuracoBoard t;
    t.room->OpenPuzzleWindow(0);
    t.world.StepFrames(1);
    // The start token's direction is the bird's first heading, so this sends it towards the rock
    // at (-2, 0).
    t.starts[0]->direction = Enums::Direction::Left;
    t.starts[0]->StartTuraco();
    // The rock's box is 0.5 wide and the bird's 0.2, so they meet at x = -2 + 0.25 + 0.1 = -1.65.
    // That is 1.65 / 6 = 0.275 s of flight, just within this step.
    t.world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(t.bird->currentSpeed, 0.0f) << "stopped on the rock";
    EXPECT_TRUE(t.bird->GetObject().ActiveSelf());
    // The bird has already stopped but is still shown, so what blocks the click is its being
    // visible, not its speed.
    t.turn->ChangeDirection();
    EXPECT_TRUE(t.turn->changeDirectionClockWise) << "no flip while the bird is shown";
    // This makes 0.55 s since the start, past the crash at about 0.275 s and the fifth of a second
    // that follows it.
    t.world.StepSeconds(0.25f);
    EXPECT_FALSE(t.bird->GetObject().ActiveSelf());
    EXPECT_TRUE(t.pointer->ActiveSelf());
    t.turn->ChangeDirection();
    EXPECT_FALSE(t.turn->changeDirectionClockWise);
    EXPECT_TRUE(t.solved.empty());
}

TEST(TuracoBoardTest, TheStartTokenDoesNothingWhileTheBirdFlies) {
    TuracoBoard t;
    t.room->OpenPuzzleWindow(0);
    t.world.StepFrames(1);
    t.starts[0]->StartTuraco();
    // At speed 6 the bird has flown about 1.5 units, halfway to the turning token, so a jump back
    // to the start would show clearly in x.
    t.world.StepSeconds(0.25f);
    const engine::Vector3 flying = t.bird->GetTransform().Position();
    // No frame is stepped after this second start, so any change in x could come only from the
    // call itself.
    t.starts[0]->StartTuraco();
    EXPECT_NEAR(t.bird->GetTransform().Position().x, flying.x, 1e-4f) << "not set back to the start";
}

TEST(TuracoBoardTest, SolvingABoardOtherThanTheAwaitedOneClosesTheWindowAndOpensNoDoor) {
    TuracoBoard t;
    t.room->OpenPuzzleWindow(1);
    t.world.StepFrames(1);
    t.starts[1]->StartTuraco();
    // Three units of flight take half a second; the rest of the step covers the celebration that
    // closes the window.
    t.world.StepSeconds(3.0f);
    EXPECT_FALSE(t.room->IsOpen());
    // Time enough for a door shot to run if one had been started, so the expectations below do not
    // pass merely by being read too early.
    t.world.StepSeconds(3.0f);
    EXPECT_TRUE(t.shut->ActiveSelf());
    EXPECT_EQ(t.room->indexCurrentPuzzle, 0);
    EXPECT_TRUE(t.solved.empty());
}

TEST(TuracoBoardTest, ClosingGivesTheTokensTheirSceneTurnsAndFreesTheHeroHalfASecondLater) {
    TuracoBoard t;
    t.room->OpenPuzzleWindow(0);
    t.world.StepFrames(1);
    // Flipped away from its scene value first, so that the reset on closing has something to undo.
    t.turn->ChangeDirection();
    EXPECT_FALSE(t.turn->changeDirectionClockWise);
    t.room->ClosePuzzleWindow();
    t.world.StepFrames(1);
    EXPECT_TRUE(t.turn->changeDirectionClockWise);
    EXPECT_TRUE(t.rig.Holds("turacopuzzle"));
    // Together with the next step this brackets the release: still held at about 0.3 s after
    // closing, free at about 0.6 s.
    t.world.StepSeconds(0.3f);
    EXPECT_TRUE(t.rig.Holds("turacopuzzle")) << "not before half a second";
    t.world.StepSeconds(0.3f);
    EXPECT_FALSE(t.rig.Holds("turacopuzzle"));
}

TEST(TuracoBoardTest, OpeningAgainWithinTheReleaseKeepsTheHeroHeld) {
    TuracoBoard t;
    t.room->OpenPuzzleWindow(0);
    t.world.StepFrames(1);
    t.room->ClosePuzzleWindow();
    t.world.StepSeconds(0.2f);
    t.room->OpenPuzzleWindow(0);
    // About 0.8 s have passed since the closing, so the release it set for half a second would
    // have come due while the board was open again. The second opening has to cancel it or make it
    // void.
    t.world.StepSeconds(0.6f);
    EXPECT_TRUE(t.rig.Holds("turacopuzzle"))
        << "the earlier closing's release must not free him on the open board";
    EXPECT_EQ(t.rig.input->ActionClosePuzzle.ListenerCount(), 1);
}

TEST(TuracoBoardTest, ASolvedBoardWithoutItsDoorLogsAnErrorAndFreesTheHero) {
    TuracoBoard t;
    // Board 0 is then still the awaited one but has no entry in the door list, so the lookup by
    // index has to be checked.
    t.room->doorsToActivate.clear();
    t.room->OpenPuzzleWindow(0);
    t.world.StepFrames(1);
    t.starts[0]->StartTuraco();
    // Covers 1 s of flight and the celebration of about 2 s. The solve is still announced, but
    // without a door the awaited index stays at 0 and the hero must not be left held.
    t.world.StepSeconds(4.0f);
    EXPECT_EQ(t.solved, std::vector<int>{0});
    EXPECT_GE(t.world.log.Count("has no door to open"), 1);
    EXPECT_FALSE(t.rig.Holds("turacopuzzle"));
    EXPECT_EQ(t.room->indexCurrentPuzzle, 0);
}

// Another board room's scene going clears every close listener; the next opening binds again.
TEST(TuracoBoardTest, AfterTheCloseListenersAreClearedTheNextOpeningBindsItsCloseAgain) {
    TuracoBoard t;
    t.room->OpenPuzzleWindow(0);
    t.world.StepFrames(1);
    t.room->ClosePuzzleWindow();
    PuzzleWindow::ClearCloseListeners();
    // Lets the release after the closing run out, so the second opening starts from a room fully
    // at rest.
    t.world.StepSeconds(0.6f);
    t.room->OpenPuzzleWindow(0);
    EXPECT_EQ(t.rig.input->ActionClosePuzzle.ListenerCount(), 1);
    // Invoking the action shows that the listener bound by the second opening really closes this
    // room.
    t.rig.input->ActionClosePuzzle.Invoke();
    EXPECT_FALSE(t.room->IsOpen());
}

TEST(TuracoBoardTest, ABoardTheRoomDoesNotHaveOpensNothing) {
    TuracoBoard t;
    // The fixture has boards 0 and 1, so both 7 and 3 lie past the end. Neither call may take the
    // hold, because no window is open to give it back.
    t.room->OpenPuzzleWindow(7);
    t.room->OpenPuzzleHint(3);
    EXPECT_FALSE(t.room->IsOpen());
    EXPECT_FALSE(t.rig.Holds("turacopuzzle"));
}

} // namespace
