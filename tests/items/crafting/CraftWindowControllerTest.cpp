/*
 * Runs the crafting window against a real bag, purse and save, and checks what a craft takes, what
 * it gives and what it records. SetUpWindow opens the window for a bench and the villager who runs
 * it, CreateObject crafts the selected recipe or changes nothing, and CloseWindow lets the hero go
 * after a delay. The money spent at a bench adds up in the save and raises the villager's hearts,
 * and the third heart can bring a selfie when the window closes. World time is stepped by hand
 * wherever an effect comes later than the call that causes it.
 */
#include "items/crafting/CraftWindowController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/crafting/CraftableData.h"
#include "npc/villagers/NPCMainController.h"
#include "player/PlayerController.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "screens/journal/SelfiesController.h"
#include "screens/journal/SelfiesData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestItems.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using testitems::Item;

class CraftWindowControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    CraftWindowController* craft = nullptr;
    NPCMainController* bear = nullptr;
    // The lambda fills craft and bear while rig is being built, so both pointers must be declared
    // above it; their nullptr initialisers would otherwise run afterwards and clear them.
    HubRig rig{world, {}, [this](HubRig& r) {
                   craft = &r.CreateObject("Craft").AddComponent<CraftWindowController>();
                   bear = &r.CreateObject("Bear").AddComponent<NPCMainController>();
                   bear->idName = "NPC_BEAR_01";
                   r.hub->craftSpace = engine::Ref<CraftWindowController>(craft);
               }};
    PlayerController& hero = *rig.hero;
    ItemsInventory& bag = *hero.inventory;
    // The order of these four matters: Recipe copies wood and stone into the kit's materials, and
    // MakeBench puts the kit on the bench. A material declared after the kit would not exist yet
    // when the recipe is made.
    std::shared_ptr<ItemData> wood = Item(111, "Wood");
    std::shared_ptr<ItemData> stone = Item(128, "Stone");
    std::shared_ptr<ItemData> kit = Recipe(9, "Bench Kit", 10);
    std::shared_ptr<CraftableData> bench = MakeBench();

    std::shared_ptr<ItemData> Recipe(int id, const std::string& name, int price) {
        std::shared_ptr<ItemData> item = Item(id, name);
        item->craftOptions.materials = {{wood, 2}, {stone, 1}};
        item->craftOptions.price = price;
        return item;
    }

    // The three amounts are compared with the total spent at this bench, not with the price of one
    // craft. With 60 already recorded, a craft for 30 reaches 90 and so the third heart, which
    // means that meeting an amount exactly is enough.
    std::shared_ptr<CraftableData> MakeBench() {
        auto data = std::make_shared<CraftableData>();
        data->CraftSpaceIndex = 1;
        data->ObjectsToCraft = {kit};
        data->moneyToGetHeart1 = 20;
        data->moneyToGetHeart2 = 50;
        data->moneyToGetHeart3 = 90;
        return data;
    }

    // The hero and the save hold the coins separately, so both are set to start in agreement; a
    // craft is expected to lower both.
    void GiveCoins(int coins) {
        hero.coins(coins);
        SaveData::current().SetCoins(coins);
    }

    // The fillers get ids from 200 upwards, clear of the wood, stone and recipe ids, so none of
    // them stacks with another item and each takes a slot of its own.
    void FillBag(int kinds) {
        for (int i = 0; i < kinds; ++i)
            bag.AddItem(Item(200 + i, "Filler" + std::to_string(i)), 1, false, false);
    }

    int Held(const std::shared_ptr<ItemData>& item) {
        const ItemsInventory::Entry stack = bag.GetItemByItemData(item.get());
        return stack ? stack->quantity : 0;
    }

    // Returns -1 when the villager has no record, which tells a villager never written to the save
    // from one saved at level 0.
    int BearHearts() {
        for (const FriendshipLevel& record : SaveData::current().FriendshipLevels)
            if (record.NPCName == "NPC_BEAR_01") return record.level;
        return -1;
    }

    // Returns -1 when the bench has no record yet, so a 0 proves that opening the window made one.
    int MoneySpent() {
        for (const CraftDataSave& record : SaveData::current().Crafts)
            if (record.CraftIndex == bench->CraftSpaceIndex) return record.moneySpendInCraftShop;
        return -1;
    }
};

// The recipe needs two wood and one stone, so one of three wood stays and the stone runs out; 40
// coins less the fee of 25 leave 15. Those 25 pass the first amount of 20, so the villager's level
// is saved at once, while HeartsCollected is still unchanged after 0.5 seconds and has grown by
// one after 1.1.
TEST_F(CraftWindowControllerTest, CraftingTakesMaterialsAndFeeAndTheFirstHeartComesASecondLater) {
    kit->craftOptions.price = 25;
    bag.AddItem(wood, 3, false, false);
    bag.AddItem(stone, 1, false, false);
    GiveCoins(40);
    craft->SetUpWindow(bench, bear);
    ASSERT_TRUE(craft->isItOpen);
    EXPECT_TRUE(hero.IsHeld(CraftWindowController::HeroKey));
    EXPECT_EQ(MoneySpent(), 0); // the record is made when the window first opens

    craft->CreateObject();
    EXPECT_EQ(Held(wood), 1);
    EXPECT_EQ(Held(stone), 0);
    EXPECT_EQ(Held(kit), 1);
    EXPECT_EQ(hero.coins(), 15);
    EXPECT_EQ(SaveData::current().PlayerCoins, 15);
    EXPECT_EQ(MoneySpent(), 25);
    EXPECT_EQ(BearHearts(), 1);
    const int heartsBefore = SaveData::current().HeartsCollected;
    world.StepSeconds(0.5f);
    EXPECT_EQ(SaveData::current().HeartsCollected, heartsBefore);
    world.StepSeconds(0.6f);
    EXPECT_EQ(SaveData::current().HeartsCollected, heartsBefore + 1);
}

TEST_F(CraftWindowControllerTest, ACraftThatCannotGoThroughTakesNothing) {
    struct Case {
        const char* name;
        int fillerKinds; // other kinds in the bag
        int woodHeld;
        int stoneHeld;
        int kitsHeld; // already in the bag
        int coins;
    };
    // The recipe takes two wood, one stone and 10 coins. In the cases with a full bag, 3 - 2 wood
    // and 2 - 1 stone leave one of each, so neither slot frees. A kit stack of 10 would become 11,
    // above the limit of 10. The last three cases each fall short by one: no stone, one wood, 9
    // coins.
    const Case cases[] = {
        // Wood and stone both stay in the bag, so no slot frees and the fifteen are full.
        {"a new kind in a full bag", 13, 3, 2, 0, 50},
        // The bag has a free slot, but the kit's own stack would pass the limit.
        {"the kit's stack at its limit", 0, 2, 1, 10, 50},
        {"a full bag with the kit's stack at its limit", 12, 3, 2, 10, 50},
        {"a material missing", 0, 2, 0, 0, 50},
        {"too few of a material", 0, 1, 1, 0, 50},
        {"too few coins", 0, 2, 1, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bag and the two save lists are emptied for each case, because the checks below
        // expect a fresh bench record of 0 and no friendship record.
        bag.ClearIventory();
        SaveData::current().Crafts.clear();
        SaveData::current().FriendshipLevels.clear();
        bag.MaxQntPerObject = 10;
        FillBag(c.fillerKinds);
        if (c.woodHeld > 0) bag.AddItem(wood, c.woodHeld, false, false);
        if (c.stoneHeld > 0) bag.AddItem(stone, c.stoneHeld, false, false);
        if (c.kitsHeld > 0) bag.AddItem(kit, c.kitsHeld, false, false);
        GiveCoins(c.coins);
        craft->SetUpWindow(bench, bear);
        craft->CreateObject();
        EXPECT_EQ(Held(wood), c.woodHeld);
        EXPECT_EQ(Held(stone), c.stoneHeld);
        EXPECT_EQ(Held(kit), c.kitsHeld);
        EXPECT_EQ(hero.coins(), c.coins);
        EXPECT_EQ(MoneySpent(), 0);
        // A refused craft must not even create the friendship record, hence -1 rather than 0.
        EXPECT_EQ(BearHearts(), -1);
        EXPECT_TRUE(craft->isItOpen);
        craft->CloseWindow();
        // Lets the delayed release of the hero finish before the next case opens the window again.
        world.StepSeconds(0.6f);
    }
}

// Thirteen fillers, wood and stone fill the fifteen slots, but the recipe uses up both materials,
// so the kit fits. The room must be judged by the bag as it will be after the materials are taken;
// a check of the bag as it stands would refuse. The 10 coins match the fee exactly and leave 0.
TEST_F(CraftWindowControllerTest, AMaterialUsedUpExactlyMakesRoomInAFullBag) {
    bag.MaxQntPerObject = 10;
    FillBag(13);
    bag.AddItem(wood, 2, false, false);
    bag.AddItem(stone, 1, false, false);
    ASSERT_TRUE(bag.isFullBackpack());
    GiveCoins(10);
    craft->SetUpWindow(bench, bear);
    craft->CreateObject();
    EXPECT_EQ(Held(kit), 1);
    EXPECT_EQ(Held(wood), 0);
    EXPECT_EQ(hero.coins(), 0);
}

TEST_F(CraftWindowControllerTest, TheForestBridgeIsBuiltInsteadOfEnteringTheBag) {
    std::shared_ptr<ItemData> bridge = Recipe(CraftWindowController::ForestBridgeId, "Forest Bridge", 20);
    bench->ObjectsToCraft = {bridge};
    bag.AddItem(wood, 2, false, false);
    bag.AddItem(stone, 1, false, false);
    GiveCoins(30);
    // Declared before the subscription, whose callback writes to it, so it is destroyed after the
    // subscription is.
    int built = 0;
    engine::Subscription listening = rig.hub->buildForestBridge.Subscribe([&built] { ++built; });
    craft->SetUpWindow(bench, bear);
    craft->CreateObject();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(SaveData::current().BeaverForestBridgeBuilt, 1);
    EXPECT_EQ(hero.coins(), 10);
    EXPECT_EQ(Held(wood), 0);
    EXPECT_EQ(Held(bridge), 0);
    // Building the bridge closes the window without a call to CloseWindow, and the hero is still
    // released with a delay.
    EXPECT_FALSE(craft->isItOpen);
    world.StepSeconds(0.6f);
    EXPECT_FALSE(hero.IsHeld(CraftWindowController::HeroKey));
}

// There is enough for two crafts, 4 wood, 2 stone and 20 of the 50 coins, so the quest is
// completed twice. The second time must neither add a record nor touch the other quest.
TEST_F(CraftWindowControllerTest, AShopQuestIsRecordedDoneOnceBesideTheOthers) {
    kit->shopQuestName = "BenchForTheSquare";
    SaveData::current().ShopQuests = {{"OtherQuest", 0}, {"BenchForTheSquare", 0}};
    bag.AddItem(wood, 4, false, false);
    bag.AddItem(stone, 2, false, false);
    GiveCoins(50);
    craft->SetUpWindow(bench, bear);
    craft->CreateObject();
    craft->CreateObject();
    // A reference into the save, so the record that SaveShopQuest adds further down is seen
    // through it as well.
    const std::vector<ShopQuestSaveData>& quests = SaveData::current().ShopQuests;
    ASSERT_EQ(quests.size(), 2u);
    EXPECT_EQ(quests[0].isItDone, 0);
    EXPECT_EQ(quests[1].isItDone, 1);
    EXPECT_EQ(Held(kit), 2);

    CraftWindowController::SaveShopQuest("NewQuest");
    ASSERT_EQ(quests.size(), 3u);
    EXPECT_EQ(quests[2].QuestName, "NewQuest");
    EXPECT_EQ(quests[2].isItDone, 1);
}

TEST_F(CraftWindowControllerTest, ClosingFreesTheHeroAndMarksTheThirdHeartsSelfieShown) {
    // Starts one step short of the third heart: level 2, no selfie shown and 60 spent, so that the
    // craft for 30 brings the total to 90.
    SaveData::current().FriendshipLevels = {{"NPC_BEAR_01", 2, 0}};
    SaveData::current().Crafts = {{1, 60}};
    bag.AddItem(wood, 2, false, false);
    bag.AddItem(stone, 1, false, false);
    GiveCoins(40);
    hero.isInteracting = true;
    kit->craftOptions.price = 30;
    craft->SetUpWindow(bench, bear);
    craft->CreateObject();
    EXPECT_EQ(BearHearts(), 3);
    craft->CloseWindow();
    EXPECT_FALSE(hero.isInteracting);
    // This bench has no selfie to present, so the mark is set as soon as the window closes. With a
    // selfie it waits until the picture has been shown.
    EXPECT_EQ(SaveData::current().FriendshipLevels[0].selfieShowed, 1);
    EXPECT_TRUE(hero.IsHeld(CraftWindowController::HeroKey));
    world.StepSeconds(0.6f);
    EXPECT_FALSE(hero.IsHeld(CraftWindowController::HeroKey));
}

TEST_F(CraftWindowControllerTest, TheMaterialCellsShowHeldAgainstRequired) {
    engine::Object& cells = rig.CreateObject("Cells");
    craft->parentObjectsCraftMats = engine::Ref<engine::Object>(&cells);
    craft->templateCraftMats = [](engine::Object& parent, int place) -> engine::Object& {
        engine::Object& cell = parent.CreateChild("Cell" + std::to_string(place));
        // The window finds the parts of a cell by child position, so they must be created in the
        // order of the Cell constants: background, picture, count, separator. Swapping two of them
        // would make the lookups below fetch a component that is not there.
        cell.CreateChild("Background").AddComponent<engine::ui::Image>();
        cell.CreateChild("Picture").AddComponent<engine::ui::Image>();
        cell.CreateChild("Count").AddComponent<engine::ui::Text>();
        cell.CreateChild("Separator");
        return cell;
    };
    engine::Object& feeObject = rig.CreateObject("Fee");
    engine::ui::Text& fee = feeObject.AddComponent<engine::ui::Text>();
    craft->moneyText = engine::Ref<engine::ui::Text>(&fee);
    bag.AddItem(wood, 1, false, false);
    GiveCoins(5);
    craft->SetUpWindow(bench, bear);
    ASSERT_EQ(craft->materialsToCraft.size(), 2u);
    engine::Object& woodCell = *craft->materialsToCraft[0].Get();
    engine::Object& stoneCell = *craft->materialsToCraft[1].Get();
    auto count = [](engine::Object& cell) {
        return cell.transform.Children()[CraftWindowController::CellCount]
            ->GetObject()
            .GetComponent<engine::ui::Text>()
            ->text;
    };
    auto background = [](engine::Object& cell) {
        return cell.transform.Children()[CraftWindowController::CellBackground]
            ->GetObject()
            .GetComponent<engine::ui::Image>()
            ->color;
    };
    // One wood of two and no stone of one are held, and 5 coins do not cover the fee of 10, so the
    // wood cell's background and the fee turn red.
    EXPECT_EQ(count(woodCell), "1/2");
    EXPECT_EQ(count(stoneCell), "0/1");
    EXPECT_EQ(background(woodCell), craft->backgroundRedCraftMats);
    EXPECT_EQ(fee.text, "+10");
    EXPECT_EQ(fee.color, (engine::Color{1, 0, 0, 1}));
    // Only the last cell hides its separator.
    EXPECT_TRUE(
        woodCell.transform.Children()[CraftWindowController::CellSeparator]->GetObject().ActiveSelf());
    EXPECT_FALSE(
        stoneCell.transform.Children()[CraftWindowController::CellSeparator]->GetObject().ActiveSelf());

    bag.AddItem(wood, 1, false, false);
    bag.AddItem(stone, 1, false, false);
    GiveCoins(10);
    // Choosing the recipe again refreshes the cells with what is held now. The list must still
    // have two entries, since cells added to the old ones would make four.
    craft->SetItem(0);
    ASSERT_EQ(craft->materialsToCraft.size(), 2u);
    // Fetched from the list again instead of through woodCell, because the refresh may have
    // replaced the cell.
    engine::Object& refreshed = *craft->materialsToCraft[0].Get();
    EXPECT_EQ(count(refreshed), "2/2");
    EXPECT_EQ(background(refreshed), craft->backgroundNormalCraftMats);
    // Exactly 10 coins for a fee of 10 count as enough.
    EXPECT_EQ(fee.color, engine::Color::White());
    // One recipe: nowhere to scroll, and the position stays a number.
    EXPECT_EQ(craft->scrollValue, 0.0f);
}

// A craft space with a selfie, the side-story window and the selfie catalogue on the hub.
class CraftSelfieTest : public CraftWindowControllerTest {
protected:
    static constexpr int SelfieId = 4;
    std::shared_ptr<engine::Sprite> picture = engine::Sprite::Create("Selfie.Bear", 8, 8);
    SideStoriesWindowController* window = nullptr;
    SelfiesController* catalogue = nullptr;

    // Parts start inactive, so finding one active later proves that the window switched it on.
    engine::Object& Part(const char* name, engine::Object& parent) {
        engine::Object& part = parent.CreateChild(name);
        part.SetActive(false);
        return part;
    }

    // Runs after the fixture's members are built, so the rig and its hub can be extended here. The
    // same selfie id goes into the catalogue, the save and the bench, which is what links the
    // three. The save starts at level 2 with 60 spent and the fee is 30, so one craft brings the
    // third heart.
    void SetUp() override {
        window = &rig.CreateObject("SideStories").AddComponent<SideStoriesWindowController>();
        engine::Object& panel = rig.CreateObject("SidePanel");
        panel.SetActive(false);
        window->panel = &panel;
        engine::Object& selfies = Part("Selfies", panel);
        window->frameSelfies = &selfies;
        window->selfiePicture = &Part("SelfiePicture", selfies).AddComponent<engine::ui::Image>();
        rig.hub->sideStoriesWindowController = window;
        catalogue = &rig.CreateObject("Catalogue").AddComponent<SelfiesController>();
        catalogue->selfiesData = std::make_shared<SelfiesData>();
        catalogue->selfiesData->selfies = {{SelfieId, picture, false}};
        rig.hub->selfiesController = catalogue;
        SaveData::current().SelfiesSaveData = {{SelfieId, 0}};
        bench->haveSelfie = true;
        bench->selfieIndex = SelfieId;

        SaveData::current().FriendshipLevels = {{"NPC_BEAR_01", 2, 0}};
        SaveData::current().Crafts = {{1, 60}};
        bag.AddItem(wood, 2, false, false);
        bag.AddItem(stone, 1, false, false);
        GiveCoins(40);
        kit->craftOptions.price = 30;
    }
};

TEST_F(CraftSelfieTest, TheThirdHeartsSelfieShowsAsATimedPictureBeforeTheHeroIsFree) {
    craft->SetUpWindow(bench, bear);
    craft->CreateObject();
    ASSERT_EQ(BearHearts(), 3);
    craft->CloseWindow();
    // The unlock is stored at once in both the save and the catalogue, before the picture appears;
    // only the mark that it was shown waits.
    EXPECT_EQ(SaveData::current().SelfiesSaveData[0].isUnlocked, 1);
    EXPECT_TRUE(catalogue->selfiesData->selfies[0].isUnlocked);
    EXPECT_EQ(SaveData::current().FriendshipLevels[0].selfieShowed, 0) << "marked once it has been shown";

    // After an ordinary close the hero is free within 0.6 seconds. Here the hold must outlast
    // that, because the picture is on screen.
    world.StepSeconds(1.5f);
    EXPECT_TRUE(window->panel->ActiveSelf());
    EXPECT_TRUE(window->frameSelfies->ActiveSelf());
    EXPECT_EQ(window->selfiePicture->sprite, picture);
    EXPECT_TRUE(hero.IsHeld(CraftWindowController::HeroKey));

    // By 13.5 seconds after closing, the picture must have gone and both holds, the craft window's
    // and the side-story window's, must be released.
    world.StepSeconds(12.0f);
    EXPECT_EQ(SaveData::current().FriendshipLevels[0].selfieShowed, 1);
    EXPECT_FALSE(hero.IsHeld(CraftWindowController::HeroKey));
    EXPECT_FALSE(hero.IsHeld(SideStoriesWindowController::HoldKey));
    EXPECT_FALSE(window->frameSelfies->ActiveSelf());
}

TEST_F(CraftSelfieTest, AShownSelfieIsNotShownAgain) {
    // Replaces the record from SetUp with level 3 and the selfie already shown. The saved unlock
    // stays at 0 from SetUp, so a second presentation would show up there as well as on the panel.
    SaveData::current().FriendshipLevels = {{"NPC_BEAR_01", 3, 1}};
    craft->SetUpWindow(bench, bear);
    craft->CloseWindow();
    world.StepSeconds(1.5f);
    EXPECT_FALSE(window->panel->ActiveSelf());
    EXPECT_EQ(SaveData::current().SelfiesSaveData[0].isUnlocked, 0);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(hero.IsHeld(CraftWindowController::HeroKey));
}

} // namespace
