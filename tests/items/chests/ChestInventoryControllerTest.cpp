/*
 * Drives the chest window through moves between the hero's bag and the chest's saved records, then
 * checks both sides, the save lists and the hold on the hero. A move takes two calls:
 * OpenFromPlayerToChest or OpenFromChestToPlayer picks a stack by index and swaps the main panel
 * for a confirmation, then the matching Move call carries it out or CancelMove drops it. The
 * helpers read quantities from the bag and from SaveData::current(), so moves are judged by stored
 * data rather than by what the window draws. Closing goes through the input event, not through a
 * direct call.
 */
#include "items/chests/ChestInventoryController.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "items/chests/PlayerChestItem.h"
#include "player/PlayerController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The key item is one the catalogue marks as such while it still takes a bag slot.
enum Ids { WoodId = 1, AppleId = 2, StoneId = 3, StoolId = 8, FillerId = 20, KeyId = 30 };

// The hub with an item database, the hero's bag and a chest window with its main panel and its two
// confirmations, each a window manager over a panel of its own.
class ChestInventoryControllerTest : public ::testing::Test {
protected:
    // Members are built in declaration order and the fixture relies on it. The rig's setup lambda
    // writes the chest, window and counter pointers and reads the database, so these must stay
    // above rig; placed below it, their nullptr initialisers would wipe what the lambda stored.
    // The references to the hero and the bag can be bound only once rig exists.
    TestWorld world;
    ChestInventoryController* chest = nullptr;
    WindowManager* main = nullptr;
    WindowManager* toChest = nullptr;
    WindowManager* toBag = nullptr;
    engine::ui::Text* counter = nullptr;
    std::shared_ptr<ItemDataSaveController> database = MakeDatabase();
    HubRig rig{world, {}, [this](HubRig& r) {
                   engine::Object& root = r.CreateObject("Chest");
                   chest = &root.AddComponent<ChestInventoryController>();
                   main = &Panel(r, "ChestMain");
                   toChest = &Panel(r, "ToChest");
                   toBag = &Panel(r, "ToBag");
                   // One manager fills both slots, so main->isItOpen answers for either.
                   chest->window = main;
                   chest->chestWindow = main;
                   chest->confimrWindowBackToChest = toChest;
                   chest->confimrWindowChestToBack = toBag;
                   counter = &r.CreateObject("Counter").AddComponent<engine::ui::Text>();
                   chest->textQuantityItemsPlayer = counter;
                   chest->contentPlayer = &r.CreateObject("BagSide");
                   chest->contentChest = &r.CreateObject("ChestSide");
                   r.hub->chestWindow = chest;
                   r.hub->Items = database;
               }};
    PlayerController& hero = *rig.hero;
    ItemsInventory& bag = *hero.inventory;

    static WindowManager& Panel(HubRig& r, const std::string& name) {
        engine::Object& root = r.CreateObject(name);
        WindowManager& manager = root.AddComponent<WindowManager>();
        manager.window = &root.CreateChild(name + " Panel").AddComponent<TweenUtilities>();
        return manager;
    }

    // Ids run from 1 to 40 and are pushed in order, so the item with id n sits at position n - 1:
    // KeyId 30 is Items[29]. Save records name an item by that position, which is why the helpers
    // below compare IDItem with id - 1. A different start or order of the loop would break the
    // marks set after it and the records the tests write.
    static std::shared_ptr<ItemDataSaveController> MakeDatabase() {
        auto data = std::make_shared<ItemDataSaveController>();
        for (int id = 1; id <= 40; ++id) {
            auto item = std::make_shared<ItemData>();
            item->id = id;
            item->name = "Item" + std::to_string(id);
            data->Items.push_back(item);
        }
        data->Items[KeyId - 1]->isKeyItem = true;
        data->Items[KeyId - 1]->name = "Lantern";
        data->Items[StoolId - 1]->droppable = true;
        data->Items[StoolId - 1]->name = "Stool";
        data->Items[WoodId - 1]->name = "Wood";
        return data;
    }

    std::shared_ptr<ItemData> Item(int id) { return database->FindById(id); }
    std::vector<InventorySaveData>& Records() { return SaveData::current().InventoryChestitems; }
    int Held(int id) {
        const ItemsInventory::Entry entry = bag.GetItemById(id);
        return entry ? entry->quantity : 0;
    }
    // Gives the position that OpenFromPlayerToChest takes, or -1 for an item the bag lacks. The
    // position goes stale once the bag changes, so it is looked up right before the move.
    int BagIndex(int id) {
        for (std::size_t i = 0; i < bag.Items().size(); ++i)
            if (bag.Items()[i]->item->id == id) return static_cast<int>(i);
        return -1;
    }
    // Adds up the matching records, because the chest list may name one item more than once: wood
    // records of 5 and 2 give 7.
    int InChest(int id) {
        int total = 0;
        for (const InventorySaveData& record : Records())
            if (record.IDItem == id - 1) total += record.quantity;
        return total;
    }
    int RecordIndex(int id) {
        for (std::size_t i = 0; i < Records().size(); ++i)
            if (Records()[i].IDItem == id - 1) return static_cast<int>(i);
        return -1;
    }
    // Fires the close input instead of calling the controller, so a test also learns whether the
    // controller is listening. The same event must leave the window open while a confirmation is
    // up.
    void Close() { rig.input->ActionCloseWindow.Invoke(); }
};

TEST_F(ChestInventoryControllerTest, MovesFollowTheRulesOfBothSides) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> bagBefore;   // (id, quantity)
        std::vector<std::pair<int, int>> chestBefore; // (id, quantity)
        bool toChestSide;                             // bag to chest, else chest to bag
        int movedId;
        int bagAfter;
        int chestAfter;
        int recordsOfItemAfter;
        int tabAfter;
        bool refused;
    };
    // The chest side merges into a record of the same item, 5 + 3 = 8, or appends one, then shows
    // the moved item's tab: 1 for a key item, 2 for a droppable one, otherwise 0. On the way back
    // the bag's limit of 10 decides on the whole stack: 2 + 5 = 7 fits and the record disappears,
    // while 8 + 5 = 13 does not, so no part of it moves.
    const Case cases[] = {
        {"merges into the existing record", {{WoodId, 3}}, {{WoodId, 5}}, true, WoodId, 0, 8, 1, 0, false},
        {"appends a record for a new item", {{StoneId, 2}}, {{WoodId, 5}}, true, StoneId, 0, 2, 1, 0, false},
        {"a key item switches to tab 1", {{KeyId, 1}}, {}, true, KeyId, 0, 1, 1, 1, false},
        {"furniture switches to tab 2", {{StoolId, 2}}, {}, true, StoolId, 0, 2, 1, 2, false},
        {"takes the whole stack back", {}, {{AppleId, 4}}, false, AppleId, 4, 0, 0, 0, false},
        {"joins the bag's stack below the limit",
         {{WoodId, 2}},
         {{WoodId, 5}},
         false,
         WoodId,
         7,
         0,
         0,
         0,
         false},
        {"a stack that would pass the limit is refused",
         {{WoodId, 8}},
         {{WoodId, 5}},
         false,
         WoodId,
         8,
         5,
         1,
         0,
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // One fixture serves the whole table, so the bag, its save list and the chest records are
        // emptied by hand; leftovers would add to the next case's quantities.
        bag.ClearIventory();
        SaveData::current().Inventoryitems.clear();
        Records().clear();
        bag.MaxQntPerObject = 10;
        for (const auto& [id, quantity] : test.bagBefore) {
            ASSERT_TRUE(bag.AddItem(Item(id), quantity, false, false));
        }
        for (const auto& [id, quantity] : test.chestBefore)
            Records().push_back({id - 1, quantity});
        // Opened only after both sides are filled, so that the window starts from this case's
        // data.
        chest->OpenWindow();
        if (test.toChestSide) {
            chest->OpenFromPlayerToChest(BagIndex(test.movedId));
            EXPECT_TRUE(toChest->isItOpen);
            chest->MoveFromPlayerToChest();
        } else {
            chest->OpenFromChestToPlayer(RecordIndex(test.movedId));
            EXPECT_TRUE(toBag->isItOpen);
            chest->MoveFromChestToPlayer();
        }
        EXPECT_EQ(Held(test.movedId), test.bagAfter);
        EXPECT_EQ(InChest(test.movedId), test.chestAfter);
        // Records are counted apart from their quantity. A merge that wrongly appended a second
        // record would still total 8, and an empty record left behind by a full withdrawal would
        // still total 0.
        int records = 0;
        for (const InventorySaveData& record : Records())
            records += record.IDItem == test.movedId - 1;
        EXPECT_EQ(records, test.recordsOfItemAfter);
        EXPECT_EQ(chest->currentTabOpened, test.tabAfter);
        // The bag's own save list follows the bag on every path.
        int saved = 0;
        for (const InventorySaveData& record : SaveData::current().Inventoryitems)
            if (record.IDItem == test.movedId - 1) saved += record.quantity;
        EXPECT_EQ(saved, test.bagAfter);
        EXPECT_FALSE(chest->IsConfirming());
        EXPECT_TRUE(main->isItOpen);
        Close(); // the close input works again after a move or a refusal
        EXPECT_FALSE(chest->isItOpen);
        // The window counts as closed at once, but the hold on the hero is looked at only after
        // 0.3 seconds of world time, which leaves room for a delayed release.
        world.StepSeconds(0.3f);
        EXPECT_FALSE(hero.IsHeld(ChestInventoryController::HeroKey));
    }
}

TEST_F(ChestInventoryControllerTest, AFullBagRefusesAndTheChestStillCloses) {
    // Three different fillers use up the three slots, so the apples, being a new kind, would need
    // a fourth. The refusal has to leave both apples in their record.
    bag.inventorySize = 3;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(bag.AddItem(Item(FillerId + i), 1, false, false));
    }
    Records().push_back({AppleId - 1, 2});
    chest->OpenWindow();
    chest->OpenFromChestToPlayer(0);
    chest->MoveFromChestToPlayer();
    EXPECT_EQ(Held(AppleId), 0);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].quantity, 2);
    EXPECT_EQ(bag.Items().size(), 3u);
    Close();
    EXPECT_FALSE(chest->isItOpen);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(hero.IsHeld(ChestInventoryController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "Player");
}

// A no in a confirmation must hand the close input back; with the confirming flag left set the
// window could never be closed again.
TEST_F(ChestInventoryControllerTest, ACancelShowsTheChestAgainAndTheCloseInputCloses) {
    ASSERT_TRUE(bag.AddItem(Item(WoodId), 3, false, false));
    Records().push_back({AppleId - 1, 2});
    chest->OpenWindow();
    // The window is opened once for both rounds, so the second round also shows that the first
    // cancel left it usable. Index 0 means the three wood on the bag side and the apple record on
    // the chest side.
    for (bool bagSide : {true, false}) {
        SCOPED_TRACE(bagSide ? "bag to chest" : "chest to bag");
        bagSide ? chest->OpenFromPlayerToChest(0) : chest->OpenFromChestToPlayer(0);
        EXPECT_FALSE(main->isItOpen);
        Close(); // ignored while confirming
        EXPECT_TRUE(chest->isItOpen);
        EXPECT_TRUE(chest->IsConfirming());
        chest->CancelMove();
        EXPECT_FALSE(toChest->isItOpen);
        EXPECT_FALSE(toBag->isItOpen);
        EXPECT_TRUE(main->isItOpen);
        EXPECT_EQ(Held(WoodId), 3);
        EXPECT_EQ(InChest(AppleId), 2);
    }
    Close();
    EXPECT_FALSE(chest->isItOpen);
    EXPECT_FALSE(main->isItOpen);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(hero.IsHeld(ChestInventoryController::HeroKey));
}

// The first number is the count of kinds held less the focused position: with four fillers, focus
// 3 gives 4 - 3 = 1 and focus 0 gives 4. Opening the window shows the same text as focus 0.
TEST_F(ChestInventoryControllerTest, TheBagCounterFollowsTheFocus) {
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(bag.AddItem(Item(FillerId + i), 1, false, false));
    }
    chest->OpenWindow();
    EXPECT_EQ(counter->text, "4/4");
    chest->SetSelectedPlayerObj(3);
    EXPECT_EQ(counter->text, "1/4");
    chest->SetSelectedPlayerObj(0);
    EXPECT_EQ(counter->text, "4/4");
}

TEST_F(ChestInventoryControllerTest, TabsListOneCellPerItemByTheFirstRecord) {
    // A cell's InternalIndex is the position in this full list, not the place within its tab, and
    // it is the kind of index OpenFromChestToPlayer takes. The apple is therefore the second cell
    // of the first tab yet carries 4, and the stool, alone in tab 2, carries 1. The wood record at
    // position 3 gets no cell.
    Records() = {{WoodId - 1, 5}, {StoolId - 1, 1}, {KeyId - 1, 1}, {WoodId - 1, 2}, {AppleId - 1, 1}};
    chest->OpenWindow();
    ASSERT_EQ(chest->normalItems.size(), 2u); // wood once, apple
    EXPECT_EQ(chest->keyItemsChest.size(), 1u);
    EXPECT_EQ(chest->furnitureItems.size(), 1u);
    ASSERT_EQ(chest->CreatedItemsChest.size(), 2u);
    EXPECT_EQ(chest->CreatedItemsChest[0]->InternalIndex, 0);
    EXPECT_EQ(chest->CreatedItemsChest[1]->InternalIndex, 4);
    chest->DisplayItems(2);
    ASSERT_EQ(chest->CreatedItemsChest.size(), 1u);
    EXPECT_EQ(chest->CreatedItemsChest[0]->InternalIndex, 1);
}

// A record naming an item the database no longer has stays in the save and shows nothing.
TEST_F(ChestInventoryControllerTest, AnUnknownRecordIsKeptAndNotShown) {
    // The database covers positions 0 to 39, so 999 lies past its end and -4 before its start.
    // Trying to move the record at index 0 must neither erase it nor disturb the others.
    Records() = {{999, 3}, {-4, 1}, {WoodId - 1, 2}};
    chest->OpenWindow();
    EXPECT_EQ(chest->normalItems.size(), 1u);
    EXPECT_EQ(Records().size(), 3u);
    chest->OpenFromChestToPlayer(0);
    chest->MoveFromChestToPlayer();
    EXPECT_EQ(Records().size(), 3u);
    chest->OpenFromChestToPlayer(7); // out of range: nothing is offered
    EXPECT_FALSE(chest->IsConfirming());
    Close();
    EXPECT_FALSE(chest->isItOpen);
}

TEST_F(ChestInventoryControllerTest, TheHubOpensItAndItTakesTheHeroAndHidesTheMenus) {
    rig.hub->OpenChestWindow();
    EXPECT_TRUE(chest->isItOpen);
    EXPECT_TRUE(hero.IsHeld(ChestInventoryController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "UI");
    // No time is stepped after this, so the hold must be gone at once, unlike after the close
    // input, where the tests allow 0.3 seconds.
    chest->GetObject().SetActive(false); // a scene change mid-window gives everything back
    EXPECT_FALSE(chest->isItOpen);
    EXPECT_FALSE(hero.IsHeld(ChestInventoryController::HeroKey));
}

} // namespace
