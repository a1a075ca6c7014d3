/*
 * Checks what happens when the hero asks to use the selected item. The request goes from the
 * hero's event to the bag window, which either refuses it or reports a use through the hub, and
 * for the axe also asks the chopping skill for work. The fixture counts the hub's reports and
 * collects the skill's requests, so a refusal shows as no change in either.
 */
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "player/tools/CutingTreesSkill.h"
#include "tests/support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class InventoryWindowControllerUseItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(std::make_shared<SaveData>());
        hero.inventory = bag;
        hero.cutingTreesSkill = engine::Ref<CutingTreesSkill>(&axe);
        // The skill passes a string view, so its text is copied into a string that stays valid
        // after the call.
        work = axe.WorkRequested.Subscribe([this](std::string_view entry) { requests.emplace_back(entry); });
        used = hub.eventOnUseItem.Subscribe([this] { ++uses; });
        axeItem->id = 110;
        axeItem->tool.isItTool = true;
        axeItem->tool.toolType = Enums::TypeOfTool::Axe;
        mirror->id = ItemsInventory::mirrorId;
        berries->id = 40;
    }

    // The hero picks the bag entry of `item` (the key items are shown by a slot of their own).
    void Select(const std::shared_ptr<ItemData>& item) {
        bag->AddItem(item, 1, false, false);
        hero.currentSelectedItem = bag->GetItemByItemData(item.get());
        // An item that takes no slot is not found in the bag, so the hero gets a separate stack of
        // one.
        if (!hero.currentSelectedItem) hero.currentSelectedItem = std::make_shared<InventoryItem>(item, 1);
    }
    void PressUseItem() { hero.OnUseItemRequested.Invoke(); }

    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    PlayerController& hero = world.Spawn<PlayerController>();
    CutingTreesSkill& axe = hero.GetObject().AddComponent<CutingTreesSkill>();
    InventoryWindowController& bagWindow = world.Spawn<InventoryWindowController>();
    std::shared_ptr<ItemsInventory> bag = std::make_shared<ItemsInventory>();
    std::shared_ptr<ItemData> axeItem = std::make_shared<ItemData>();
    std::shared_ptr<ItemData> mirror = std::make_shared<ItemData>();
    std::shared_ptr<ItemData> berries = std::make_shared<ItemData>();
    std::vector<std::string> requests;
    int uses = 0;
    // Both subscriptions are declared last and so destroyed first, before the counters their
    // handlers write to and before the hub and the world.
    engine::Subscription work;
    engine::Subscription used;
};

TEST_F(InventoryWindowControllerUseItemTest, TheHerosRequestUsesTheSelectedTool) {
    Select(axeItem);
    PressUseItem();
    // The axe's tool type decides the entry asked of the skill, and one press must give exactly
    // one request and one use.
    EXPECT_EQ(requests, std::vector<std::string>{"StartChopping"});
    EXPECT_EQ(uses, 1);
}

TEST_F(InventoryWindowControllerUseItemTest, AnOrdinaryItemIsUsedWithoutATool) {
    Select(berries);
    PressUseItem();
    EXPECT_EQ(uses, 1);
    EXPECT_TRUE(requests.empty());
}

TEST_F(InventoryWindowControllerUseItemTest, RefusedWhileHeldPresentingOrWithNothingUsable) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // Each case spoils one condition of an otherwise valid use. The last one consumes the whole
    // stack while the hero still has it selected, so having a selection is not enough: its
    // quantity counts too.
    const Case cases[] = {
        {"controls stopped", [this] { hero.controlsStopped = true; }},
        {"new item shown", [this] { hub.showingItem = true; }},
        {"nothing selected", [this] { hero.currentSelectedItem.reset(); }},
        {"used up", [this] { bag->ConsumeItem(axeItem, hero.currentSelectedItem->quantity, false); }},
    };
    for (const Case& c : cases) {
        Select(axeItem);
        // Undoes what an earlier case set, so each refusal has a single cause.
        hero.controlsStopped = false;
        hub.showingItem = false;
        c.arrange();
        PressUseItem();
        EXPECT_EQ(uses, 0) << c.name;
        EXPECT_TRUE(requests.empty()) << c.name;
    }
}

TEST_F(InventoryWindowControllerUseItemTest, SpecialObjectsAreRefusedWhileTheMenuIsStopped) {
    hero.CanOpenSpecialObjects = false;
    // A tool and the mirror both count as special here, so neither press may reach the hub or the
    // skill.
    for (const std::shared_ptr<ItemData>& item : {axeItem, mirror}) {
        Select(item);
        PressUseItem();
    }
    EXPECT_EQ(uses, 0);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(hero.alreadyShowing); // the "cannot" bubble
    Select(berries);                  // not special: passes
    PressUseItem();
    EXPECT_EQ(uses, 1);

    hero.CanOpenSpecialObjects = true;
    Select(mirror); // a key item is used although it takes no slot
    PressUseItem();
    // The second use comes from the mirror, which was refused above; only the flag has changed.
    EXPECT_EQ(uses, 2);
}

TEST_F(InventoryWindowControllerUseItemTest, AHiddenBagStillAnswersAndADestroyedOneNoLonger) {
    Select(axeItem);
    // Hiding the object must not end its subscription to the hero's request, so the press still
    // counts.
    bagWindow.GetObject().SetActive(false); // the hub hides the bag button and window
    PressUseItem();
    EXPECT_EQ(uses, 1);
    engine::Destroy(bagWindow.GetObject());
    // The frame lets the destruction take effect. After it the same press finds no listener and
    // the count stays at 1.
    world.StepFrames(1);
    PressUseItem();
    EXPECT_EQ(uses, 1);
}

} // namespace
