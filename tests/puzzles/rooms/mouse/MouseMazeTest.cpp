/*
 * Tests the maze's counting and payout rules as tables, then the controller that applies them in a
 * built room. Build seeds the save, wires the pieces, coin and cage to an inactive room object and
 * activates it last, so it has to run before anything else in a controller test. The number of
 * pieces found lives in the current SaveData while the pieces themselves lie in the bag; Pick
 * moves both together. After the third piece the tests step the world past a wait of about two
 * seconds before they look at the payout.
 */
#include "puzzles/rooms/mouse/MouseMaze.h"
#include "engine/core/Object.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "puzzles/rooms/mouse/MouseMazeController.h"
#include "tests/support/TestItems.h"
#include "tests/tower/TowerRig.h"
#include "tests/tower/rooms/CageRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Payout = MouseMaze::Payout;

TEST(MouseMazeRulesTest, ThePiecesStillInTheMazeFollowTheCount) {
    struct Case {
        std::string behaviour;
        int found;
        // An empty optional means that the visibility is left alone, which differs from three
        // false values: those hide every piece.
        std::optional<std::array<bool, 3>> shown;
    };
    const Case cases[] = {
        {"none found: all three lie in the maze", 0, std::array<bool, 3>{true, true, true}},
        {"one found: the first is gone", 1, std::array<bool, 3>{false, true, true}},
        {"two found: only the third is left", 2, std::array<bool, 3>{false, false, true}},
        {"three found: the maze is empty", 3, std::array<bool, 3>{false, false, false}},
        {"a count of five leaves the pieces as they are", 5, std::nullopt},
        {"a negative count leaves the pieces as they are", -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MouseMaze::PiecesShown(c.found), c.shown) << c.behaviour;
}

TEST(MouseMazeRulesTest, TheFinishPaysOnlyWithThreePiecesAndNeverLosesTheCheese) {
    struct Case {
        std::string behaviour;
        int held;
        bool paidBefore;
        // Whether the bag has room for the cheese. It matters only while the cheese is still owed.
        bool fits;
        Payout payout;
    };
    const Case cases[] = {
        {"three pieces, first solve: a whole cheese", 3, false, true, Payout::GiveCheese},
        {"more than three pieces still pay once", 5, false, true, Payout::GiveCheese},
        {"two pieces: nothing after the wait", 2, false, true, Payout::Nothing},
        {"paid on an earlier visit: the cage comes down", 3, true, true, Payout::LowerCage},
        {"paid before, the bag full: the cage still comes down", 3, true, false, Payout::LowerCage},
        {"no room for the cheese: refused, the pieces kept", 3, false, false, Payout::BagRefuses},
    };
    // The order of the conditions shows in the last rows: with three pieces, an earlier payment
    // wins over a full bag (LowerCage), and only an unpaid finish can end in BagRefuses. Two
    // pieces give Nothing even with room in the bag.
    for (const Case& c : cases)
        EXPECT_EQ(MouseMaze::Decide(c.held, c.paidBefore, c.fits), c.payout) << c.behaviour;
}

using testitems::Item;

// The maze with its three pieces, the cage, the coin and a bag.
class MouseMazeControllerTest : public ::testing::Test {
protected:
    static constexpr int Room = 37;

    void Build(std::vector<TowerQuestSaveData> records = {}) {
        // The cage is built on the rig and the rig on the world, so they are dropped in that order
        // before the old world is replaced.
        cage.reset();
        rig.reset();
        world = std::make_unique<TestWorld>(1.0f / 30.0f);
        rig = std::make_unique<TowerRig>(*world, [this, records](TowerRig& r) {
            r.Records() = records;
            // A value other than 0 makes the reset on a first visit visible; with 0 here that
            // check would pass without any reset.
            SaveData::current().MouseMazeKeys = 4; // left from an earlier search
            cage = std::make_unique<CageRig>(r);
            // The room object stays inactive until SetActive(true) below, so the controller has
            // its record, items and references before it starts.
            engine::Object& roomObject = r.CreateHidden("MouseRoom");
            maze = &roomObject.AddComponent<MouseMazeController>();
            maze->RoomIndex = Room;
            maze->CheesePart = piece;
            maze->CheeseComplete = cheese;
            maze->cagePuzzle = engine::Ref<engine::Object>(&cage->cage->GetObject());
            // Creates an object, sets whether it is shown and stores a reference to it in the
            // given controller field.
            auto object = [&](engine::Ref<engine::Object>& field, const char* name, bool shown) {
                engine::Object& o = r.CreateObject(name);
                o.SetActive(shown);
                field = engine::Ref<engine::Object>(&o);
            };
            object(maze->KeyOne, "KeyOne", true);
            object(maze->KeyTwo, "KeyTwo", true);
            object(maze->KeyThree, "KeyThree", true);
            object(maze->coin, "Coin", false);
            roomObject.SetActive(true);
        });
        world->StepFrames(1);
    }

    // A piece picked up: it goes into the bag and is counted.
    void Pick(int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The bag comes first: the third AddDiamond solves the room, and the payout goes by
            // the pieces held. AddDiamond itself puts nothing into the bag.
            rig->bag->AddItem(piece, 1, false, false);
            maze->AddDiamond();
        }
    }
    // An item without an entry in the bag counts as 0.
    int Held(const std::shared_ptr<ItemData>& item) const {
        const ItemsInventory::Entry entry = rig->bag->GetItemByItemData(item.get());
        return entry ? entry->quantity : 0;
    }
    void FillBag() {
        world->StepSeconds(rig->hero->startDelaySeconds +
                           0.1f); // the hero sizes his bag once, after his start
        // Every filler has a new id from 900 up and so takes an entry of its own. Equal items
        // share an entry, so with one repeated id the size would stay at 1 and the loop would not
        // end.
        rig->bag->inventorySize = 4;
        for (int id = 900; rig->bag->Items().size() < 4; ++id)
            rig->bag->AddItem(Item(id, "Filler"), 1, false, false);
    }
    bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveSelf(); }

    std::shared_ptr<ItemData> piece = Item(487, "Cheese Piece");
    std::shared_ptr<ItemData> cheese = Item(488, "Whole Cheese");
    // Members are destroyed in reverse order of declaration, so the cage goes before the rig and
    // the rig before the world they stand on.
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    std::unique_ptr<CageRig> cage;
    MouseMazeController* maze = nullptr;
};

TEST_F(MouseMazeControllerTest, AFirstVisitAppendsTheRoomsRecordCountsFromNothingAndHidesTheCage) {
    Build();
    // An assertion that stops the test, because the next line indexes the first record.
    ASSERT_EQ(rig->Records().size(), 1u);
    EXPECT_EQ(rig->Records()[0].QuestName, "MousePuzzle");
    EXPECT_EQ(SaveData::current().MouseMazeKeys, 0);
    EXPECT_FALSE(Shown(maze->cagePuzzle));
    EXPECT_FALSE(Shown(maze->coin));
    EXPECT_EQ(rig->hub->RoomSaveIndex, Room);
}

TEST_F(MouseMazeControllerTest, TheThirdPieceSolvesTheRoomAndTwoSecondsLaterBecomesAWholeCheese) {
    Build();
    Pick(2);
    EXPECT_EQ(rig->Records()[0].IsItDone, 0);
    Pick();
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
    // The wait is bracketed: at 1.5 s the three pieces are still held, at 2.5 s they have become
    // one cheese.
    world->StepSeconds(1.5f);
    EXPECT_EQ(Held(piece), 3);
    world->StepSeconds(1.0f);
    EXPECT_EQ(Held(piece), 0);
    EXPECT_EQ(Held(cheese), 1);
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 1);
    EXPECT_EQ(rig->Records()[0].ItemColected, 1);
    maze->FinishPuzzle(); // the finish again, once paid
    world->StepSeconds(2.5f);
    EXPECT_EQ(Held(cheese), 1);
}

TEST_F(MouseMazeControllerTest, AFullBagKeepsThePiecesAndTheRewardUntilTheFinishIsTriedAgain) {
    Build();
    FillBag();
    // Four fillers and one entry for the pieces use up all five, which leaves no free entry for
    // the cheese.
    rig->bag->inventorySize = 5;
    // With 1 + 3 = 4 pieces held, paying three would still leave one in the entry, so nothing is
    // freed and the payout is refused.
    rig->bag->AddItem(piece, 1, false, false); // one more than the maze holds: the entry stays
    Pick(3);
    world->StepSeconds(2.5f);
    EXPECT_TRUE(world->log.Contains("Backpack is full, you can not take chest item"));
    EXPECT_EQ(Held(piece), 4);
    EXPECT_EQ(Held(cheese), 0);
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 0);
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_EQ(rig->Records()[0].ItemColected, 0);
    EXPECT_FALSE(maze->Paid());

    // Using up one filler frees an entry. The second finish then pays: 4 - 3 = 1 piece stays, and
    // the solve is not reported a second time.
    rig->bag->ConsumeItem(rig->bag->Items()[0]->item, 1, false); // room made
    maze->FinishPuzzle();
    world->StepSeconds(2.5f);
    EXPECT_EQ(Held(cheese), 1);
    EXPECT_EQ(Held(piece), 1);
    EXPECT_EQ(rig->Records()[0].ItemColected, 1);
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
}

TEST_F(MouseMazeControllerTest, ThePiecesTakingTheLastEntryMakeRoomForTheCheeseThemselves) {
    Build();
    FillBag();
    rig->bag->inventorySize = 5;
    // Exactly three pieces this time: paying them empties the fifth entry, and the cheese goes
    // there. The room check must therefore count the entry that the pieces give up.
    Pick(3);
    world->StepSeconds(2.5f);
    EXPECT_EQ(Held(piece), 0);
    EXPECT_EQ(Held(cheese), 1);
}

TEST_F(MouseMazeControllerTest, ARoomPaidBeforeShowsTheCoinAndLowersTheCageInsteadOfACheese) {
    // Solved (the first 1) and reward collected (the last 1): the coin and the cage are shown from
    // the start.
    Build({TowerRig::Record(Room, "MousePuzzle", 1, 0, 1)});
    EXPECT_TRUE(Shown(maze->coin));
    EXPECT_TRUE(Shown(maze->cagePuzzle));
    Pick(3);
    world->StepSeconds(2.5f);
    EXPECT_EQ(Held(piece), 0);
    EXPECT_EQ(Held(cheese), 0);
    EXPECT_TRUE(rig->AnalyticsSent().empty());
    // The cage needs more time after the payout. Only its having left the raised position is
    // checked, not where it ends.
    world->StepSeconds(3.0f);
    EXPECT_NE(cage->cageBody->transform.LocalPosition(), CageRig::Raised);
}

TEST_F(MouseMazeControllerTest, ASolveWhoseCheeseWasRefusedIsStillOwedTheCheeseOnALaterVisit) {
    // Solved but not collected. The payout goes by the collected mark, so this visit shows no coin
    // and still pays the cheese.
    Build({TowerRig::Record(Room, "MousePuzzle", 1, 0, 0)});
    EXPECT_FALSE(Shown(maze->coin));
    Pick(3);
    world->StepSeconds(2.5f);
    EXPECT_EQ(Held(cheese), 1);
}

TEST_F(MouseMazeControllerTest, PiecesLeftInTheBagAreRemovedWhenTheRoomGoes) {
    Build();
    Pick(2);
    rig->bag->AddItem(cheese, 1, false, false);
    // The clean-up hangs on the room object being destroyed. It logs one line per piece removed,
    // hence a count of 2, and leaves the cheese alone.
    world->runtime.Destroy(maze->GetObject());
    world->StepFrames(1);
    EXPECT_EQ(Held(piece), 0);
    EXPECT_EQ(Held(cheese), 1);
    EXPECT_EQ(world->log.Count("delete 1 chese part"), 2);
}

TEST_F(MouseMazeControllerTest, ACountOutsideTheTableLeavesThePiecesAsTheyAre) {
    Build();
    SaveData::current().MouseMazeKeys = 5;
    // Hidden by hand, against the other two, so that any rewrite of the three would show. A count
    // of 5 has to leave this mix as it is, while 2 hides the first two and keeps the third.
    maze->KeyOne->SetActive(false);
    maze->CheckDimons();
    EXPECT_FALSE(Shown(maze->KeyOne));
    EXPECT_TRUE(Shown(maze->KeyTwo));
    SaveData::current().MouseMazeKeys = 2;
    maze->CheckDimons();
    EXPECT_FALSE(Shown(maze->KeyTwo));
    EXPECT_TRUE(Shown(maze->KeyThree));
}

} // namespace
