/*
 * Checks how a crafter turns the materials in the hero's bag into one crafted item on contact. The
 * fixture builds a hero with a bag and a crafter asking for 2 wood and 1 stone. The tests fill the
 * bag, pass a collider to OnContact and compare the stacks and the QuestCompleted count
 * afterwards. They treat a craft as all or nothing: either the materials go, the stool arrives and
 * the quest completes once, or nothing changes.
 */
#include "items/crafting/ItemCrafter.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/util/CollisionListener.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "quests/oldest/QuestData.h"
#include "quests/oldest/RequestData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestItems.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using testitems::Item;

class ItemCrafterTest : public ::testing::Test {
protected:
    TestWorld world;
    HubRig rig{world};
    ItemsInventory& bag = *rig.hero->inventory;
    engine::BoxCollider2D& heroFeet = rig.hero->GetObject().AddComponent<engine::BoxCollider2D>();
    std::shared_ptr<ItemData> wood = Item(1, "Wood");
    std::shared_ptr<ItemData> stone = Item(3, "Stone");
    std::shared_ptr<ItemData> stool = Item(8, "Stool");
    // Members initialise in declaration order, and MakeCrafter reads world, bag, wood, stone and
    // stool, so this line has to stay below them. The subscription further down needs the crafter
    // in turn.
    ItemCrafter& crafter = MakeCrafter();
    int completions = 0;
    engine::Subscription counted =
        crafter.requiredItems->QuestCompleted.Subscribe([this](QuestData&) { ++completions; });

    ItemCrafter& MakeCrafter() {
        engine::Object& object = world.CreateObject("Crafter");
        object.AddComponent<engine::BoxCollider2D>();
        CollisionListener& listener = object.AddComponent<CollisionListener>();
        ItemCrafter& made = object.AddComponent<ItemCrafter>();
        made.collisionListener = engine::Ref<CollisionListener>(&listener);
        made.craftedItem = stool;
        made.requiredItems = std::make_shared<QuestData>();
        for (auto [item, quantity] : {std::pair{wood, 2}, std::pair{stone, 1}}) {
            auto request = std::make_shared<RequestData>();
            request->requestedItem = item;
            request->requestedQuantity = quantity;
            made.requiredItems->requests.push_back(request);
        }
        bag.inventorySize = 15;
        bag.MaxQntPerObject = 10;
        // The frame comes after the crafter's fields are filled, so it starts with its listener,
        // item and request in place. Its start is also what turns the collider into a trigger.
        world.StepFrames(1);
        return made;
    }

    // A kind with no stack in the bag counts as 0, so a test can compare amounts without asking
    // first whether the stack exists.
    int Held(const std::shared_ptr<ItemData>& item) const {
        const ItemsInventory::Entry stack = bag.GetItemByItemData(item.get());
        return stack ? stack->quantity : 0;
    }
};

TEST_F(ItemCrafterTest, ItsColliderBecomesATriggerWhenItStarts) {
    EXPECT_TRUE(crafter.GetObject().GetComponent<engine::BoxCollider2D>()->isTrigger);
}

TEST_F(ItemCrafterTest, TheHeroCarryingTheRequestGetsOneCraftedItemForIt) {
    bag.AddItem(wood, 3, false, false);
    bag.AddItem(stone, 1, false, false);
    crafter.OnContact(heroFeet);
    EXPECT_EQ(Held(wood), 1);
    EXPECT_EQ(Held(stone), 0);
    EXPECT_EQ(Held(stool), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ItemCrafterTest, NothingHappensWithoutACollectorOrWithAShortRequest) {
    engine::Object& rock = world.CreateObject("Rock");
    engine::BoxCollider2D& rockBody = rock.AddComponent<engine::BoxCollider2D>();
    bag.AddItem(wood, 2, false, false);
    bag.AddItem(stone, 1, false, false);
    crafter.OnContact(rockBody);
    EXPECT_EQ(Held(stool), 0);
    EXPECT_EQ(Held(wood), 2);

    // Leaves 1 wood of the 2 asked while the stone is still enough. Both stacks must stay as they
    // are, so one satisfied request may not be consumed when another falls short.
    bag.ConsumeItem(wood, 1, false);
    crafter.OnContact(heroFeet);
    EXPECT_EQ(Held(stool), 0);
    EXPECT_EQ(Held(wood), 1);
    EXPECT_EQ(Held(stone), 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(ItemCrafterTest, ABagThatCannotTakeTheCraftedItemKeepsItsMaterials) {
    struct Case {
        const char* what;
        int entries;    // the bag's entry limit
        int wood;       // wood held (2 asked)
        int stoolsHeld; // 0: no stack of the crafted item
        bool crafts;
    };
    // With 3 entries, wood, stone and rose fill the bag. Holding 3 wood leaves 1 after the craft,
    // so no entry opens for the stool; holding 2 uses the stack up and frees one. A stool stack at
    // 10 has reached MaxQntPerObject and blocks the craft even with 15 entries, while one at 9
    // grows to 10 without needing an entry.
    const Case cases[] = {
        {"full, no material used up", 3, 3, 0, false},
        {"full, but the wood is used up", 3, 2, 0, true},
        {"a stack of the item at its limit", 15, 3, 10, false},
        {"a stack of the item below its limit in a full bag", 3, 3, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bag.ClearIventory();
        completions = 0;
        // The limit is raised while the bag is filled, so the tight limit of a case doesn't refuse
        // the setup items. It drops to the case's value just before the contact.
        bag.inventorySize = 15;
        bag.AddItem(wood, c.wood, false, false);
        bag.AddItem(stone, 2, false, false);
        if (c.stoolsHeld > 0)
            bag.AddItem(stool, c.stoolsHeld, false, false);
        else
            bag.AddItem(Item(4, "Rose"), 1, false, false);
        bag.inventorySize = c.entries;
        crafter.OnContact(heroFeet);
        EXPECT_EQ(Held(wood), c.crafts ? c.wood - 2 : c.wood);
        EXPECT_EQ(Held(stone), c.crafts ? 1 : 2);
        EXPECT_EQ(Held(stool), c.stoolsHeld + (c.crafts ? 1 : 0));
        EXPECT_EQ(completions, c.crafts ? 1 : 0);
        EXPECT_FALSE(world.log.Contains("Backpack is full"));
    }
}

} // namespace
