/*
 * Steers a pointer over a small board with the hero's movement and the action button, and checks
 * picking up, carrying, dropping, leaving by the exit and being hidden. PointerBoard builds the
 * scene and waits until the pointer listens; the tests then call Press and Steer and read the
 * piece's local position and the two event counters. Distances follow from the speed of 6 units a
 * second, so the steering times decide where a press lands.
 */
#include "puzzles/boards/common/PointerTangramPuzzle.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/tangram/PieceTangramPuzzle.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>

namespace {

constexpr engine::Vector3 PieceStart{0.0f, 0.0f, 0.0f};

engine::BoxCollider2D& AddArea(engine::Object& object, engine::Vector2 size) {
    engine::BoxCollider2D& area = object.AddComponent<engine::BoxCollider2D>();
    area.size = size;
    area.isTrigger = true;
    return area;
}

// A board far from the room with its pointer on its middle, over one piece, and an exit button to the
// right; a stand-in room hides the board on the close input, as the rooms bind it.
struct PointerBoard {
    PointerBoard()
        : rig(world, [&](TowerRig& r) {
              board = &r.CreateObject("Board");
              board->transform.SetPosition({50, 0, 0});
              engine::Object& pieceObject = board->CreateChild("Piece");
              pieceObject.tag = "Token";
              pieceObject.transform.SetLocalPosition(PieceStart);
              pieceObject.AddComponent<engine::SpriteRenderer>();
              AddArea(pieceObject, {0.6f, 0.6f});
              piece = &pieceObject.AddComponent<PieceTangramPuzzle>();
              // Half a second of steering up at speed 6 ends at y = 3, right on this place; the
              // 0.3 s used in the closing test ends near 1.8, well short of it.
              piece->rightPosition = {0, 3, 0};
              engine::Object& exit = board->CreateChild("ExitButton");
              exit.tag = "PuzzleController";
              exit.transform.SetLocalPosition({3.5f, 0, 0});
              // The exit spans x 3.2 to 3.8 and the pointer reaches 0.1 to each side, so they
              // overlap while the pointer's centre is between 3.1 and 3.9.
              AddArea(exit, {0.6f, 0.6f});
              engine::Object& pointerObject = board->CreateChild("Pointer");
              pointerObject.AddComponent<engine::SpriteRenderer>();
              pointerObject.AddComponent<engine::Rigidbody2D>().SetBodyType(
                  engine::RigidbodyType2D::Kinematic);
              AddArea(pointerObject, {0.2f, 0.2f});
              pointer = &pointerObject.AddComponent<PointerTangramPuzzle>();
              pointer->limit = {4, 4};
              pointer->speed = 6.0f;
              pointer->delayWhenReleased = 0.3f;
              pointer->eventToInvokeWhenReleased.AddListener([this] {
                  ++releases;
                  // Hiding the board from inside the release event plays the part of a room that
                  // closes a solved board; the pointer is then inactive before its 0.3 s delay is
                  // over.
                  if (hideOnRelease) board->SetActive(false);
              });
              pointer->onExitButtonPressedEvent.AddListener([this] { ++exits; });
          }) {
        closeBinding = rig.input->ActionClosePuzzle.Subscribe([this] { board->SetActive(false); });
        world.StepSeconds(0.6f); // the pointer listens from 0.5 s on
    }

    void Press() { rig.input->ActionPerformed.Invoke(); }
    void Steer(engine::Vector2 direction, float seconds) {
        // One call keeps the pointer moving until another direction arrives, so the zero below is
        // needed or later steps of the test would go on steering.
        rig.hero->MovementDirection(direction);
        world.StepSeconds(seconds);
        rig.hero->MovementDirection({});
        world.StepFrames(2);
    }
    engine::Vector3 PieceAt() const { return piece->GetTransform().LocalPosition(); }

    TestWorld world;
    engine::Object* board = nullptr;
    PieceTangramPuzzle* piece = nullptr;
    PointerTangramPuzzle* pointer = nullptr;
    int releases = 0;
    int exits = 0;
    bool hideOnRelease = false;
    engine::Subscription closeBinding;
    // Has to stay below the pointers its set-up lambda fills: members are initialised in
    // declaration order, so further up their nullptr initialisers would run afterwards and wipe
    // them. It also needs world to exist first.
    TowerRig rig;
};

} // namespace

TEST(PointerTangramPuzzleTest, TheActionButtonDoesNothingForTheFirstHalfSecond) {
    TestWorld world;
    PointerTangramPuzzle* pointer = nullptr;
    TowerRig rig(world, [&](TowerRig& r) {
        engine::Object& board = r.CreateObject("Board");
        pointer = &board.CreateChild("Pointer").AddComponent<PointerTangramPuzzle>();
    });
    // The listener count is read at 0.3 s and at 0.6 s, on either side of the half-second mark, so
    // the test needs no piece to press on.
    world.StepSeconds(0.3f);
    EXPECT_EQ(rig.input->ActionPerformed.ListenerCount(), 0);
    world.StepSeconds(0.3f);
    EXPECT_EQ(rig.input->ActionPerformed.ListenerCount(), 1);
}

TEST(PointerTangramPuzzleTest, CarriesThePieceItPicksUpAndReportsTheDropTwice) {
    PointerBoard b;
    b.Press();
    ASSERT_TRUE(b.pointer->Carries());
    EXPECT_EQ(b.pointer->renderer->color.g, 1.0f);
    EXPECT_EQ(b.pointer->renderer->color.r, 0.0f) << "tinted cyan while carrying";
    b.Steer({0, 1}, 0.5f);
    // Position is in the world, but the board stands at y = 0, so the value equals the local
    // height. The tolerance of 0.11 is less than 0.02 s of travel at speed 6.
    EXPECT_NEAR(b.piece->GetTransform().Position().y, 3.0f, 0.11f) << "the piece moved with the pointer";
    b.Press();
    EXPECT_FALSE(b.pointer->Carries());
    EXPECT_EQ(b.releases, 1) << "at once";
    // Just past delayWhenReleased (0.3 s), when the second report is due.
    b.world.StepSeconds(0.35f);
    EXPECT_EQ(b.releases, 2) << "and once the piece has settled";
    EXPECT_TRUE(b.piece->isRight);
    EXPECT_EQ(b.PieceAt(), b.piece->rightPosition) << "dropped near its place, it snapped onto it";
}

TEST(PointerTangramPuzzleTest, ADropThatSolvesTheBoardIsReportedOnce) {
    PointerBoard b;
    b.hideOnRelease = true;
    b.Press();
    b.Steer({0, 1}, 0.5f);
    b.Press();
    // Longer than the 0.3 s delay, so a second report would have arrived by now if hiding the
    // board had not stopped it.
    b.world.StepSeconds(0.5f);
    EXPECT_EQ(b.releases, 1);
}

TEST(PointerTangramPuzzleTest, ClosingTheWindowWithAPieceInHandSendsItHome) {
    PointerBoard b;
    b.Press();
    b.Steer({0, 1}, 0.3f);
    b.rig.input->ClosePuzzle();
    EXPECT_FALSE(b.board->ActiveSelf());
    EXPECT_FALSE(b.pointer->Carries());
    EXPECT_EQ(&b.piece->GetObject().Parent()->transform, &b.board->transform) << "back on the board";
    EXPECT_EQ(b.PieceAt(), PieceStart);
    // The listener that remains is the fixture's own closeBinding; a pointer still subscribed
    // would make it 2.
    EXPECT_EQ(b.rig.input->ActionClosePuzzle.ListenerCount(), 1) << "the pointer let go of the close input";
}

TEST(PointerTangramPuzzleTest, OverTheExitButtonThePressClosesTheBoardAndDropsWhatItCarries) {
    PointerBoard b;
    b.Press();
    b.Steer({1, 0}, 0.6f); // 3.5 units right, onto the exit
    ASSERT_TRUE(b.pointer->isOnExitButton);
    // With a piece in hand the press could also count as a drop here. The exit wins, and the piece
    // returns to its start instead of staying at the exit.
    b.Press();
    EXPECT_EQ(b.exits, 1);
    EXPECT_FALSE(b.pointer->Carries());
    EXPECT_EQ(b.PieceAt(), PieceStart);
}

TEST(PointerTangramPuzzleTest, NothingUnderThePointerAndNothingCarriedMeansNothingHappens) {
    PointerBoard b;
    // Ends near x = -1.8, where the pointer's right edge is at -1.7 and the piece's left edge at
    // -0.3, so nothing overlaps.
    b.Steer({-1, 0}, 0.3f);
    b.Press();
    EXPECT_FALSE(b.pointer->Carries());
    EXPECT_EQ(b.releases, 0);
    EXPECT_EQ(b.exits, 0);
}

TEST(PointerTangramPuzzleTest, AHiddenPointerPicksNothingUpAndReportsNoDrop) {
    PointerBoard b;
    b.board->SetActive(false); // the board closed with the pointer over the piece
    // Two presses, because a pick-up wrongly made by the first would turn the second into a drop
    // and raise releases.
    b.Press();
    b.Press();
    EXPECT_FALSE(b.pointer->Carries());
    EXPECT_EQ(b.releases, 0) << "no drop, so no board check of a closed board";
    b.board->SetActive(true);
    // Three frames are far less than the half second the pointer waits at first, so the press must
    // work without serving that wait again.
    b.world.StepFrames(3);
    b.Press();
    EXPECT_TRUE(b.pointer->Carries()) << "shown again, it works as before";
}
