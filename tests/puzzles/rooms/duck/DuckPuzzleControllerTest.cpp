#include "puzzles/rooms/duck/DuckPuzzleController.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using Side = SidesDuckPuzzle;

// The maze right, right, up on floor 26, with its rooms, door, gate, reward and cover.
struct Maze {
    explicit Maze(std::vector<TowerQuestSaveData> records = {})
        : rig(world, [&](TowerRig& r) {
              SaveData::current().Dungeonquest = std::move(records);
              engine::Object& roomObject = r.CreateObject("DuckRoom");
              save = &roomObject.AddComponent<SavePuzzleController>();
              save->RoomIndex = 26;
              save->questName = "DuckPuzzle";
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
          }) {
        world.StepFrames(1);
    }

    void Take(Side side, engine::Vector2 to = {}) {
        duck->ChangeRoom(to, side);
        world.StepSeconds(2.2f);
    }

    TestWorld world;
    SavePuzzleController* save = nullptr;
    DuckPuzzleController* duck = nullptr;
    engine::Object *puzzle = nullptr, *final = nullptr, *door = nullptr, *gate = nullptr, *item = nullptr,
                   *coin = nullptr;
    engine::ui::CanvasGroup* cover = nullptr;
    TowerRig rig;
};

} // namespace

TEST(DuckPuzzleControllerTest, TheRightOrderShowsTheFinalRoomAndAWrongExitGoesBack) {
    Maze maze;
    maze.Take(Side::RIGHT);
    EXPECT_TRUE(maze.door->ActiveSelf());
    EXPECT_FALSE(maze.gate->ActiveSelf());
    maze.Take(Side::RIGHT);
    maze.Take(Side::LEFT);
    EXPECT_TRUE(maze.world.log.Contains("Wrong Path"));
    EXPECT_EQ(maze.duck->currentRoom(), 0);
    EXPECT_TRUE(maze.gate->ActiveSelf());
    EXPECT_FALSE(maze.door->ActiveSelf());
    for (Side side : {Side::RIGHT, Side::RIGHT, Side::UP})
        maze.Take(side);
    EXPECT_TRUE(maze.final->ActiveSelf());
    EXPECT_FALSE(maze.puzzle->ActiveSelf());
    EXPECT_TRUE(maze.item->ActiveSelf());
    EXPECT_EQ(maze.rig.Records().at(0).IsItDone, 1);
    EXPECT_EQ(maze.rig.AnalyticsSent().size(), 1u);
    maze.Take(Side::LEFT);
    EXPECT_TRUE(maze.final->ActiveSelf()) << "an exit in the final room changes nothing";
    EXPECT_EQ(maze.rig.AnalyticsSent().size(), 1u) << "no second solve reported";
}

TEST(DuckPuzzleControllerTest, ZadMovesOnlyWhenTheScreenIsCoveredAndASecondExitCutsTheFirstFadeShort) {
    Maze maze;
    maze.duck->ChangeRoom({5.0f, 0.0f}, Side::RIGHT);
    maze.world.StepSeconds(0.5f);
    EXPECT_EQ(maze.rig.hero->GetTransform().Position(), engine::Vector3{}) << "not yet covered";
    EXPECT_GT(maze.cover->Alpha(), 0.3f);
    maze.duck->ChangeRoom({-5.0f, 0.0f}, Side::RIGHT);
    EXPECT_EQ(maze.duck->currentRoom(), 2) << "decided at once";
    maze.world.StepSeconds(1.2f);
    EXPECT_EQ(maze.rig.hero->GetTransform().Position(), (engine::Vector3{-5.0f, 0.0f, 0.0f}));
    maze.world.StepSeconds(1.2f);
    EXPECT_FALSE(maze.cover->GetObject().ActiveSelf()) << "uncovered and put away";
}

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
