/*
 * Plays a whole emitter board in a stepped world, from opening its window to the door that opens
 * at the end. The fixture wires a room, its emitters, a goal, a light and a door; a beam on the
 * goal raises the goal's event, the event asks the room to check the board, and a solved board's
 * number lands in the fixture's list. The tests only open or close the window, turn emitters and
 * step time. The steps within one test add up, so each expectation belongs to a moment counted
 * from the opening.
 */
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/unicorn/GoalLaserUnicornPuzzle.h"
#include "puzzles/boards/unicorn/LaserEmitterUnicornPuzzle.h"
#include "puzzles/boards/unicorn/UnicornPuzzleController.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/Door.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Emitters and goal all sit on this layer, and the emitters' collision mask holds just its bit, so
// a piece moved to another layer would fall outside that mask.
constexpr int PieceLayer = 12;

// One board far from the room: the start emitter at (0, 0) shooting right onto emitter B at
// (2, 0), which shoots up onto the goal at (2, 2). Emitter C at (-3, 0) points away from it all
// unless a test aims it; the board has a door and a pedestal light.
struct UnicornBoard {
    TestWorld world;
    UnicornPuzzleController* room = nullptr;
    std::vector<LaserEmitterUnicornPuzzle*> emitters;
    GoalLaserUnicornPuzzle* goal = nullptr;
    engine::SpriteRenderer* pedestal = nullptr;
    engine::Object* shut = nullptr;
    std::vector<int> solved;
    bool withC;
    // Must stay the last member. Its constructor runs the build lambda, which fills the members
    // above; if they were declared after it, their own initialisers would run later and wipe the
    // pointers and lists again.
    TowerRig rig;

    LaserEmitterUnicornPuzzle& Emitter(engine::Object& board, engine::Vector3 at, float degrees, bool start) {
        engine::Object& object = board.CreateChild("Emitter");
        object.layer = PieceLayer;
        object.transform.SetLocalPosition(at);
        object.transform.SetEulerAngles({0, 0, degrees});
        object.AddComponent<engine::SpriteRenderer>();
        object.AddComponent<engine::LineRenderer>();
        object.AddComponent<engine::BoxCollider2D>().size = {0.6f, 0.6f};
        // Added after the renderers and the collider, so they are there when the emitter looks for
        // them. Its lineRenderer is not set here, although a test reads through it.
        LaserEmitterUnicornPuzzle& emitter = object.AddComponent<LaserEmitterUnicornPuzzle>();
        emitter.link.isStartLaser = start;
        emitter.layerToCollide = 1 << PieceLayer;
        emitters.push_back(&emitter);
        return emitter;
    }

    explicit UnicornBoard(bool withC = false)
        : withC(withC), rig(world, [&](TowerRig& r) {
              // Kept hidden until the end of the build, so the room first becomes active with its
              // lists already filled.
              engine::Object& roomObject = r.CreateHidden("UnicornRoom");
              room = &roomObject.AddComponent<UnicornPuzzleController>();
              engine::Object& board = r.CreateObject("Board");
              // Piece positions are local to the board, so emitter B at (2, 0) stands at (102, 0)
              // in the world.
              board.transform.SetPosition({100, 0, 0});
              Emitter(board, {0, 0, 0}, 0.0f, true);
              Emitter(board, {2, 0, 0}, 90.0f, false);
              if (this->withC) Emitter(board, {-3, 0, 0}, 180.0f, false);
              engine::Object& goalObject = board.CreateChild("Goal");
              goalObject.layer = PieceLayer;
              goalObject.tag = "Finish";
              goalObject.transform.SetLocalPosition({2, 2, 0});
              goalObject.AddComponent<engine::BoxCollider2D>().size = {0.6f, 0.6f};
              goal = &goalObject.AddComponent<GoalLaserUnicornPuzzle>();
              // The goal and the room meet only through this event; the goal's arrival is what
              // sets off the check of the board.
              goal->checkFinishEvent.AddListener([this] { room->CheckCurrentPuzzleCompleted(); });
              board.SetActive(false);
              // The room's lists run in parallel: puzzles, tokens, goals, pedestal lights and
              // doors each get one entry here, so index 0 means this board in all of them.
              room->puzzles.emplace_back(&board);
              TokensLasers tokens;
              for (LaserEmitterUnicornPuzzle* e : emitters)
                  tokens.laserEmitters.emplace_back(e);
              room->tokensPuzzles.push_back(tokens);
              room->goalPuzzles.emplace_back(goal);
              engine::Object& light = r.CreateObject("PedestalLight");
              pedestal = &light.AddComponent<engine::SpriteRenderer>();
              // Starts fully transparent, so any alpha above zero later shows that the room has
              // lit it.
              pedestal->color.a = 0.0f;
              room->PedestalComplete.emplace_back(pedestal);
              engine::Object& doorObject = r.CreateObject("Door");
              shut = &doorObject.CreateChild("Shut");
              Door& door = doorObject.AddComponent<Door>();
              door.doorObject = engine::Ref<engine::Object>(shut);
              door.doorObjects = {engine::Ref<engine::Object>(shut)};
              room->doorsToActivate.emplace_back(&door);
              room->BoardSolved.AddListener([this](int b) { solved.push_back(b); });
              roomObject.SetActive(true);
          }) {
        world.StepFrames(1);
    }
};

TEST(UnicornBoardTest, ABeamOnTheGoalWithEveryEmitterLitSolvesTheBoardAndOpensItsDoor) {
    UnicornBoard t;
    t.room->OpenPuzzleWindow(0);
    // Four frames leave time for the start to light B and for B's own beam to reach the goal.
    t.world.StepFrames(4);
    EXPECT_TRUE(t.emitters[1]->IsLit());
    EXPECT_TRUE(t.goal->Active());
    EXPECT_TRUE(t.rig.Holds("unicornpuzzle"));
    // Counted from here the steps reach 0.7 s (red beams, unsolved), 1.7 s (solved), 2.8 s (window
    // closed), 4.4 s (door open) and 5.0 s (hero free). Changing one step shifts all the later
    // moments.
    t.world.StepSeconds(0.7f);
    EXPECT_TRUE(t.solved.empty()) << "the red beams show first";
    EXPECT_EQ(t.emitters[0]->lineRenderer->startColor.r, 1.0f);
    EXPECT_EQ(t.emitters[0]->lineRenderer->startColor.g, 0.0f);
    t.world.StepSeconds(1.0f);
    EXPECT_EQ(t.solved, std::vector<int>{0});
    EXPECT_GT(t.pedestal->color.a, 0.0f);
    EXPECT_TRUE(t.room->IsOpen()) << "the window closes a second later";
    t.world.StepSeconds(1.1f);
    EXPECT_FALSE(t.room->IsOpen());
    EXPECT_TRUE(t.rig.Holds("unicornpuzzle")) << "held while the camera shows the door";
    EXPECT_TRUE(t.shut->ActiveSelf());
    t.world.StepSeconds(1.6f);
    EXPECT_FALSE(t.shut->ActiveSelf()) << "opened a second after the camera came";
    EXPECT_TRUE(t.rig.Holds("unicornpuzzle"));
    t.world.StepSeconds(0.6f);
    EXPECT_FALSE(t.rig.Holds("unicornpuzzle"));
}

TEST(UnicornBoardTest, TheGoalReachedWithAnEmitterUnlitIsReArmedAndNothingElseHappens) {
    UnicornBoard t(true);
    t.room->OpenPuzzleWindow(0);
    t.world.StepFrames(4);
    EXPECT_TRUE(t.goal->Active());
    EXPECT_FALSE(t.emitters[2]->IsLit());
    t.world.StepSeconds(0.2f);
    EXPECT_TRUE(t.goal->Active()) << "the beam still on it reports again at once";
    // 3.2 s in all, well past the 1.7 s by which the complete board of the test above is solved,
    // so a late solve would show up here.
    t.world.StepSeconds(3.0f);
    EXPECT_TRUE(t.solved.empty());
    EXPECT_TRUE(t.room->IsOpen());
}

TEST(UnicornBoardTest, TurningAnEmitterTwiceWithinItsTurnTurnsItOnce) {
    UnicornBoard t;
    t.room->OpenPuzzleWindow(0);
    t.world.StepFrames(2);
    t.emitters[1]->Interact();
    t.world.StepSeconds(0.1f);
    // Comes 0.1 s into the first turn. Were it counted, B would end two quarters from 90, at -90,
    // instead of at 0.
    t.emitters[1]->Interact();
    t.world.StepSeconds(0.5f);
    EXPECT_NEAR(t.emitters[1]->GetTransform().EulerAngles().z, 0.0f, 0.5f) << "90 less one quarter";
}

TEST(UnicornBoardTest, ClosingTheBoardFreesTheHeroAtOnceAndTurnsTheEmittersBack) {
    UnicornBoard t;
    t.room->OpenPuzzleWindow(0);
    t.world.StepFrames(2);
    t.emitters[1]->Interact();
    t.world.StepSeconds(0.5f);
    // No time is stepped after this call, so the release of the hero and the way back to 90
    // degrees have to happen inside it, not over later frames.
    t.room->ClosePuzzleWindow();
    EXPECT_FALSE(t.rig.Holds("unicornpuzzle"));
    EXPECT_NEAR(t.emitters[1]->GetTransform().EulerAngles().z, 90.0f, 0.5f);
    // A listener left behind would still answer the close action after the board has gone, and
    // reopening would add another.
    EXPECT_EQ(t.rig.input->ActionClosePuzzle.ListenerCount(), 0);
}

} // namespace
