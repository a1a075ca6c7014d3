/*
 * Plays the whole potion room in a tower rig: opening and closing boards, filling flasks, and what
 * follows when boards are done. A full board starts a timed completion that closes it, lights its
 * pedestal and then may open the door or solve the room, so most tests step the world to just
 * before and just after a moment in that sequence. While a board is open the hero is held under
 * one key, and the shared close input carries the room's listener; several tests watch those two
 * for leftovers.
 */
#include "puzzles/rooms/potion/PotionPuzzleController.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"
#include "tests/support/TestWorld.h"
#include "tests/tower/TowerRig.h"
#include "tests/tower/rooms/CageRig.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The room as its scene sets it up: three boards with second views and backdrops (all hidden), the
// door to the third, a lit picture on each pedestal (clear), the reward, the coin and the way out.
class PotionPuzzleControllerTest : public ::testing::Test {
protected:
    // The save keeper and the records passed to Build must carry the same room number and puzzle
    // name, or the room would not find its record.
    static constexpr int Room = 70;
    const std::string Key{PotionPuzzleController::HeroKey};

    // Starts the room with the given save records; an empty list means a room never played. The
    // set-up runs through r because rig is not assigned until make_unique returns.
    void Build(std::vector<TowerQuestSaveData> records = {}) {
        rig = std::make_unique<TowerRig>(world, [this, records](TowerRig& r) {
            r.Records() = records;
            cage = std::make_unique<CageRig>(r);
            // The room stays hidden while its fields are filled and is switched on as the last
            // step, so it starts with its boards, door and records already in place.
            engine::Object& roomObject = r.CreateHidden("PotionRoom");
            save = &TowerRig::AddSaveKeeper(roomObject, Room, "PotionPuzzle");
            room = &roomObject.AddComponent<PotionPuzzleController>();
            room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
            room->cagePuzzle = engine::Ref<CageItemPuzzles>(cage->cage);
            auto hidden = [&](const std::string& name) {
                engine::Object& o = r.CreateHidden(name);
                return engine::Ref<engine::Object>(&o);
            };
            for (int b = 0; b < 3; ++b) {
                room->puzzles.push_back(hidden("Board" + std::to_string(b)));
                room->puzzlesGhosts.push_back(hidden("Ghost" + std::to_string(b)));
                room->puzzlesTiles.push_back(hidden("Tiles" + std::to_string(b)));
                engine::SpriteRenderer& lit =
                    r.CreateObject("Lit" + std::to_string(b)).AddComponent<engine::SpriteRenderer>();
                // Clear at first; the completion raises this alpha to 1, which is how the tests
                // tell that a pedestal is lit.
                lit.color.a = 0.0f;
                room->PedestalComplete.emplace_back(&lit);
                pedestals.push_back(&lit);
            }
            engine::Object& doorObject = r.CreateObject("Door");
            engine::Object& leaf = doorObject.CreateChild("Leaf");
            door = &doorObject.AddComponent<Door>();
            door->doorObject = engine::Ref<engine::Object>(&leaf);
            door->doorObjects = {engine::Ref<engine::Object>(&leaf)};
            // The listener holds its own share of the counter, so it never writes to a freed
            // number, even after another Build has replaced doorOpened.
            doorOpened = std::make_shared<int>(0);
            door->DoorOpened.AddListener([count = doorOpened] { ++*count; });
            room->doorTo3rdPuzzle = engine::Ref<Door>(door);
            room->item = hidden("Item");
            room->coin = hidden("Coin");
            room->floorToExit = hidden("Walkway");
            engine::Object& barrier = r.CreateObject("Barrier");
            room->colliderFloorToExit = engine::Ref<engine::Object>(&barrier);
            // Board b needs b + 1 flasks, and Solve reports exactly that many.
            room->puzzle1WaterDropsRequired = 1;
            room->puzzle2WaterDropsRequired = 2;
            room->puzzle3WaterDropsRequired = 3;
            roomObject.SetActive(true);
        });
        world.StepFrames(2);
    }
    // An empty reference counts as not shown. Only the object's own switch is read, not those of
    // its parents.
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveSelf(); }
    // Opens board `index` and fills its flasks; the completion runs out.
    void Solve(int index) {
        room->OpenPuzzle(index);
        // Boards are opened by an index from 0 but flasks report puzzle and place from 1: Solve(2)
        // opens board 2 and reports (3, 1), (3, 2) and (3, 3).
        for (int place = 1; place <= index + 1; ++place)
            room->LiquidInPotion(index + 1, place);
        // Long enough for the two seconds before the board closes and the lighting of the pedestal
        // after it, so the next board starts with nothing pending.
        world.StepSeconds(3.5f);
    }

    TestWorld world{1.0f / 30.0f};
    std::unique_ptr<TowerRig> rig;
    // Declared after world and rig, so it is destroyed first, then the rig, then the world they
    // live in.
    std::unique_ptr<CageRig> cage;
    SavePuzzleController* save = nullptr;
    PotionPuzzleController* room = nullptr;
    Door* door = nullptr;
    std::shared_ptr<int> doorOpened;
    std::vector<engine::SpriteRenderer*> pedestals;
};

TEST_F(PotionPuzzleControllerTest, OpeningABoardShowsItAloneAndHoldsTheHeroUntilHalfASecondAfterClosing) {
    Build();
    room->OpenPuzzle(1);
    EXPECT_TRUE(Shown(room->puzzles[1]));
    EXPECT_TRUE(Shown(room->puzzlesTiles[1]));
    EXPECT_FALSE(Shown(room->puzzles[0]));
    EXPECT_TRUE(rig->Holds(Key));
    rig->input->ActionClosePuzzle.Invoke();
    EXPECT_FALSE(Shown(room->puzzles[1]));
    EXPECT_FALSE(Shown(room->puzzlesTiles[1]));
    // 0.3 seconds is short of the half-second release and 0.7 is past it.
    world.StepSeconds(0.3f);
    EXPECT_TRUE(rig->Holds(Key));
    world.StepSeconds(0.4f);
    EXPECT_FALSE(rig->Holds(Key));
}

TEST_F(PotionPuzzleControllerTest, ABoardOpenedAgainWithinTheHalfSecondKeepsTheHeroHeld) {
    Build();
    room->OpenPuzzle(0);
    room->ClosePuzzle();
    world.StepSeconds(0.2f);
    room->OpenPuzzle(0);
    // This runs well past the half second counted from the first closing. A release still pending
    // from it would free the hero while the board is open.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(rig->Holds(Key));
}

TEST_F(PotionPuzzleControllerTest, ReopeningABoardLeavesOneCloseListener) {
    Build();
    // Each round adds and removes a listener; if closing left one behind, the count after the last
    // opening would be 4.
    for (int i = 0; i < 3; ++i) {
        room->OpenPuzzle(0);
        room->ClosePuzzle();
    }
    room->OpenPuzzle(0);
    EXPECT_EQ(rig->input->ActionClosePuzzle.ListenerCount(), 1);
}

TEST_F(PotionPuzzleControllerTest, WhileTheGlassIsInUseABoardRefusesToOpenButItsSecondViewOpens) {
    Build();
    // The flag blocks only the normal view. The second view shows the same board's backdrop and
    // holds the hero just as the normal one does.
    rig->hub->glassActiveState = true;
    room->OpenPuzzle(2);
    EXPECT_FALSE(Shown(room->puzzles[2]));
    EXPECT_FALSE(rig->Holds(Key));
    room->OpenGhostPuzzle(2);
    EXPECT_TRUE(Shown(room->puzzlesGhosts[2]));
    EXPECT_TRUE(Shown(room->puzzlesTiles[2]));
    EXPECT_FALSE(Shown(room->puzzles[2]));
    EXPECT_TRUE(rig->Holds(Key));
}

TEST_F(PotionPuzzleControllerTest, ABoardOutsideTheRoomIsRefusedWithAnError) {
    Build();
    // Valid indexes are 0 to 2. Three bad ones through two methods give the 6 errors counted
    // below.
    for (int index : {-1, 3, 7}) {
        room->OpenPuzzle(index);
        room->OpenGhostPuzzle(index);
    }
    EXPECT_FALSE(rig->Holds(Key));
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 6);
}

TEST_F(PotionPuzzleControllerTest, AFullBoardClosesAfterTwoSecondsAndLightsItsPedestal) {
    Build();
    room->OpenPuzzle(0);
    // The first board needs one flask, so this call completes it at once. The board then counts as
    // done while it is still on screen, and CanClosePuzzle is false from here.
    room->WaterArrivedToTube1Puzzle1();
    EXPECT_TRUE(room->isPuzzle1Completed());
    EXPECT_FALSE(room->CanClosePuzzle());
    world.StepSeconds(1.9f);
    EXPECT_TRUE(Shown(room->puzzles[0]));
    world.StepSeconds(0.2f);
    EXPECT_FALSE(Shown(room->puzzles[0]));
    // Now 3.3 seconds after the flask filled, by which time the picture is fully lit. The door
    // stays shut because the second board is not done.
    world.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(pedestals[0]->color.a, 1.0f);
    EXPECT_EQ(pedestals[1]->color.a, 0.0f);
    EXPECT_EQ(*doorOpened, 0);
    EXPECT_EQ(world.log.Count("Finish Puzzle"), 1);
}

TEST_F(PotionPuzzleControllerTest, FlasksOutsideTheSixPlacesChangeNothing) {
    Build();
    room->OpenPuzzle(0);
    // Each pair misses for its own reason: the first board has one place, the second has two, and
    // there are no boards 0 or 4.
    for (auto [puzzle, section] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{0, 1}, std::pair{4, 4}})
        room->LiquidInPotion(puzzle, section);
    EXPECT_TRUE(room->CanClosePuzzle());
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(room->WaterDropsCount(b), 0);
    EXPECT_FALSE(room->isPuzzle1Completed());
}

TEST_F(PotionPuzzleControllerTest, TheDoorToTheThirdOpensWithTheSecondOfTheFirstTwoBoards) {
    Build();
    // The second board goes first to show that the order does not matter: the door opens with
    // whichever of the two comes last.
    Solve(1);
    EXPECT_EQ(*doorOpened, 0);
    Solve(0);
    EXPECT_EQ(*doorOpened, 1);
    EXPECT_FALSE(Shown(room->floorToExit));
}

TEST_F(PotionPuzzleControllerTest, AllThreeBoardsSaveTheRoomReleaseTheRewardAndShowTheWayOut) {
    Build();
    Solve(0);
    Solve(1);
    Solve(2);
    EXPECT_TRUE(save->CheckPuzzleStatus());
    EXPECT_TRUE(Shown(room->item));
    EXPECT_FALSE(Shown(room->coin));
    EXPECT_TRUE(Shown(room->floorToExit));
    EXPECT_FALSE(Shown(room->colliderFloorToExit));
    // The first opening came with the second board. The condition still holds when the third is
    // done, so the door is opened once more.
    EXPECT_EQ(*doorOpened, 2); // opened again at the third board's completion
}

TEST_F(PotionPuzzleControllerTest, ARoomSolvedWhenTheRewardWasTakenShowsTheCoin) {
    // The last argument says that the reward was taken. The record does not mark the boards as
    // done, so all three are played again before the coin shows.
    Build({TowerRig::Record(Room, "PotionPuzzle", 1, 0, 1)});
    Solve(0);
    Solve(1);
    Solve(2);
    EXPECT_TRUE(Shown(room->coin));
    EXPECT_FALSE(Shown(room->item));
}

TEST_F(PotionPuzzleControllerTest, ASolvedRoomGivesBackOnlyTheCageSoTheBoardsPlayAgainForTheWayOut) {
    struct Case {
        std::string behaviour;
        int itemTaken;
        bool itemShown;
    };
    const Case cases[] = {
        {"the reward still in the cage lies there", 0, true},
        {"the reward taken: nothing lies there", 1, false},
    };
    for (const Case& c : cases) {
        // The cage was built on the rig and goes first. Leaving this to Build would set up the new
        // rig while the old one still stood in the same world, and the cleared log keeps one
        // case's message from passing the next.
        cage.reset();
        rig.reset();
        world.log.Clear();
        Build({TowerRig::Record(Room, "PotionPuzzle", 1, 0, c.itemTaken)});
        EXPECT_TRUE(world.log.Contains("Puzzle Completed")) << c.behaviour;
        EXPECT_EQ(Shown(room->item), c.itemShown) << c.behaviour;
        EXPECT_FALSE(Shown(room->floorToExit)) << c.behaviour;
        EXPECT_TRUE(Shown(room->colliderFloorToExit)) << c.behaviour;
        EXPECT_FALSE(room->isPuzzle1Completed()) << c.behaviour;
    }
}

TEST_F(PotionPuzzleControllerTest, ASpareFlaskWhileABoardIsOpenRunsTheCompletionAgain) {
    Build();
    Solve(0);
    room->OpenPuzzle(0);
    // One flask was counted in Solve and one is counted here, so the total of 2 exceeds the 1
    // required and the completion still runs again.
    room->LiquidInPotion(1, 1);
    world.StepSeconds(2.1f);
    EXPECT_FALSE(Shown(room->puzzles[0]));
    EXPECT_EQ(world.log.Count("Finish Puzzle"), 2);
    EXPECT_EQ(room->WaterDropsCount(0), 2);
}

TEST_F(PotionPuzzleControllerTest, ClosingDuringTheCompletionClosesAtOnceAndAgainTwoSecondsAfterItsStart) {
    Build();
    room->OpenPuzzle(0);
    room->LiquidInPotion(1, 1);
    world.StepSeconds(0.5f);
    // Closed at 0.5 seconds, the board frees the hero at about 1.0. At 1.5 the pedestal is still
    // clear, at 2.0 the completion does its own closing, and by 4.0 the pedestal is lit.
    rig->input->ActionClosePuzzle.Invoke();
    EXPECT_FALSE(Shown(room->puzzles[0]));
    world.StepSeconds(1.0f);
    EXPECT_FALSE(rig->Holds(Key));
    EXPECT_EQ(pedestals[0]->color.a, 0.0f);
    world.StepSeconds(1.0f); // the completion's own closing: nothing is held or shown again
    EXPECT_FALSE(rig->Holds(Key));
    EXPECT_FALSE(Shown(room->puzzles[0]));
    EXPECT_EQ(rig->input->ActionClosePuzzle.ListenerCount(), 0);
    world.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(pedestals[0]->color.a, 1.0f);
}

TEST_F(PotionPuzzleControllerTest, TheRoomGoingWhileABoardIsOpenReleasesTheHero) {
    Build();
    room->OpenPuzzle(1);
    ASSERT_TRUE(rig->Holds(Key));
    // Switching the room off skips the half-second wait: one frame later the hero is free.
    room->GetObject().SetActive(false);
    world.StepFrames(1);
    EXPECT_FALSE(rig->Holds(Key));
}

TEST_F(PotionPuzzleControllerTest, TheRoomsEndClearsEveryCloseListener) {
    Build();
    int others = 0;
    // A listener the room did not add. It is cleared along with the room's own, so the later
    // Invoke reaches nobody and others stays 0.
    rig->input->ActionClosePuzzle.AddListener([&others] { ++others; });
    room->OpenPuzzle(0);
    room->ClosePuzzle();
    world.runtime.Destroy(room->GetObject());
    world.StepFrames(1);
    // The object is destroyed, so the pointer must not be used again.
    room = nullptr;
    rig->input->ActionClosePuzzle.Invoke();
    EXPECT_EQ(others, 0);
    EXPECT_EQ(rig->input->ActionClosePuzzle.ListenerCount(), 0);
}

// Another room's end clears the close listeners while this one lives: its next board listens again.
TEST_F(PotionPuzzleControllerTest, ABoardOpenedAfterTheCloseListenersWereClearedClosesOnTheCloseInput) {
    Build();
    room->OpenPuzzle(0);
    room->ClosePuzzle();
    // Stands in for the other room's end. The room is not told of it, so opening a board has to
    // put its listener on the input afresh.
    rig->input->ActionClosePuzzle.Clear();
    world.StepSeconds(1.0f);
    room->OpenPuzzle(2);
    rig->input->ActionClosePuzzle.Invoke();
    EXPECT_FALSE(Shown(room->puzzles[2]));
    world.StepSeconds(1.0f);
    EXPECT_FALSE(rig->Holds(Key));
}

} // namespace
