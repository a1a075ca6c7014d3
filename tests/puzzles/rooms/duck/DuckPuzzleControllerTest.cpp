/*
 * Plays the duck maze through its controller in a stepped world, with save records, screen cover,
 * lilies, hint and splashes in place. An exit goes to ChangeRoom, which decides the new step at
 * once, while Zad moves only when the cover has closed, so tests step time before they look at the
 * scene. Save records have to be given to the fixture's constructor, because the room reads them
 * as it starts. Random drift is tested by ranges, not by exact positions.
 */
#include "puzzles/rooms/duck/DuckPuzzleController.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/tween/TweenUtilities.h"
#include "player/movement/Movement.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using Side = SidesDuckPuzzle;

// The maze right, right, up on floor 26, with its rooms, door, gate, reward and cover, two lilies that
// drift, the hint, and the wave and splashes for Zad, who walks with a mover of his own.
struct Maze {
    explicit Maze(std::vector<TowerQuestSaveData> records = {})
        : seeded((engine::Random::Seed(51), 0)), rig(world, [&](TowerRig& r) {
              // The records are stored before the room's components are made, so a room that
              // starts as solved finds its entry.
              SaveData::current().Dungeonquest = std::move(records);
              engine::Object& roomObject = r.CreateObject("DuckRoom");
              // The floor number and the name are the key of the save record; the records in the
              // revisit test use the same pair, or the room would count as unsolved.
              save = &TowerRig::AddSaveKeeper(roomObject, 26, "DuckPuzzle");
              duck = &roomObject.AddComponent<DuckPuzzleController>();
              duck->dirToCompletePuzzle = {Side::RIGHT, Side::RIGHT, Side::UP};
              auto make = [&r](const char* name) { return &r.CreateObject(name); };
              puzzle = make("RoomPuzzle");
              final = make("RoomFinal");
              door = make("DownDoor");
              gate = make("Gate");
              item = make("Item");
              coin = make("Coin");
              cover = &make("Cover")->AddComponent<engine::ui::CanvasGroup>();
              duck->roomPuzzle = engine::Ref<engine::Object>(puzzle);
              duck->roomFinal = engine::Ref<engine::Object>(final);
              duck->downDoorPuzzle = engine::Ref<engine::Object>(door);
              duck->gateExitPuzzle = engine::Ref<engine::Object>(gate);
              duck->item = engine::Ref<engine::Object>(item);
              duck->coin = engine::Ref<engine::Object>(coin);
              duck->canvasLoadingScreen = engine::Ref<engine::ui::CanvasGroup>(cover);
              duck->savePuzzleController = engine::Ref<SavePuzzleController>(save);

              // The splashes depend on Zad walking, so the hero gets a mover with a body of its
              // own; without them the stick in the wave test would have nothing to drive.
              engine::Object& heroObject = r.hero->GetObject();
              mover = &heroObject.AddComponent<Movement>();
              mover->rigidbody2D =
                  engine::Ref<engine::Rigidbody2D>(&heroObject.AddComponent<engine::Rigidbody2D>());
              r.hero->movement = engine::Ref<Movement>(mover);
              for (int i = 0; i < 2; ++i) {
                  engine::Object& leaf = puzzle->CreateChild("Lily");
                  // Only the kind and the ease of the drift are set here. Its start, end and
                  // duration follow from the controller's fields set below, so the lilies can be
                  // aimed anew for each step.
                  TweenSettings drift;
                  drift.tweenType = TweenType::Position;
                  drift.ease = engine::Ease::Linear;
                  leaf.AddComponent<TweenUtilities>().tweens.push_back(std::move(drift));
                  duck->leaves.emplace_back(&leaf);
              }
              // The drift tests step 4.2 s, just past this duration, so that the lilies have
              // arrived when they are measured. A longer value here needs longer steps there.
              duck->leavesDurationToReachDoor = 4.0f;
              duck->leafMinPos = {-2.0f, -1.0f};
              duck->leafMaxPos = {2.0f, 1.0f};
              // The four exits lie in four different directions, so a hint or lily sent to the
              // wrong side lands well outside the expected range.
              duck->leftPos = {-8.0f, 0.0f};
              duck->rightPos = {8.0f, 0.0f};
              duck->upPos = {0.0f, 5.0f};
              duck->downPos = {0.0f, -5.0f};
              hint = &puzzle->CreateChild("Hint");
              duck->hint = engine::Ref<engine::Object>(hint);
              wave = make("Wave");
              duck->wave = engine::Ref<engine::Object>(wave);
              left = &make("SplashLeft")->AddComponent<engine::ParticleSystem>();
              right = &make("SplashRight")->AddComponent<engine::ParticleSystem>();
              duck->splashLeft = engine::Ref<engine::ParticleSystem>(left);
              duck->splashRight = engine::Ref<engine::ParticleSystem>(right);
          }) {
        world.StepFrames(1);
    }

    // Takes an exit and waits 2.2 s for the cover to close and open again, so the next check or
    // exit meets a settled room. Tests about the fade itself call ChangeRoom directly instead.
    void Take(Side side, engine::Vector2 to = {}) {
        duck->ChangeRoom(to, side);
        world.StepSeconds(2.2f);
    }

    TestWorld world;
    // Holds only the 0 that the comma operator yields; its initialiser is there to run the
    // seeding. It must stay above rig, so that the random sequence is fixed before the room is
    // built and draws its lily positions.
    int seeded;
    SavePuzzleController* save = nullptr;
    DuckPuzzleController* duck = nullptr;
    engine::Object *puzzle = nullptr, *final = nullptr, *door = nullptr, *gate = nullptr, *item = nullptr,
                   *coin = nullptr;
    engine::ui::CanvasGroup* cover = nullptr;
    Movement* mover = nullptr;
    engine::Object *hint = nullptr, *wave = nullptr;
    engine::ParticleSystem *left = nullptr, *right = nullptr;
    // Stays last: the callback passed to it writes the pointers above, which must already have had
    // their nullptr initialisers run.
    TowerRig rig;
};

} // namespace

TEST(DuckPuzzleControllerTest, TheRightOrderShowsTheFinalRoomAndAWrongExitGoesBack) {
    Maze maze;
    maze.Take(Side::RIGHT);
    EXPECT_TRUE(maze.door->ActiveSelf());
    EXPECT_FALSE(maze.gate->ActiveSelf());
    maze.Take(Side::RIGHT);
    // The third step wants UP, so LEFT throws away two right steps and the maze is back at 0, with
    // the gate shown and the door hidden as at the start.
    maze.Take(Side::LEFT);
    EXPECT_TRUE(maze.world.log.Contains("Wrong Path"));
    EXPECT_EQ(maze.duck->currentRoom(), 0);
    EXPECT_TRUE(maze.gate->ActiveSelf());
    EXPECT_FALSE(maze.door->ActiveSelf());
    // The full order is needed again from step 0, which shows that nothing of the failed try was
    // kept.
    for (Side side : {Side::RIGHT, Side::RIGHT, Side::UP})
        maze.Take(side);
    EXPECT_TRUE(maze.final->ActiveSelf());
    EXPECT_FALSE(maze.puzzle->ActiveSelf());
    EXPECT_TRUE(maze.item->ActiveSelf());
    EXPECT_EQ(maze.rig.Records().at(0).IsItDone, 1);
    EXPECT_EQ(maze.rig.AnalyticsSent().size(), 1u);
    // The maze is complete by now, so this exit must neither bring back the puzzle room nor send a
    // second analytics event.
    maze.Take(Side::LEFT);
    EXPECT_TRUE(maze.final->ActiveSelf()) << "an exit in the final room changes nothing";
    EXPECT_EQ(maze.rig.AnalyticsSent().size(), 1u) << "no second solve reported";
}

TEST(DuckPuzzleControllerTest, ZadMovesOnlyWhenTheScreenIsCoveredAndASecondExitCutsTheFirstFadeShort) {
    Maze maze;
    maze.duck->ChangeRoom({5.0f, 0.0f}, Side::RIGHT);
    // Half a second is partway through the first fade: the cover has begun to show, yet Zad must
    // still be at the origin, or the player would see him jump.
    maze.world.StepSeconds(0.5f);
    EXPECT_EQ(maze.rig.hero->GetTransform().Position(), engine::Vector3{}) << "not yet covered";
    EXPECT_GT(maze.cover->Alpha(), 0.3f);
    // The second exit comes while the first is still fading. Both count as steps, so the room is
    // 2, but Zad is to end at this exit's point, x -5, and not at the first one's 5.
    maze.duck->ChangeRoom({-5.0f, 0.0f}, Side::RIGHT);
    EXPECT_EQ(maze.duck->currentRoom(), 2) << "decided at once";
    maze.world.StepSeconds(1.2f);
    EXPECT_EQ(maze.rig.hero->GetTransform().Position(), (engine::Vector3{-5.0f, 0.0f, 0.0f}));
    maze.world.StepSeconds(1.2f);
    EXPECT_FALSE(maze.cover->GetObject().ActiveSelf()) << "uncovered and put away";
}

// Without a record, item and coin are both active. A solved record leaves just one of them: the
// item while the reward waits, the coin once it has been taken. The two solved records differ only
// in their last argument, and that alone decides between the final room and a maze that can be
// played again.
TEST(DuckPuzzleControllerTest, ARevisitStartsFromTheRecord) {
    const struct {
        const char* behaviour;
        std::vector<TowerQuestSaveData> records;
        bool finalShown, itemShown, coinShown;
    } cases[] = {
        {"unsolved: step 0", {}, false, true, true},
        {"solved, reward there: the final room",
         {TowerRig::Record(26, "DuckPuzzle", 1, 0, 0)},
         true,
         true,
         false},
        {"solved, reward taken: plays again with the coin",
         {TowerRig::Record(26, "DuckPuzzle", 1, 0, 1)},
         false,
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Maze maze(c.records);
        EXPECT_EQ(maze.final->ActiveSelf(), c.finalShown);
        EXPECT_EQ(maze.puzzle->ActiveSelf(), !c.finalShown);
        EXPECT_EQ(maze.item->ActiveSelf(), c.itemShown);
        EXPECT_EQ(maze.coin->ActiveSelf(), c.coinShown);
    }
}

TEST(DuckPuzzleControllerTest, TheLiliesDriftFromTheStartBoxToTheExitThatLeadsOn) {
    Maze maze;
    EXPECT_EQ(maze.hint->transform.LocalPosition(), (engine::Vector3{8.0f, 0.0f, 0.0f})) << "right leads on";
    // Only the constructor's one frame has passed, so the lilies are still inside the start box of
    // x -2 to 2 and y -1 to 1.
    for (const engine::Ref<engine::Object>& leaf : maze.duck->leaves) {
        const engine::Vector3 at = leaf->transform.LocalPosition();
        EXPECT_GE(at.x, -2.0f);
        EXPECT_LE(at.x, 2.0f);
        EXPECT_GE(at.y, -1.0f);
        EXPECT_LE(at.y, 1.0f);
    }
    maze.world.StepSeconds(4.2f);
    for (const engine::Ref<engine::Object>& leaf : maze.duck->leaves) {
        const engine::Vector3 at = leaf->transform.LocalPosition();
        // The right exit at (8, 0) plus its offset box of 0 to 1.5 by 0.2 to 0.7 gives x 8 to 9.5
        // and y 0.2 to 0.7.
        EXPECT_GE(at.x, 8.0f);
        EXPECT_LE(at.x, 9.5f);
        EXPECT_GE(at.y, 0.2f);
        EXPECT_LE(at.y, 0.7f);
    }
    for (Side side : {Side::RIGHT, Side::RIGHT})
        maze.Take(side);
    EXPECT_EQ(maze.hint->transform.LocalPosition(), (engine::Vector3{0.0f, 5.0f, 0.0f})) << "then up";
    // The step has changed, so the lilies set off again and need their full 4 s to reach the upper
    // exit.
    maze.world.StepSeconds(4.2f);
    for (const engine::Ref<engine::Object>& leaf : maze.duck->leaves) {
        // The upper exit's y of 5 plus an offset of 0 to 0.5 gives 5 to 5.5, written as 5.25 with
        // a margin of 0.25 and a little for rounding.
        EXPECT_NEAR(leaf->transform.LocalPosition().y, 5.25f, 0.251f) << "over the upper exit";
        EXPECT_GE(leaf->transform.LocalPosition().x, 0.2f);
    }
    maze.Take(Side::UP);
    EXPECT_FALSE(maze.hint->ActiveSelf()) << "the final room needs no hint";
    for (const engine::Ref<engine::Object>& leaf : maze.duck->leaves)
        EXPECT_FALSE(leaf->ActiveSelf());
}

TEST(DuckPuzzleControllerTest, TheWaveAndSplashesFollowZadAndGoWithTheMaze) {
    Maze maze;
    engine::Object& zad = maze.rig.hero->GetObject();
    // The wave is a child of Zad, which lets it follow him without being moved each frame; the
    // positions below are therefore local to him.
    EXPECT_EQ(maze.wave->transform.Parent(), &zad.transform);
    EXPECT_EQ(maze.wave->transform.LocalPosition(), (engine::Vector3{0.0f, 0.13f, 0.0f}));
    EXPECT_EQ(maze.left->GetTransform().LocalPosition(), (engine::Vector3{-0.4f, 0.2f, 0.0f}));
    EXPECT_EQ(maze.right->GetTransform().LocalPosition(), (engine::Vector3{0.4f, 0.2f, 0.0f}));
    maze.world.StepFrames(2);
    EXPECT_FALSE(maze.left->IsPlaying()) << "standing still";
    maze.rig.hero->MovementDirection({1.0f, 0.0f}); // the stick held
    maze.world.StepFrames(2);
    EXPECT_TRUE(maze.left->IsPlaying());
    EXPECT_TRUE(maze.right->IsPlaying());
    // One splash is stopped while Zad keeps walking. It must restart by the next frame, so
    // starting the splashes only when he sets off, or checking only the left one, would not do.
    maze.right->Stop();
    maze.world.StepFrames(1);
    EXPECT_TRUE(maze.right->IsPlaying()) << "both play while he wades";
    maze.rig.hero->MovementDirection({});
    maze.world.StepFrames(2);
    EXPECT_FALSE(maze.left->IsPlaying());
    EXPECT_FALSE(maze.right->IsPlaying());
    // Zad is not part of the room's object, so the effects hung on him would outlast the maze
    // unless the controller takes them off when it is disabled.
    maze.duck->GetObject().SetActive(false);
    maze.world.StepFrames(1);
    EXPECT_TRUE(zad.transform.Children().empty()) << "nothing of the maze stays on Zad";
}
