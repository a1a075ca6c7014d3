/*
 * Checks how the inventory view clears its slots, how selecting a slot reaches the hero, and how
 * far a large piece is shifted for its width.
 */
#include "items/bag/ViewInventory.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ViewInventoryItem.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

class ViewInventoryTest : public ::testing::Test {
protected:
    // The current save is static, so it is dropped here to keep one test's save out of the next.
    void TearDown() override { SaveData::current(nullptr); }

    TestWorld world;
    PlayerController& hero = world.Spawn<PlayerController>();
    ViewInventory& view = world.Spawn<ViewInventory>();
};

TEST_F(ViewInventoryTest, ErasingDestroysTheEntryObjectsAndForgetsThem) {
    engine::Object& slot = world.CreateObject("Slot");
    ViewInventoryItem& entry = slot.AddComponent<ViewInventoryItem>();
    // The list also holds an empty reference, which erasing has to step over.
    view.uiSlots = {&slot, engine::Ref<engine::Object>()};
    view.slots = {&entry};
    // This handle does not keep the object alive: it reads as empty once the object is gone, after
    // the frame stepped below.
    engine::Ref<engine::Object> handle(&slot);
    view.erraseUIObjects();
    world.StepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(view.uiSlots.empty());
    EXPECT_TRUE(view.slots.empty());
}

TEST_F(ViewInventoryTest, SelectingASlotMakesItsEntryTheHerosSelection) {
    ViewInventoryItem& slot = world.Spawn<ViewInventoryItem>();
    // The entry has no item definition, so selecting must work from the entry alone.
    slot.inventoryItem = std::make_shared<InventoryItem>(nullptr, 4);
    int changes = 0;
    engine::Subscription changed = hero.ChangedItemSelected.Subscribe([&] { ++changes; });
    slot.SelectItem();
    EXPECT_EQ(hero.currentSelectedItem, slot.inventoryItem);
    EXPECT_EQ(changes, 1);
}

TEST(ViewInventoryItemTest, AnExtraLargePieceSitsBesideItsCellByItsWidth) {
    // No single formula in the width gives these offsets: five cells give 3.0 but six only 2.0, so
    // each width is checked separately.
    const std::pair<int, float> widths[] = {{1, 1.0f}, {2, 0.5f}, {3, 1.0f}, {4, 1.5f}, {5, 3.0f}, {6, 2.0f}};
    for (const auto& [colQnt, offset] : widths)
        EXPECT_FLOAT_EQ(ViewInventoryItem::XLOffset(colQnt), offset) << colQnt << " cells";
}

} // namespace
