/*
 * Checks the table that remembers items left in the world, so that they can come back after a
 * scene load and expire with time. Drop creates an apple from a template and steps a frame, in
 * which it takes a slot in the table. Tests then move a hand-driven clock, destroy objects as a
 * scene change would, and call CheckTimes to have surviving records turned back into objects. The
 * last tests go through the pick-up window, whose changes to a stack must match what the table
 * later restores.
 */
#include "items/pickups/DropedItemsController.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "items/bag/DropWindowController.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Clock = DropedItemsController::Clock;
constexpr const char* AppleTemplate = "TestApple";

class DropedItemsControllerTest : public ::testing::Test {
protected:
    // The constructor body runs after the members declared further down have been initialised, so
    // apple, world, rig and table are ready here.
    DropedItemsControllerTest() {
        apple->id = 2;
        apple->leaveable = true;
        apple->instanceTemplate = AppleTemplate;
        // The lambda holds its own shared pointer to the apple, so objects built from the template
        // carry the same ItemData that the tests look up in the bag.
        world.runtime.RegisterTemplate(AppleTemplate, [item = apple](engine::Object& root) {
            root.AddComponent<ItemSource>().SetItem(item);
        });
        // The table reads this clock instead of real time. Expiry therefore depends on wallClock
        // alone, and stepping frames doesn't bring it nearer.
        table.now = [this] { return wallClock; };
        // Three slots are enough to fill the table with three drops and make a fourth compete for
        // a place.
        table.objectsInScene.resize(3);
        rig.hub->dropedItemsController = &table;
    }

    // An apple left by the hero, registered as its start does.
    ItemSource& Drop(engine::Vector3 at, int quantity = 1) {
        engine::Object* copy = world.runtime.Instantiate(AppleTemplate, at);
        ItemSource& source = *copy->GetComponent<ItemSource>();
        // The flag and the quantity must be set before the frame below, because the source
        // registers itself in the table when it starts.
        source.droppedInWorld = true;
        source.SetQuantity(quantity);
        world.StepFrames(1);
        return source;
    }
    // Switched-off sources are not counted: after a Collect the object is merely inactive, and the
    // result is expected to be 0.
    int Apples() const { return static_cast<int>(world.runtime.FindObjectsOfType<ItemSource>().size()); }

    TestWorld world;
    HubRig rig{world};
    DropedItemsController& table = world.Spawn<DropedItemsController>();
    std::shared_ptr<ItemData> apple = std::make_shared<ItemData>();
    Clock::time_point wallClock = Clock::time_point{} + std::chrono::hours(1000);
};

// The drops happen at 0, 10 and 20 seconds and the fourth at 30. The first is still within its
// minute then, so it goes for lack of a slot and not because its time ran out.
TEST_F(DropedItemsControllerTest, AFullTableEvictsTheItemExpiringSoonest) {
    ItemSource& first = Drop({1.0f, 0.0f, 0.0f});
    wallClock += std::chrono::seconds(10);
    ItemSource& second = Drop({2.0f, 0.0f, 0.0f});
    wallClock += std::chrono::seconds(10);
    Drop({3.0f, 0.0f, 0.0f});
    ASSERT_EQ(table.TakenSlots(), 3);
    // The Ref turns false once the object is destroyed, and the slot number is copied now because
    // first can't be read after the eviction.
    engine::Ref<engine::Object> oldest(&first.GetObject());
    const int oldestSlot = first.indexInListOfDrop;
    wallClock += std::chrono::seconds(10);
    ItemSource& fourth = Drop({4.0f, 0.0f, 0.0f});
    world.StepFrames(1);
    EXPECT_FALSE(oldest) << "the soonest to expire goes at once";
    EXPECT_EQ(fourth.indexInListOfDrop, oldestSlot);
    EXPECT_TRUE(second.GetObject().ActiveSelf());
    EXPECT_EQ(table.TakenSlots(), 3);
}

TEST_F(DropedItemsControllerTest, ASceneLoadBringsBackWhatIsStillInTimeAndForgetsTheRest) {
    struct Case {
        const char* name;
        std::chrono::seconds away;
        int apples;
    };
    const Case cases[] = {
        {"back within the minute", std::chrono::seconds(30), 1},
        {"back after the minute", std::chrono::seconds(61), 0},
    };
    for (const Case& c : cases) {
        ItemSource& dropped = Drop({1.5f, -2.0f, 0.0f}, 5);
        // The record has to give back 3, not the 5 it was registered with, so a later change of
        // the stack must reach the table.
        dropped.SetQuantity(3); // two were taken with the picker: the table shares the stack
        // The hero leaves: the scene's objects go, the record stays.
        engine::Destroy(dropped.GetObject());
        world.StepFrames(1);
        wallClock += c.away;
        // Plays the part of the scene load. At 30 seconds the record yields a new apple at its old
        // position; at 61 it is dropped and its slot becomes free.
        table.CheckTimes();
        world.StepFrames(1);
        ASSERT_EQ(Apples(), c.apples) << c.name;
        if (c.apples == 0) {
            EXPECT_EQ(table.TakenSlots(), 0) << c.name;
            continue;
        }
        ItemSource* back = world.runtime.FindObjectsOfType<ItemSource>().front();
        EXPECT_EQ(back->Quantity(), 3) << c.name;
        EXPECT_FLOAT_EQ(back->GetTransform().Position().x, 1.5f) << c.name;
        EXPECT_EQ(table.TakenSlots(), 1) << c.name << ": one copy, registered again";
        engine::Destroy(back->GetObject());
        // Destroying the object leaves its record behind, as the start of this loop relies on, so
        // the slot is freed by hand. Otherwise this apple would still be in the table when the
        // next case drops its own. The index is read before the frame step that follows the
        // Destroy call.
        table.RemoveAnObjectToTheList(back->indexInListOfDrop);
        world.StepFrames(1);
    }
}

TEST_F(DropedItemsControllerTest, APickupPlacedByItsSceneIsNotCreatedASecondTime) {
    ItemSource& placed = Drop({0.0f, 0.0f, 0.0f});
    // Makes the registered drop look like an item that belongs to its scene, in both the source
    // and its record. CheckTimes must then release the slot without making a copy, since the scene
    // brings its own.
    placed.droppedInWorld = false;
    table.objectsInScene[static_cast<std::size_t>(placed.indexInListOfDrop)].dropped = false;
    engine::Destroy(placed.GetObject());
    world.StepFrames(1);
    table.CheckTimes();
    world.StepFrames(1);
    EXPECT_EQ(Apples(), 0);
    EXPECT_EQ(table.TakenSlots(), 0);
}

TEST_F(DropedItemsControllerTest, ACollectedDropFreesItsSlotAndNeverComesBack) {
    ItemSource& dropped = Drop({0.0f, 0.0f, 0.0f}, 2);
    dropped.Collect(*rig.hero);
    EXPECT_EQ(rig.hero->inventory->GetItemByItemData(apple.get())->Quantity(), 2);
    EXPECT_EQ(table.TakenSlots(), 0);
    table.CheckTimes();
    world.StepFrames(1);
    EXPECT_EQ(Apples(), 0) << "the collected one is switched off and no copy comes";
}

TEST_F(DropedItemsControllerTest, TakingPartOfADroppedStackLeavesTheRestToComeBack) {
    DropWindowController& picker = world.Spawn<DropWindowController>();
    ItemSource& dropped = Drop({1.0f, 1.0f, 0.0f}, 5);
    picker.SetUpWindow(dropped.item, false, &dropped);
    EXPECT_EQ(picker.quantity, 5);
    // The window opens on the whole stack of 5, and three presses bring it to 2. Confirming moves
    // those 2 into the bag and leaves 3 on the ground, which is also the amount the restored copy
    // must have.
    for (int press = 0; press < 3; ++press)
        picker.DecreaseQuantity();
    picker.ConfirmDropOrPickUp();
    EXPECT_FALSE(picker.isItOpen);
    EXPECT_EQ(rig.hero->inventory->GetItemByItemData(apple.get())->Quantity(), 2);
    EXPECT_EQ(dropped.Quantity(), 3);
    engine::Destroy(dropped.GetObject());
    world.StepFrames(1);
    table.CheckTimes();
    world.StepFrames(1);
    ASSERT_EQ(Apples(), 1);
    EXPECT_EQ(world.runtime.FindObjectsOfType<ItemSource>().front()->Quantity(), 3);
}

TEST_F(DropedItemsControllerTest, ConfirmingNothingTakesNothingAndThePickerStaysOpen) {
    DropWindowController& picker = world.Spawn<DropWindowController>();
    ItemSource& dropped = Drop({1.0f, 1.0f, 0.0f}, 2);
    picker.SetUpWindow(dropped.item, false, &dropped);
    // One press more than the stack holds: 2, 1, 0 and still 0. The quantity stops at zero instead
    // of going negative.
    for (int press = 0; press < 3; ++press)
        picker.DecreaseQuantity();
    EXPECT_EQ(picker.quantity, 0);
    picker.ConfirmDropOrPickUp();
    EXPECT_TRUE(picker.isItOpen);
    EXPECT_EQ(dropped.Quantity(), 2);
    EXPECT_FALSE(rig.hero->inventory->ContainsItemData(apple.get()));
}

TEST_F(DropedItemsControllerTest, APickUpThatDoesNotFitChangesNothingAndThePickerStaysOpen) {
    DropWindowController& picker = world.Spawn<DropWindowController>();
    auto stone = std::make_shared<ItemData>();
    stone->id = 128;
    ItemSource& dropped = Drop({1.0f, 1.0f, 0.0f}, 2);
    // The limit is set after Drop has stepped a frame, because the hero sets his own as he starts.
    // The stone then fills the single entry, and the apple, being a new kind, would need another.
    rig.hero->inventory->inventorySize = 1;
    rig.hero->inventory->AddItem(stone, 1, false, false);
    picker.SetUpWindow(dropped.item, false, &dropped);
    picker.ConfirmDropOrPickUp();
    EXPECT_TRUE(picker.isItOpen);
    EXPECT_EQ(dropped.Quantity(), 2);
    EXPECT_FALSE(rig.hero->inventory->ContainsItemData(apple.get()));
}

} // namespace
