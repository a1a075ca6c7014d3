/*
 * Checks the bag window's less usual paths: the tutorial's opening, the handover to the map, the
 * quiet close, the picture of an item leaving, the panel and the request balloon. Most tests drive
 * the window through the hub rig and read the hero's hold, the key map and the time scale, which
 * have to change together. Interface pieces are created and attached only by the tests that need
 * them. A separate test covers the component that removes grid objects lacking a slot view.
 */
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/CheckViewInventory.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/bag/ViewInventory.h"
#include "items/bag/ViewInventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemInfoUI.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "screens/map/MapWindowController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::string_view BagKey = InventoryWindowController::HeroKey;

class InventoryWindowControllerExtrasTest : public ::testing::Test {
protected:
    // The time scale is static and an open bag sets it to 0. Restoring it here keeps a test that
    // ends early from freezing the next one.
    ~InventoryWindowControllerExtrasTest() override { engine::Time::SetTimeScale(1.0f); }

    // The rig is built on the world and the references below point into the rig, so this order
    // must stay.
    TestWorld world;
    HubRig rig{world, {.menus = true}};
    GameController& hub = *rig.hub;
    InputController& input = *rig.input;
    PlayerController& hero = *rig.hero;
    InventoryWindowController& bag = *rig.bag;
};

TEST_F(InventoryWindowControllerExtrasTest, TheTutorialsBagOpensQuietlyAndShowsTheMirror) {
    engine::Object& mirror = world.CreateObject("MirrorSlot");
    mirror.SetActive(false);
    bag.mirrorItem = &mirror;
    bag.canCloseWindow = false; // the tutorial's own; the opening leaves it
    // Unlike OpenWindow, this opening leaves the hub's isInventoryOpened false, though it still
    // holds the hero and switches the keys to the interface.
    bag.OpenForTutorial();
    ASSERT_TRUE(bag.isItOpen);
    EXPECT_EQ(hero.playerInputID, "UI");
    EXPECT_FALSE(hub.isInventoryOpened);
    EXPECT_FALSE(bag.canCloseWindow);
    EXPECT_TRUE(mirror.ActiveSelf());
    EXPECT_TRUE(hero.IsHeld(BagKey));
    // The time stop comes about a second after opening, so 1.2 s is enough to pass it.
    world.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    // No close input of its own: only the tutorial closes it, into the map.
    bag.canCloseWindow = true;
    input.CloseWindow();
    EXPECT_TRUE(bag.isItOpen);
    bag.CloseWindowToMap();
    EXPECT_FALSE(bag.isItOpen);
    EXPECT_FALSE(hero.IsHeld(BagKey));
    EXPECT_EQ(hero.playerInputID, "UI") << "the map that follows takes the interface's keys over";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(InventoryWindowControllerExtrasTest, TheTutorialsBagStaysShutWhileTheControlsAreStopped) {
    hero.DisablePlayerMovement();
    bag.OpenForTutorial();
    EXPECT_FALSE(bag.isItOpen);
    EXPECT_FALSE(hero.IsHeld(BagKey));
    // Waits past the moment the time stop would come, so a refused opening that had still
    // scheduled one would be caught.
    world.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(InventoryWindowControllerExtrasTest, TheMapTutorialHoldsTheBagOpenThenHandsOverToTheMap) {
    hub.StartMapTutorial();
    world.StepSeconds(1.1f);
    ASSERT_TRUE(bag.isItOpen);
    // The player's close input must not cut the tutorial short while it shows the bag.
    input.CloseWindow();
    EXPECT_TRUE(bag.isItOpen);
    // The bag has stopped game time by then; the tutorial must not wait on it.
    world.StepSeconds(3.0f);
    EXPECT_FALSE(bag.isItOpen);
    EXPECT_TRUE(rig.map->isItOpen);
    EXPECT_FALSE(hero.IsHeld(BagKey));
    EXPECT_EQ(hero.playerInputID, "UI");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    world.StepSeconds(4.2f); // the tower's mark shown, the map the player's to close
    rig.map->CloseWindow();
    EXPECT_EQ(hero.playerInputID, "Player");
}

TEST_F(InventoryWindowControllerExtrasTest, TheQuietCloseFreesTheHeroAtOnceAndLeavesNothingOpen) {
    bag.OpenWindow();
    // This flag blocks the close input, but the quiet close goes through in spite of it.
    bag.canCloseWindow = false;
    // A value other than 0, so the check below proves that closing resets the drop places.
    bag.indexDroppedItems = 2;
    world.StepSeconds(1.2f);
    bag.CloseWindowWithoutResumePlayerActions();
    EXPECT_FALSE(bag.isItOpen);
    EXPECT_FALSE(hub.isInventoryOpened);
    // Checked with no time stepped: the ordinary close keeps this hold for a moment, the quiet one
    // drops it at once.
    EXPECT_FALSE(hero.IsHeld(BagKey));
    EXPECT_EQ(hero.playerInputID, "Player");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(bag.indexDroppedItems, 0);
    EXPECT_TRUE(rig.pause->GetObject().ActiveSelf());
    EXPECT_FALSE(hub.BackpackButon->ActiveSelf());
    // Closed for good: the map request no longer reaches it.
    hub.eventOpenMapWindow.Invoke();
    EXPECT_FALSE(rig.map->isItOpen);
}

TEST_F(InventoryWindowControllerExtrasTest, AnItemLeavingTheBagShowsItsPictureAndTheQuantityTaken) {
    engine::ui::Image& icon = world.Spawn<engine::ui::Image>();
    engine::ui::Text& text = world.Spawn<engine::ui::Text>();
    // Without its pieces the effect does nothing, and says nothing.
    bag.ActivateItemDissolve(engine::Sprite::Create("Wide", 200.0f, 100.0f), 3);
    bag.itemDissolveIcon = &icon;
    bag.itemDissolveText = &text;
    const std::shared_ptr<engine::Sprite> wide = engine::Sprite::Create("Wide", 200.0f, 100.0f);
    bag.ActivateItemDissolve(wide, 3);
    EXPECT_EQ(icon.sprite, wide);
    // The picture is stretched by its width over its height: 200 / 100 gives an x scale of 2.
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 2.0f);
    EXPECT_EQ(text.text, "-3");
    // With no picture the x scale returns to 1, so the 2 of the previous item does not linger, and
    // the quantity is still written.
    bag.ActivateItemDissolve(nullptr, 1);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(text.text, "-1");
}

TEST_F(InventoryWindowControllerExtrasTest, AFixedKeySlotOutsideTheGridFillsTheBagsPanel) {
    ViewInventory& grid = world.Spawn<ViewInventory>();
    grid.windowInventory = &bag;
    bag.inventory = &grid;
    // This slot stands on an object of its own and is given no window, yet its selection has to
    // reach the bag's panel.
    ViewInventoryItem& mirror = world.Spawn<ViewInventoryItem>();
    auto item = std::make_shared<ItemData>();
    item->id = 521;
    item->isKeyItem = true;
    // The stack is made here and never added to the bag, so the panel must take it from the slot
    // and not look it up.
    mirror.SelectItemOnTop(std::make_shared<InventoryItem>(item, 1));
    ASSERT_TRUE(bag.inventoryItem);
    EXPECT_EQ(bag.inventoryItem->Item(), item.get());
    // The hero and the panel share one stack, so a later change of quantity shows in both.
    EXPECT_EQ(hero.currentSelectedItem, bag.inventoryItem);
    EXPECT_TRUE(mirror.selected);
}

TEST_F(InventoryWindowControllerExtrasTest, TheRequestBalloonCountsWhatTheBagHoldsOfEachItemAsked) {
    engine::Object& options = world.CreateObject("QuestOptions");
    engine::Object& balloon = options.CreateChild("Balloon");
    // Balloon and options both start hidden, so their state after a request comes from the request
    // alone.
    balloon.SetActive(false);
    options.SetActive(false);
    bag.balloon = &balloon;
    bag.questOptions = &options;
    bag.templateItemInfo = "Cell";
    // Stands in for the cell's layout. The quantity text must be attached, as the texts helper
    // below reads it from each cell.
    world.runtime.RegisterTemplate("Cell", [](engine::Object& root) {
        ItemInfoUI& info = root.AddComponent<ItemInfoUI>();
        info.itemImage = &root.CreateChild("Image").AddComponent<engine::ui::Image>();
        info.quantityText = &root.CreateChild("Text").AddComponent<engine::ui::Text>();
    });
    auto stone = std::make_shared<ItemData>();
    stone->id = 128;
    auto wood = std::make_shared<ItemData>();
    wood->id = 111;
    // Gathers the shown quantities in cell order, so one comparison checks the number of cells,
    // their order and their text.
    const auto texts = [this] {
        std::vector<std::string> shown;
        for (const engine::Ref<engine::Object>& cell : bag.instantiatedItemInfo)
            shown.push_back(cell->GetComponent<ItemInfoUI>()->quantityText->text);
        return shown;
    };

    // Each item asked for gets a cell even when the bag has none of it, so two absent items read 0
    // and 0.
    bag.ShowTotalQuantityItemsBag({stone, wood});
    EXPECT_EQ(texts(), (std::vector<std::string>{"0", "0"}));
    EXPECT_FALSE(balloon.ActiveSelf()); // the bag holds none of them
    EXPECT_TRUE(options.ActiveSelf());

    ASSERT_TRUE(hero.inventory->AddItem(wood, 3, false, false));
    // Stone is asked for first, yet the cell with the 3 wood comes before the stone's 0, so the
    // cells do not keep the order of the request.
    bag.ShowTotalQuantityItemsBag({stone, wood});
    // A second request replaces the cells of the first.
    EXPECT_EQ(texts(), (std::vector<std::string>{"3", "0"}));
    EXPECT_TRUE(balloon.ActiveSelf());

    // A handle to the first cell, kept so that its destruction can be seen: once the object is
    // gone, the handle tests false.
    const engine::Ref<engine::Object> first = bag.instantiatedItemInfo.front();
    bag.HideTotalQuantityItemsBag();
    // The destroyed cells are gone only after a frame has passed.
    world.StepFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(bag.instantiatedItemInfo.empty());
    EXPECT_FALSE(balloon.ActiveSelf());
    EXPECT_FALSE(options.ActiveSelf());
}

TEST(CheckViewInventoryTest, AnObjectUnderTheGridWithoutASlotsViewRemovesItself) {
    TestWorld world;
    const bool slotViews[] = {true, false};
    for (const bool slotView : slotViews) {
        engine::Object& object = world.CreateObject("Slot");
        // Both components must be in place before activation, otherwise the check could run before
        // the slot's view is there to be found.
        object.SetActive(false);
        if (slotView) object.AddComponent<ViewInventoryItem>();
        object.AddComponent<CheckViewInventory>();
        // Tells whether the object survived: the handle stays true with a slot view and turns
        // false without one.
        const engine::Ref<engine::Object> handle(&object);
        object.SetActive(true);
        world.StepFrames(1);
        EXPECT_EQ(static_cast<bool>(handle), slotView) << (slotView ? "with" : "without") << " a slot's view";
    }
}

} // namespace

namespace {

// With a stack's options open (Drop focused), the panel shows that stack by name and picture, and
// the option menu's line of keys replaces the window's; closing the options shows the selection
// again, here none.
TEST_F(InventoryWindowControllerExtrasTest, TheStackWhoseOptionsAreOpenShowsInThePanelWithOneLineOfKeys) {
    engine::ui::Image& icon = world.CreateObject("PanelIcon").AddComponent<engine::ui::Image>();
    engine::ui::Text& name = world.CreateObject("PanelName").AddComponent<engine::ui::Text>();
    engine::Object& help = world.CreateObject("OptionKeys");
    engine::Object& keys = world.CreateObject("WindowKeys");
    bag.itemIconWindow = &icon;
    bag.txtItemNameWindow = &name;
    bag.helpText = &help;
    bag.keysHint = &keys;
    auto apple = std::make_shared<ItemData>();
    apple->name = "Apple";
    apple->sprite = std::make_shared<engine::Sprite>();
    ViewInventoryItem& slot = world.Spawn<ViewInventoryItem>();
    slot.inventoryItem = std::make_shared<InventoryItem>(apple, 3);
    // The slot with open options is a static of the grid, which is how the window finds it without
    // a grid in this test.
    ViewInventory::currentItemMenu = engine::Ref<ViewInventoryItem>(&slot);

    bag.ShowHelpText(true);
    EXPECT_EQ(name.text, "Apple");
    EXPECT_EQ(icon.sprite, apple->sprite);
    EXPECT_TRUE(help.ActiveSelf());
    EXPECT_FALSE(keys.ActiveSelf());

    // Being static, it would outlast the test if left set. Clearing it also makes the next call
    // fall back to the selection.
    ViewInventory::currentItemMenu.Reset();
    bag.ShowHelpText(false);
    EXPECT_EQ(name.text, "");
    EXPECT_FALSE(help.ActiveSelf());
    EXPECT_TRUE(keys.ActiveSelf());
}

} // namespace
