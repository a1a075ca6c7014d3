/*
 * Drives the decoration grid through its navigator, cursor, input events and window, and checks
 * the outcome in the save lists as well as in the cells. DecorationRig builds the house and offers
 * the moves: Hold opens the grid with a piece in hand, GoTo steps the cursor, and Put presses the
 * cell. A piece travels between the hand, a cell with its record in the save, and the chest, and
 * the tests follow it along that path. The window tests add the hero's bag as the place where
 * pieces come from.
 */
#include "activities/decoration/GridNavigator.h"
#include "activities/decoration/FurtnitureWindow.h"
#include "activities/decoration/GridCellView.h"
#include "activities/decoration/GridSelector.h"
#include "activities/decoration/GridView.h"
#include "activities/decoration/HomeDecorationGridItem.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "items/pickups/ItemSource.h"
#include "tests/support/HubRig.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using Direction = IGrid::Direction;

// A house of 6 by 6 cells one unit apart (floor rows 0 to 3, wall rows 4 and 5) with its cursor and
// navigator, and furniture whose world pieces have a foot collider over their footprint.
enum Piece { Table = 1, Vase, Painting, TallPainting, TallCupboard, Stool, Count };

// Kept apart from the googletest fixture so that the table of rules can build a new house for each
// case. Piece values serve as catalogue ids from 1 to 6, and Count, 7, ends the loops and also
// stands for "no piece".
class DecorationRig {
public:
    DecorationRig() {
        auto database = std::make_shared<ItemDataSaveController>();
        for (int id = 1; id < Count; ++id) {
            auto item = std::make_shared<ItemData>();
            item->id = id;
            item->name = "Piece" + std::to_string(id);
            item->droppable = true;
            item->instanceTemplate = "Test.Piece" + std::to_string(id);
            // The names mislead: rowQnt is the width along x and colQnt the height along y, as the
            // collider size below shows.
            item->customization = {.colQnt = 1, .rowQnt = 1};
            database->Items.push_back(item);
        }
        items = database;
        // Assigning a whole customization resets the flags it does not name, while setting one
        // field keeps the 1 by 1 footprint from the loop. The table ends up two wide, the tall
        // painting and the cupboard two high.
        Item(Table).customization = {.couldHaveStack = true, .colQnt = 1, .rowQnt = 2};
        Item(Vase).customization.isItStackeble = true;
        Item(Painting).customization.goesOnWall = true;
        Item(TallPainting).customization = {.goesOnWall = true, .colQnt = 2, .rowQnt = 1};
        Item(TallCupboard).customization.colQnt = 2;
        Item(Stool).customization = {.isItStackeble = true, .couldHaveStack = true, .colQnt = 1, .rowQnt = 1};
        hub.hub->Items = database;
        for (int id = 1; id < Count; ++id) {
            std::shared_ptr<ItemData> item = database->FindById(id);
            // The lambda shares the item and reads its footprint when a piece is made, so a test
            // that changes the item affects the pieces made after that.
            world.runtime.RegisterTemplate(item->instanceTemplate, [item](engine::Object& root) {
                root.AddComponent<ItemSource>().SetItem(item, 1);
                root.GetComponent<ItemSource>()->posTopObjIfStackable = {0.0f, 0.4f, 0.0f};
                engine::Object& foot = root.CreateChild("Foot");
                engine::BoxCollider2D& box = foot.AddComponent<engine::BoxCollider2D>();
                // The collider is 0.2 shorter than the footprint in both directions, so it does
                // not fill the cells to their edges: a table gets 1.8 by 0.8, a cupboard 0.8 by
                // 1.8.
                box.size = {static_cast<float>(item->customization.rowQnt) - 0.2f,
                            static_cast<float>(item->customization.colQnt) - 0.2f};
                box.isTrigger = true;
            });
        }

        engine::Object& gridObject = world.CreateObject("Grid");
        grid = &gridObject.AddComponent<GridView>();
        grid->width = 6;
        grid->heigh = 6;
        grid->cellsParent = &gridObject.CreateChild("Cells");
        engine::Object& cursorObject = world.CreateObject("Cursor");
        cursor = &cursorObject.AddComponent<GridSelector>();
        cursor->target = &cursorObject.CreateChild("Target");
        cursor->duration = 0.0f;
        navigator = &world.CreateObject("Navigator").AddComponent<GridNavigator>();
        navigator->gridView = grid;
        navigator->selector = cursor;
        world.StepFrames(1);
    }

    ItemData& Item(Piece piece) { return *items->FindById(piece); }
    // This is the live list of the current save, not a copy: the restore tests fill it through
    // this reference before loading.
    std::vector<HomeDecorationSaveData>& Records() { return SaveData::current().HomeDecorationSaveData; }
    IGridCell* Cursor() { return navigator->CurrentCell(); }

    // The grid shown with the piece in hand at the top left, the cursor then stepped to (x, y).
    void Hold(Piece piece, int x, int y) {
        // A grid that already shows is closed first, because the piece is made when the grid
        // opens. If a refused piece is still in hand, this closing sends it to the chest.
        if (grid->isShowing) navigator->ToggleGrid();
        navigator->itemToInstantiate = items->FindById(piece);
        navigator->ToggleGrid();
        // A failed ASSERT_TRUE leaves this function and not the test that called it; googletest
        // also requires the function to return void.
        ASSERT_TRUE(navigator->objToMove) << "the chosen piece is in hand";
        GoTo(x, y);
    }
    // Each leg ends at its goal or after 12 tries, more than the 5 steps that cross a side of 6
    // cells. Without that cap a goal the footprint cannot reach, such as x = 5 for a two-wide
    // table, would loop for ever.
    void GoTo(int x, int y) {
        // Down first: a move that meets the east or west edge in the top row closes the grid.
        for (int i = 0; i < 12 && Cursor()->Y() > y; ++i)
            navigator->SelectNewCell(Direction::Down);
        for (int i = 0; i < 12 && Cursor()->X() > x; ++i)
            navigator->SelectNewCell(Direction::Left);
        for (int i = 0; i < 12 && Cursor()->X() < x; ++i)
            navigator->SelectNewCell(Direction::Right);
        for (int i = 0; i < 12 && Cursor()->Y() < y; ++i)
            navigator->SelectNewCell(Direction::Up);
    }
    // Puts the held piece down with the navigator's own choice of stacking; false when refused.
    bool Put() {
        // The same press takes a piece up when the hand is empty, so Put needs a piece in hand for
        // its answer to mean anything. A refused piece stays in hand, which is what the result
        // reads.
        navigator->InteractCurrentCell();
        return !navigator->objToMove;
    }
    bool PlaceAt(Piece piece, int x, int y) {
        Hold(piece, x, y);
        return Put();
    }

    // The world is declared before the hub that is built from it, and so it is also destroyed
    // after it. The raw pointers below refer to components of the world's objects and own nothing.
    TestWorld world;
    HubRig hub{world};
    std::shared_ptr<ItemDataSaveController> items;
    GridView* grid = nullptr;
    GridSelector* cursor = nullptr;
    GridNavigator* navigator = nullptr;
};

class DecorationTest : public ::testing::Test, public DecorationRig {};

TEST(DecorationRulesTest, ThePlacementRulesByRowFootprintAndStack) {
    struct Case {
        const char* what;
        Piece before; // put down first at (bx, by); Count for none
        int bx, by;
        Piece piece;
        int x, y;
        bool placed;
    };
    // A piece covers cells to the east and upwards from (x, y). The cupboard at row 3 would reach
    // wall row 4, while at row 2 it fills rows 2 and 3. The tall painting at row 5 reaches past
    // the top of the grid and is still accepted. A table at (3, 0) also fills (4, 0), so a new one
    // at (2, 0) runs into it with its second cell.
    const Case cases[] = {
        {"a floor piece on the floor", Count, 0, 0, Stool, 2, 1, true},
        {"a floor piece on the wall", Count, 0, 0, Stool, 2, 4, false},
        {"a wall piece on the wall", Count, 0, 0, Painting, 1, 5, true},
        {"a wall piece on the floor", Count, 0, 0, Painting, 1, 3, false},
        {"a two-high floor piece reaching the wall", Count, 0, 0, TallCupboard, 0, 3, false},
        {"a two-high floor piece one row lower", Count, 0, 0, TallCupboard, 0, 2, true},
        {"a two-high wall piece crossing the top", Count, 0, 0, TallPainting, 0, 5, true},
        {"a table's second cell covered by a new one", Table, 3, 0, Table, 2, 0, false},
        {"a floor piece on a table's non-root cell", Table, 3, 0, TallCupboard, 4, 0, false},
        {"a stacking stool on a table's non-root cell", Table, 3, 0, Stool, 4, 0, true},
        {"a vase on a table", Table, 3, 0, Vase, 3, 0, true},
        {"a vase on a table's second cell", Table, 3, 0, Vase, 4, 0, true},
        {"a painting on a table", Table, 3, 0, Painting, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DecorationRig rig;
        if (c.before != Count) {
            ASSERT_TRUE(rig.PlaceAt(c.before, c.bx, c.by));
        }
        rig.Hold(c.piece, c.x, c.y);
        // The footprint can stop the cursor early, and the press would then judge another cell
        // than the case names.
        ASSERT_EQ(rig.Cursor()->X(), c.x);
        ASSERT_EQ(rig.Cursor()->Y(), c.y);
        EXPECT_EQ(rig.Put(), c.placed);
        // A refused piece must leave no record: a vase on the table gives 1 + 1 = 2, a painting on
        // it 1 + 0 = 1.
        EXPECT_EQ(rig.Records().size(), (c.before != Count ? 1u : 0u) + (c.placed ? 1u : 0u));
    }
}

TEST_F(DecorationTest, NothingIsStackedOnABaseThatCarriesAStackAlready) {
    ASSERT_TRUE(PlaceAt(Table, 3, 0));
    ASSERT_TRUE(PlaceAt(Stool, 3, 0)) << "a stool may stand on the table";
    GridCellView* root = grid->GetCellAtValues(3, 0);
    EXPECT_TRUE(root->GetObjectStacked());
    EXPECT_FALSE(PlaceAt(Vase, 3, 0)) << "the table carries the stool already";
    // The vase refused above was still in hand. Hold closes the grid before this second try, which
    // moves that vase to the chest, so the record count below stays at two.
    EXPECT_FALSE(PlaceAt(Vase, 4, 0)) << "nor through the table's second cell";
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records()[1].isOnStackable, 1);
    EXPECT_EQ(Records()[1].gridXPos, 3);
}

TEST_F(DecorationTest, TheSaveListFollowsEveryTakePutAndReturnToTheChest) {
    ASSERT_TRUE(PlaceAt(Table, 1, 1));
    ASSERT_TRUE(PlaceAt(Vase, 2, 1)) << "put on the table through its east cell";
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records()[1].gridXPos, 1) << "recorded at the table's root cell";
    // Records keep the catalogue id less one: the vase has id 2 and is saved as 1.
    EXPECT_EQ(Records()[1].itemID, Vase - 1);

    // A press on the east cell takes the vase first, and the cursor stays where it was pressed.
    GoTo(2, 1);
    // With an empty hand the press takes the upper piece first and removes its record alone, so
    // the table keeps its place in the save.
    navigator->InteractCurrentCell();
    ASSERT_TRUE(navigator->objToMove);
    EXPECT_EQ(navigator->itemToInstantiate.get(), &Item(Vase));
    EXPECT_EQ(Cursor()->X(), 2);
    ASSERT_EQ(Records().size(), 1u) << "the table's record stays";
    EXPECT_EQ(Records()[0].isOnStackable, 0);

    // The vase down on the floor elsewhere, then the table taken and carried to the wall: refused.
    GoTo(4, 2);
    ASSERT_TRUE(Put());
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records()[1].gridXPos, 4);
    EXPECT_EQ(Records()[1].isOnStackable, 0);
    GoTo(1, 1);
    navigator->InteractCurrentCell();
    ASSERT_TRUE(navigator->objToMove);
    ASSERT_EQ(Records().size(), 1u);
    GoTo(1, 4);
    EXPECT_FALSE(Put()) << "a table does not hang on the wall";

    // Back to the strip: the table in hand goes to the house chest, not lost.
    navigator->ToggleGrid();
    // The table's record was removed when it was taken and the wall refused it, so closing the
    // grid has to put it in the chest or the save would no longer hold it.
    EXPECT_FALSE(navigator->objToMove);
    ASSERT_EQ(SaveData::current().InventoryChestitems.size(), 1u);
    EXPECT_EQ(SaveData::current().InventoryChestitems[0].IDItem, Table - 1);
    EXPECT_EQ(SaveData::current().InventoryChestitems[0].quantity, 1);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].itemID, Vase - 1);

    // A second table into the chest adds to its record.
    Hold(Table, 0, 0);
    navigator->MoveCurrentObjectToChest();
    // The quantity grows in the first chest record, and a piece that goes straight from the hand
    // to the chest writes no decoration record.
    EXPECT_EQ(SaveData::current().InventoryChestitems[0].quantity, 2);
    EXPECT_EQ(Records().size(), 1u);
}

// The records are written straight to the save, with no pieces in the world. Two of them share
// cell (2, 2), so the last argument has to choose: true removes the vase, false then removes the
// table, and the stool at (3, 2) matches neither call.
TEST_F(DecorationTest, RemovingAStackedRecordLeavesTheGroundRecordAtThatCell) {
    GridNavigator::AddItemToHomeDecorSaveData(2, 2, Table - 1, false);
    GridNavigator::AddItemToHomeDecorSaveData(2, 2, Vase - 1, true);
    GridNavigator::AddItemToHomeDecorSaveData(3, 2, Stool - 1, false);
    navigator->RemoveItemHomeDecorSaveData(2, 2, true);
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records()[0].itemID, Table - 1);
    EXPECT_TRUE(world.log.Contains("Remove item stackeado"));
    navigator->RemoveItemHomeDecorSaveData(2, 2, false);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].itemID, Stool - 1);
}

// The stack comes before its base in the list: the base is made in the first pass and its collider
// is met by the second pass's overlap test in the same frame.
TEST_F(DecorationTest, TheRestorePutsBasesFirstAndStacksOnThemInTheSameFrame) {
    // The fields run id less one, column, row, and 1 for a stacked piece.
    Records() = {{Vase - 1, 1, 1, 1}, {Table - 1, 1, 1, 0}, {Painting - 1, 3, 5, 0}};
    navigator->LoadSavedObjectsOnGrid();
    GridCellView* root = grid->GetCellAtValues(1, 1);
    ASSERT_TRUE(root->GetObjectOnGrid());
    ASSERT_TRUE(root->GetObjectStacked());
    EXPECT_EQ(root->GetObjectOnGrid()->GetComponent<ItemSource>()->Item(), &Item(Table));
    EXPECT_EQ(root->GetObjectStacked()->GetComponent<ItemSource>()->Item(), &Item(Vase));
    EXPECT_EQ(root->GetObjectStacked()->Parent(), root->GetObjectOnGrid()) << "the vase stands on the table";
    EXPECT_TRUE(grid->GetCellAtValues(3, 5)->GetObjectOnGrid());
    EXPECT_EQ(Records().size(), 3u) << "restoring writes no records";
    EXPECT_FALSE(navigator->objToMove);
    EXPECT_FALSE(navigator->itemToInstantiate);

    // The restored pieces answer to the rules as placed ones do.
    navigator->ToggleGrid();
    // A stool may stand on an empty table, so both refusals show that the restored vase counts as
    // the table's stack, from the second cell as well as from the root.
    Hold(Stool, 2, 1);
    EXPECT_FALSE(Put()) << "the table's second cell";
    GoTo(1, 1);
    EXPECT_FALSE(Put()) << "the table carries the vase";
}

TEST_F(DecorationTest, RecordsNamingNoCellOrNoPieceAreSkippedAndKept) {
    // One of the six is usable, the stool at (0, 0). Columns 9 and -1 and row 6 lie outside a grid
    // numbered 0 to 5, and the ids 400 and -7 match nothing in a catalogue of six.
    Records() = {{Table - 1, 9, 1, 0}, {Vase - 1, -1, 0, 1}, {400, 0, 0, 0},
                 {-7, 0, 1, 0},        {Stool - 1, 0, 0, 0}, {Painting - 1, 2, 6, 0}};
    navigator->LoadSavedObjectsOnGrid();
    EXPECT_TRUE(grid->GetCellAtValues(0, 0)->GetObjectOnGrid()) << "the sound record is restored";
    // Counting over the whole grid catches a bad record that was placed in some other cell. The
    // stool fills one cell, so the sum must be 1.
    int pieces = 0;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
            pieces += grid->GetCellAtValues(x, y)->CheckItemInside() ? 1 : 0;
    EXPECT_EQ(pieces, 1);
    EXPECT_EQ(Records().size(), 6u) << "values from a file are left as they are";
    EXPECT_TRUE(world.log.Contains("Skipped a decoration record"));
}

TEST_F(DecorationTest, TheCursorStaysOnTheGridForItsFootprintAndTheTopEdgeHandsBackTheMenu) {
    Hold(Table, 5, 2);
    EXPECT_EQ(Cursor()->X(), 4) << "a two-wide piece stops a cell short of the east edge";
    navigator->SelectNewCell(Direction::Right);
    EXPECT_EQ(Cursor()->X(), 4);
    EXPECT_TRUE(grid->isShowing) << "a clamped move away from the top does nothing more";
    // Column 4 is the last one a table can stand in, and row 5 is the top, so the next step up
    // leaves the grid.
    GoTo(4, 5);
    navigator->SelectNewCell(Direction::Up);
    EXPECT_FALSE(grid->isShowing) << "pressing on at the top closes the grid";
    EXPECT_FALSE(navigator->objToMove);
    ASSERT_EQ(SaveData::current().InventoryChestitems.size(), 1u) << "the table went to the chest";
}

TEST_F(DecorationTest, TheHerosDecorationInputDrivesTheNavigator) {
    using Context = engine::InputAction::CallbackContext;
    Context started;
    started.phase = engine::InputActionPhase::Started;
    Context performed;
    performed.phase = engine::InputActionPhase::Performed;
    hub.hero->OnHomeDecorEnableGrid.Invoke(started);
    EXPECT_TRUE(grid->isShowing);
    EXPECT_EQ(Cursor(), grid->GetCellAtValues(0, 5)) << "the cursor starts at the top left";
    navigator->itemToInstantiate = items->FindById(Stool);
    // The grid was opened before a piece was chosen, so the first event closes it and the second
    // opens it again with the stool in hand.
    hub.hero->OnHomeDecorEnableGrid.Invoke(started);
    hub.hero->OnHomeDecorEnableGrid.Invoke(started);
    ASSERT_TRUE(navigator->objToMove);
    for (int i = 0; i < 4; ++i) {
        Context down = started;
        // The stick leans slightly east but mainly down, and each event counts as one step down:
        // four of them lead from row 5 to row 1.
        down.value = {0.2f, -0.9f};
        hub.hero->OnHomeDecorMove.Invoke(down);
    }
    EXPECT_EQ(Cursor()->Y(), 1);
    hub.hero->OnHomeDecorInstantiateNewItem.Invoke(performed);
    EXPECT_FALSE(navigator->objToMove);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].gridYPos, 1);
}

// The window over the navigator: closing it with a piece in hand sends the piece to the chest, and
// during the tutorial it stays open until something was placed or taken.
class FurnitureWindowTest : public DecorationTest {
protected:
    // Window and navigator need each other's pointer, and both are set before the frame runs. The
    // bag then gets two stools and one vase, which the window lists as two entries.
    FurnitureWindowTest() {
        window = &world.CreateObject("Window").AddComponent<FurtnitureWindow>();
        window->grid = navigator;
        navigator->furtnitureUI = window;
        world.StepFrames(1);
        hub.hero->inventory->AddItem(items->FindById(Stool), 2, false, false);
        hub.hero->inventory->AddItem(items->FindById(Vase), 1, false, false);
    }
    FurtnitureWindow* window = nullptr;
};

TEST_F(FurnitureWindowTest, ClosingWithAPieceInHandPutsItIntoTheChestAndItLeftTheBagAtOnce) {
    window->OpenWindow();
    ASSERT_TRUE(window->IsOpen());
    ASSERT_EQ(window->itemsOnBag.size(), 2u);
    EXPECT_EQ(window->quantity[0], 2);
    window->SetItemToPlace(items->FindById(Stool));
    navigator->ToggleGrid();
    ASSERT_TRUE(navigator->objToMove);
    // The bag goes from 2 stools to 1 as soon as the piece is in hand, so after closing, the pair
    // is split between the bag and the chest.
    EXPECT_EQ(hub.hero->inventory->GetItemByItemData(&Item(Stool))->quantity, 1) << "taken from the bag";
    hub.hero->OnHomeDecorCloseWindow.Invoke();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(grid->isShowing);
    ASSERT_EQ(SaveData::current().InventoryChestitems.size(), 1u);
    EXPECT_EQ(SaveData::current().InventoryChestitems[0].IDItem, Stool - 1);
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(hub.hero->inventory->GetItemByItemData(&Item(Stool))->quantity, 1) << "not back in the bag";
}

TEST_F(FurnitureWindowTest, TheTutorialKeepsTheWindowOpenUntilSomethingWasPlaced) {
    int ended = 0;
    const engine::Subscription heard = hub.hub->tutorialHomeDecorationEnded.Subscribe([&] { ++ended; });
    hub.hub->isTutorialHomeDecorActive = true;
    window->OpenWindow();
    EXPECT_TRUE(grid->isShowing) << "the tutorial opens on the room";
    // Nothing has been placed yet, so this close is refused and the end of the tutorial is not
    // announced.
    navigator->Close();
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(ended, 0);
    // In the tutorial the window opens with the grid already showing, so it is hidden before the
    // choice and shown again after it to bring the stool into the hand.
    navigator->ToggleGrid();
    window->SetItemToPlace(items->FindById(Stool));
    navigator->ToggleGrid();
    GoTo(1, 1);
    ASSERT_TRUE(Put());
    EXPECT_TRUE(window->canFinishTutorial);
    navigator->Close();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(hub.hub->isTutorialHomeDecorActive);
}

// The value runs from 0 at the first cell to 1 at the last: cell 2 of 5 gives 2 / 4 = 0.5. Counts
// of 1 and 0 need their own answer, since the divisor would be 0 or -1. The suite name has to
// differ from the fixture's, because googletest does not let TEST and TEST_F share one.
TEST(FurtnitureWindowTest, TheStripScrollsByCellAndAStripOfOneOrNoneStaysAtTheStart) {
    EXPECT_FLOAT_EQ(FurtnitureWindow::ScrollValueFor(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(FurtnitureWindow::ScrollValueFor(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(FurtnitureWindow::ScrollValueFor(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(FurtnitureWindow::ScrollValueFor(0, 5), 0.0f);
    EXPECT_FLOAT_EQ(FurtnitureWindow::ScrollValueFor(2, 5), 0.5f);
    EXPECT_FLOAT_EQ(FurtnitureWindow::ScrollValueFor(4, 5), 1.0f);
}

} // namespace
