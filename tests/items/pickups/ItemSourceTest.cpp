/*
 * Checks what happens when the hero collects an item lying in the world, and how the number over a
 * stack is shown. Collect sends coins to the purse and other items to the bag, then switches the
 * source off; a refused item stays active and can be tried again. The tests cover the reasons for
 * refusal, such as a full bag or an unripe plant, and the one-time pickups remembered in the save.
 * Several of them change the bag's entry limit, which must happen after the first frame because
 * the hero sets it at his start.
 */
#include "items/pickups/ItemSource.h"
#include "activities/garden/FlowerController.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemCollectedOnSceneSave.h"
#include "items/pickups/QuantityItemVisualizer.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class ItemSourceTest : public ::testing::Test {
protected:
    ItemSourceTest() {
        // Gives the test a new current save once the rig is built, so coins and picked items from
        // another test don't reach it.
        SaveData::current(std::make_shared<SaveData>());
        coins->id = ItemSource::CoinsId;
        stone->id = 128;
    }

    TestWorld world;
    HubRig rig{world};
    std::shared_ptr<ItemData> coins = std::make_shared<ItemData>();
    std::shared_ptr<ItemData> stone = std::make_shared<ItemData>();
};

TEST_F(ItemSourceTest, CoinsGoToThePurseUpToItsCapAndTakeNoSlotEvenWithAFullBag) {
    world.StepFrames(1); // the hero sets the entry limit as he starts
    rig.hero->inventory->inventorySize = 1;
    rig.hero->inventory->AddItem(stone, 1, false, false); // every entry taken
    ASSERT_TRUE(rig.hero->inventory->isFullBackpack());
    // 980 plus 50 would be 1030, so the purse stops at 999 and the source is switched off although
    // 31 coins didn't fit. The 980 is written to the save alone, yet the hero's own count must
    // agree with the save after the Collect.
    SaveData::current().PlayerCoins = 980;
    ItemSource& purse = world.Spawn<ItemSource>();
    purse.SetItem(coins, 50);
    purse.Collect(*rig.hero);
    EXPECT_EQ(SaveData::current().PlayerCoins, 999);
    EXPECT_EQ(rig.hero->coins(), 999);
    EXPECT_EQ(rig.hero->inventory->Items().size(), 1u);
    EXPECT_FALSE(purse.GetObject().ActiveSelf());
}

TEST_F(ItemSourceTest, AOneTimePickupStaysGoneOnceTakenAndANewKeyIsRecorded) {
    // Status 1 marks a key as already taken, so the object with that key is switched off in the
    // first frame. "Fresh" has no record; its start appends one with status 0 at index 1, and
    // PickItem later sets that same record to 1.
    SaveData::current().ItemsPicked.push_back({"Taken", 1});
    engine::Object& taken = world.CreateObject("Taken");
    taken.AddComponent<ItemCollectedOnSceneSave>().itemID = "Taken";
    engine::Object& fresh = world.CreateObject("Fresh");
    ItemCollectedOnSceneSave& once = fresh.AddComponent<ItemCollectedOnSceneSave>();
    once.itemID = "Fresh";
    world.StepFrames(1);
    EXPECT_FALSE(taken.ActiveSelf());
    EXPECT_TRUE(fresh.ActiveSelf());
    ASSERT_EQ(SaveData::current().ItemsPicked.size(), 2u);
    EXPECT_EQ(SaveData::current().ItemsPicked[1].itemPickedStatus, 0);
    once.PickItem();
    EXPECT_EQ(SaveData::current().ItemsPicked[1].itemPickedStatus, 1);
}

TEST_F(ItemSourceTest, AGrownPlantIsCollectedOnlyOnItsLastPhase) {
    engine::Object& plot = world.CreateObject("Plant");
    FlowerController& plant = plot.AddComponent<FlowerController>();
    // Phases count from 0, so with three of them the last is 2. At 1 the Collect does nothing at
    // all, and the same source works once the level reaches 2.
    plant.phaseCount = 3;
    plant.levelOfGrow = 1; // one phase short
    ItemSource& source = plot.AddComponent<ItemSource>();
    source.IsItFarmingObject = true;
    source.SetItem(stone);
    world.StepFrames(1);
    source.Collect(*rig.hero);
    EXPECT_FALSE(rig.hero->inventory->ContainsItemData(stone.get()));
    EXPECT_TRUE(plot.ActiveSelf());
    plant.levelOfGrow = 2;
    source.Collect(*rig.hero);
    EXPECT_TRUE(rig.hero->inventory->ContainsItemData(stone.get()));
    EXPECT_FALSE(plot.ActiveSelf());
}

TEST_F(ItemSourceTest, AFullBagTakesAKindItCarriesOntoItsStackButNoNewKind) {
    auto apple = std::make_shared<ItemData>();
    apple->id = 2;
    world.StepFrames(1);
    // The apples occupy the single entry. One more apple raises that stack from 3 to 4, but a
    // stone would need an entry of its own and is refused.
    rig.hero->inventory->inventorySize = 1;
    rig.hero->inventory->AddItem(apple, 3, false, false);
    ItemSource& more = world.Spawn<ItemSource>();
    more.SetItem(apple);
    ItemSource& other = world.Spawn<ItemSource>();
    other.SetItem(stone);
    more.Collect(*rig.hero);
    other.Collect(*rig.hero);
    EXPECT_EQ(rig.hero->inventory->GetItemByItemData(apple.get())->Quantity(), 4);
    EXPECT_FALSE(more.GetObject().ActiveSelf());
    EXPECT_FALSE(rig.hero->inventory->ContainsItemData(stone.get()));
    EXPECT_TRUE(other.GetObject().ActiveSelf()) << "what does not fit stays in the world";
}

// A reward lying in the open, alone or under its room's group, and a puzzle reward with its
// celebration: pressed twice in a frame and again later, each is taken once and says so once.
TEST_F(ItemSourceTest, AnOpenRewardIsTakenAndAnnouncedOncePerPickup) {
    world.StepFrames(1);
    struct Case {
        const char* name;
        bool underGroup;
        bool puzzle;
    };
    for (const Case c : {Case{"Alone", false, false}, Case{"UnderGroup", true, false},
                         Case{"Puzzle", false, true}, Case{"PuzzleUnderGroup", true, true}}) {
        engine::Object& group = world.CreateObject(std::string(c.name) + "Room");
        engine::Object& reward =
            c.underGroup ? group.CreateChild(std::string(c.name) + "Reward") : world.CreateObject(c.name);
        ItemSource& source = reward.AddComponent<ItemSource>();
        auto crown = std::make_shared<ItemData>();
        crown->id = 300;
        source.SetItem(crown);
        source.isItPuzzleItem = c.puzzle;
        int announced = 0;
        source.ItemCollected.AddListener([&announced] { ++announced; });
        world.StepFrames(1);
        // Two calls with no frame between them: the second has to be turned away by something the
        // first did at once, since nothing that waits for a later frame or for the celebration has
        // run yet.
        source.Collect(*rig.hero);
        source.Collect(*rig.hero);
        world.StepSeconds(ItemSource::CelebrationSeconds + 0.5f);
        // Once the celebration time has passed, a reward that is still visible is tried a third
        // time. The check asks for the hierarchy, so it also reads false when the reward was
        // hidden through its group and not by itself.
        if (reward.ActiveInHierarchy()) source.Collect(*rig.hero);
        world.StepSeconds(ItemSource::CelebrationSeconds + 0.5f);
        EXPECT_EQ(announced, 1) << c.name;
        // The bag isn't emptied between cases. Each one looks up its own crown object, so the
        // expected amount is 1 and not a running total.
        EXPECT_EQ(rig.hero->inventory->GetItemByItemData(crown.get())->Quantity(), 1) << c.name;
        EXPECT_FALSE(reward.ActiveInHierarchy()) << c.name;
    }
}

} // namespace

namespace {

TEST(QuantityItemVisualizerTest, TheNumberOverAStackShowsOnlyForMoreThanOneAndFollowsWhatIsTaken) {
    TestWorld world;
    auto stone = std::make_shared<ItemData>();
    stone->id = 128;
    engine::Object& pile = world.CreateObject("Pile");
    // The pile stays inactive while its source, text and visualizer are connected, so they are
    // activated only when the links between them exist.
    pile.SetActive(false);
    ItemSource& source = pile.AddComponent<ItemSource>();
    source.isItQuestItem = true; // stays put: no dropped-items table here
    engine::Object& number = pile.CreateChild("Number");
    QuantityItemVisualizer& shown = number.AddComponent<QuantityItemVisualizer>();
    shown.qntText = &number.AddComponent<engine::ui::Text>();
    source.qntTextController = &shown;
    struct Case {
        int quantity;
        bool visible;
    };
    for (const Case c : {Case{1, false}, Case{4, true}}) {
        source.SetItem(stone, c.quantity);
        // Switching the pile off and on makes the number update for the new quantity. The text is
        // written for a single item too, but its object is hidden then.
        pile.SetActive(false);
        pile.SetActive(true);
        EXPECT_EQ(number.ActiveSelf(), c.visible) << c.quantity;
        EXPECT_EQ(shown.qntText->text, std::to_string(c.quantity));
    }
    // 4 minus 3 leaves 1, so the text changes and the number disappears, this time without the
    // pile being switched off and on.
    source.TakeFromStack(3);
    EXPECT_EQ(shown.qntText->text, "1");
    EXPECT_FALSE(number.ActiveSelf());
}

} // namespace
