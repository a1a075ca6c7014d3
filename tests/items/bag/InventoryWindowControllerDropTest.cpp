/*
 * Checks how items leave the bag: dropped into the world from the window or the hero's selection,
 * or thrown away in the trash area. It also checks that grid slots share the bag's stacks and that
 * an open option menu takes the close input first. The fixture joins a real bag window and grid to
 * the hero's inventory, and a registered template turns a dropped apple into a pickup that can be
 * counted.
 */
#include "engine/core/Object.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/bag/ViewInventory.h"
#include "items/bag/ViewInventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "items/pickups/ItemSource.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* AppleTemplate = "TestApplePickup";

// The bag window with its grid over the hero's bag, as the hub's canvas has it.
class BagDropTest : public ::testing::Test {
protected:
    // The members declared below are already built when this body runs, so the items and the
    // two-way link between window and grid can be filled in here.
    BagDropTest() {
        apple->id = 2;
        apple->name = "Apple";
        apple->leaveable = true;
        apple->instanceTemplate = AppleTemplate;
        // The lambda holds its own shared pointer to the apple, so each pickup made from the
        // template carries this same item data.
        world.runtime.RegisterTemplate(AppleTemplate, [item = apple](engine::Object& root) {
            root.AddComponent<ItemSource>().SetItem(item);
        });
        stone->id = 128;
        stone->leaveable = true; // may be left, but has no world object
        bag.inventory = engine::Ref<ViewInventory>(&grid);
        grid.windowInventory = engine::Ref<InventoryWindowController>(&bag);
    }

    ItemsInventory& Bag() { return *rig.hero->inventory; }
    int Pickups() const { return static_cast<int>(world.runtime.FindObjectsOfType<ItemSource>().size()); }
    // The grid's slot of the item, or none.
    ViewInventoryItem* SlotOf(const std::shared_ptr<ItemData>& item) {
        // Matches by the address of the item data, not by id, so a test must pass the very object
        // the bag was given.
        for (const engine::Ref<ViewInventoryItem>& slot : grid.slots)
            if (slot && slot->inventoryItem && slot->inventoryItem->Item() == item.get()) return slot.Get();
        return nullptr;
    }

    // The declaration order matters: the rig needs the world, the window comes from the rig, and
    // the grid is added to the window's object.
    TestWorld world;
    HubRig rig{world, {.menus = true}};
    InventoryWindowController& bag = *rig.bag;
    ViewInventory& grid = bag.GetObject().AddComponent<ViewInventory>();
    std::shared_ptr<ItemData> apple = std::make_shared<ItemData>();
    std::shared_ptr<ItemData> stone = std::make_shared<ItemData>();
};

TEST_F(BagDropTest, SlotsRebuiltFromTheSaveFollowTheBagsOwnStacks) {
    auto database = std::make_shared<ItemDataSaveController>();
    // The placeholder for id 1 fills index 0, which puts the apple, id 2, at index 1. The saved
    // record {1, 5} below therefore means five apples.
    database->Items = {ItemDataSaveController::MakePlaceholder(1), apple};
    rig.hub->Items = database;
    grid.Refresh();
    const std::vector<InventorySaveData> saved{{1, 5}};
    SaveData::current().Inventoryitems = saved;
    Bag().SetUpInventory(saved, false);
    ViewInventoryItem* slot = SlotOf(apple);
    ASSERT_NE(slot, nullptr);
    // Compares pointers: the slot must hold the bag's own stack, not an equal one. Only then does
    // consuming 2 of 5 show as 3 in the slot and in the hero's selection without another refresh.
    EXPECT_EQ(slot->inventoryItem, Bag().GetItemByItemData(apple.get()));
    slot->SelectItem();
    Bag().ConsumeItem(apple, 2, false);
    EXPECT_EQ(slot->inventoryItem->Quantity(), 3);
    EXPECT_EQ(rig.hero->currentSelectedItem->Quantity(), 3) << "the panel reads the same stack";
}

TEST_F(BagDropTest, AnItemWithNoWorldObjectIsNeitherDroppedNorTaken) {
    Bag().AddItem(stone, 4, false, false);
    rig.hero->currentSelectedItem = Bag().GetItemByItemData(stone.get());
    // Both ways of dropping are tried: this one with the window closed, from the hero's selection,
    // and DropFromSlot with the window open, from the stack given to setUpUI.
    bag.DropItem();
    // Leaves time for a delayed drop to happen, so the checks below would notice one.
    world.StepSeconds(1.5f);
    bag.OpenWindow();
    bag.setUpUI(rig.hero->currentSelectedItem, nullptr);
    bag.DropFromSlot();
    ASSERT_TRUE(Bag().ContainsItemData(stone.get()));
    EXPECT_EQ(Bag().GetItemByItemData(stone.get())->Quantity(), 4);
    EXPECT_EQ(bag.indexDroppedItems, 0) << "a refused drop keeps its place";
    EXPECT_EQ(Pickups(), 0);
    rig.input->CloseWindow();
    world.StepSeconds(0.3f);
    EXPECT_FALSE(rig.hero->IsHeld(InventoryWindowController::HeroKey));
}

TEST_F(BagDropTest, TheDropPlacesRunOutUntilTheBagOpensAgain) {
    // Three places for four attempts, so the last one has nowhere to go.
    bag.posToDropItems = {{0.0f, -1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}};
    Bag().AddItem(apple, 4, false, false);
    bag.OpenWindow();
    for (int i = 0; i < 4; ++i) {
        // Keeps an apple in the bag on each turn, whether a drop takes one or the whole stack. The
        // fourth refusal then comes from the lack of a place and not from an empty bag.
        if (!Bag().ContainsItemData(apple.get())) Bag().AddItem(apple, 1, false, false);
        bag.setUpUI(Bag().GetItemByItemData(apple.get()), nullptr);
        bag.DropFromSlot();
    }
    world.StepFrames(1);
    EXPECT_EQ(Pickups(), 3);
    EXPECT_TRUE(Bag().ContainsItemData(apple.get())) << "the fourth drop is refused";
    rig.input->CloseWindow();
    world.StepSeconds(0.3f);
    // Opening starts the places again from index 0, so the apple refused before can now be
    // dropped.
    bag.OpenWindow();
    EXPECT_EQ(bag.indexDroppedItems, 0);
    bag.setUpUI(Bag().GetItemByItemData(apple.get()), nullptr);
    bag.DropFromSlot();
    EXPECT_FALSE(Bag().ContainsItemData(apple.get()));
}

TEST_F(BagDropTest, InTheTrashAreaOnlyWhatMayBeThrownAwayGoes) {
    // Each case marks a fresh item in one way and says whether using it in the trash area removes
    // it. The seed gets no mark and is the one that goes.
    struct Case {
        const char* name;
        void (*mark)(ItemData&);
        bool thrownAway;
    };
    const Case cases[] = {
        {"a tool", [](ItemData& item) { item.tool.isItTool = true; }, false},
        {"a permanent item", [](ItemData& item) { item.permanent = true; }, false},
        {"an instrument", [](ItemData& item) { item.instrument.isItInstrument = true; }, false},
        {"a seed", [](ItemData&) {}, true},
    };
    rig.hero->inTrashCanArea = true;
    int id = 300;
    for (const Case& c : cases) {
        auto item = std::make_shared<ItemData>();
        // Ids run from 301 to 304, so an item kept by an earlier case is not confused with the
        // next.
        item->id = ++id;
        c.mark(*item);
        Bag().AddItem(item, 3, false, false);
        rig.hero->currentSelectedItem = Bag().GetItemByItemData(item.get());
        rig.hero->OnUseItemRequested.Invoke();
        EXPECT_EQ(!Bag().ContainsItemData(item.get()), c.thrownAway) << c.name;
    }
    rig.hero->inTrashCanArea = false; // left the zone: using no longer throws away
    auto kept = std::make_shared<ItemData>();
    kept->id = 400;
    Bag().AddItem(kept, 1, false, false);
    rig.hero->currentSelectedItem = Bag().GetItemByItemData(kept.get());
    rig.hero->OnUseItemRequested.Invoke();
    EXPECT_TRUE(Bag().ContainsItemData(kept.get()));
}

TEST_F(BagDropTest, WithAnOptionMenuOpenTheCloseInputClosesOnlyTheMenu) {
    Bag().AddItem(apple, 2, false, false);
    bag.OpenWindow();
    ViewInventoryItem* slot = SlotOf(apple);
    ASSERT_NE(slot, nullptr);
    engine::Object& menu = slot->GetObject().CreateChild("Options");
    // Hidden at first, so the menu found open below was opened by the button press.
    menu.SetActive(false);
    slot->uiOptions = engine::Ref<engine::Object>(&menu);
    slot->OnButtonPressed();
    ASSERT_TRUE(slot->IsUiOptionsOpen());
    rig.input->CloseWindow();
    EXPECT_FALSE(slot->IsUiOptionsOpen());
    EXPECT_TRUE(bag.isItOpen);
    rig.input->CloseWindow();
    EXPECT_FALSE(bag.isItOpen);
}

} // namespace
