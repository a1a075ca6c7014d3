/*
 * Takes a ShopController through whole visits with a hero, a bag and the current save, and checks
 * what is left in the purse, the bag, the shop's record and the villager's hearts. The fixture
 * builds the world first, then the rig, whose callback creates the shop and its villager, and last
 * the goods that the store definition shares. A typical test fills the purse, opens the shop, acts
 * on the current entry and closes again. Closing is followed by two frames, after which the holds
 * on the hero are expected to be gone.
 */
#include "items/shop/ShopController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/PlainJsonSerialization.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/shop/ConfirmationShopWindow.h"
#include "items/shop/ShopData.h"
#include "npc/villagers/NPCMainController.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The four prices differ from their neighbours by one, so an exact coin check also tells which of
// them was charged. Item(2, "Apple", 5, 15) sells at 5, or 4 as Frindprice, and is bought back at
// 15, or 16 as friendPriceBuyer.
std::shared_ptr<ItemData> Item(int id, const std::string& name, int price, int buyerPrice,
                               bool clothing = false) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    item->name = name;
    item->price = price;
    item->Frindprice = price - 1;
    item->priceBuyer = buyerPrice;
    item->friendPriceBuyer = buyerPrice + 1;
    item->isClothing = clothing;
    item->indexToUnlock = 1;
    return item;
}

class ShopControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    // Set while the rig builds, so declared before it.
    ShopController* shop = nullptr;
    NPCMainController* pig = nullptr;
    // The callback runs inside this initialiser. Members initialise in declaration order, so a
    // pointer declared below the rig would be set back to nullptr after the callback had filled
    // it.
    HubRig rig{world, {}, [this](HubRig& r) {
                   shop = &r.CreateObject("Shop").AddComponent<ShopController>();
                   pig = &r.CreateObject("Pig").AddComponent<NPCMainController>();
                   pig->idName = "NPC_PIG_01";
                   r.hub->shop = engine::Ref<ShopController>(shop);
               }};
    // Bound through the rig, so these references must stay below it; the bag is the hero's own
    // inventory, not a copy.
    PlayerController& hero = *rig.hero;
    ItemsInventory& bag = *hero.inventory;
    std::shared_ptr<ItemData> apple = Item(2, "Apple", 5, 15);
    std::shared_ptr<ItemData> hat = Item(7, "Straw Hat", 20, 0, true);
    std::shared_ptr<ItemData> stool = Item(20, "Stool", 30, 10);
    // MakeStore reads apple, hat and stool, so this member has to follow all three.
    std::shared_ptr<ShopData> store = MakeStore();

    std::shared_ptr<ShopData> MakeStore() {
        auto data = std::make_shared<ShopData>();
        data->ShopIndex = ShopData::GeneralStoreIndex;
        // The positions matter: apple is 0, hat is 1 and stool is 2, and these are the numbers
        // that end up in emptyPositions. The first number in an entry is its own quantity limit,
        // and the last flag marks stock that stays on offer, as the apple does, against a one-off.
        data->ObjectsInShop = {{apple, 1, true, true}, {hat, 1, true, false}, {stool, 1, true, false}};
        data->moneyToGetHeart1 = 30;
        data->moneyToGetHeart2 = 60;
        data->moneyToGetHeart3 = 100;
        return data;
    }

    // The purse lives in two places, the hero and the save. Both are set together, so that a test
    // can later expect the same amount in each.
    void GiveCoins(int coins) {
        hero.coins(coins);
        SaveData::current().SetCoins(coins);
    }

    // The fourth argument turns the visit round: with buyer set, the hero sells from the bag
    // instead of buying. No frame is stepped here, so checks right after it see what SetUpShop did
    // by itself.
    void Open(bool buyer = false) { shop->SetUpShop(store, pig, false, buyer, nullptr); }

    // Points into the save's own list, so the pointer goes stale when Shops is reassigned or
    // another save becomes current. The tests therefore look the record up again for each check.
    // It is nullptr while the shop has no record.
    ShopDataSave* Record() {
        for (ShopDataSave& record : SaveData::current().Shops)
            if (record.ShopIndex == store->ShopIndex) return &record;
        return nullptr;
    }

    // Returns -1 when the villager has no record at all, which keeps that case apart from a record
    // at level 0.
    int PigHearts() {
        for (const FriendshipLevel& record : SaveData::current().FriendshipLevels)
            if (record.NPCName == "NPC_PIG_01") return record.level;
        return -1;
    }

    // Fourteen other kinds in the bag, so one more kind still fits but a fifteenth and sixteenth not.
    void FillBag(int kinds) {
        // Filler ids start at 100, clear of the fixture's own goods with ids 2, 7 and 20, so no
        // filler shares an id with something on sale.
        for (int i = 0; i < kinds; ++i)
            bag.AddItem(Item(100 + i, "Filler" + std::to_string(i), 1, 1), 1, false, false);
    }
};

TEST_F(ShopControllerTest, AFirstVisitMakesTheShopsRecordAndOffersEveryEntry) {
    GiveCoins(50);
    Open();
    ASSERT_TRUE(shop->isItOpen);
    ASSERT_NE(Record(), nullptr);
    EXPECT_TRUE(Record()->emptyPositions.empty());
    EXPECT_EQ(Record()->moneySpendInShop, 0);
    for (const ShopElement& entry : shop->NPCShop->ObjectsInShop)
        EXPECT_TRUE(entry.isItAvalible);
    EXPECT_TRUE(hero.IsHeld(ShopController::HeroKey));
    // The definition itself never changes.
    EXPECT_NE(shop->NPCShop, store);
}

TEST_F(ShopControllerTest, AOneOffBoughtIsRecordedOnceAndStaysGoneOnTheNextVisit) {
    GiveCoins(100);
    Open();
    shop->NextItem();
    ASSERT_EQ(shop->CurrentEntry()->item, hat);
    shop->BuyItems();
    // The hat costs 20, so 100 coins leave 80.
    EXPECT_EQ(hero.coins(), 80);
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->emptyPositions, std::vector<int>{1});
    // The shop moved on to an entry still on offer.
    EXPECT_NE(shop->CurrentEntry()->item, hat);
    EXPECT_TRUE(shop->isItOpen);
    shop->CloseWindow();
    world.StepFrames(2);

    // Through the slot file and back: a fresh shop copy reads the same positions.
    PlainJsonSerialization json;
    std::shared_ptr<SaveData> reloaded = json.FromJson(json.ToJson(SaveData::current(), false));
    ASSERT_TRUE(reloaded);
    // The reloaded save replaces the current one, so what the next visit knows about the hat comes
    // from the parsed text alone.
    SaveData::current(reloaded);
    Open();
    EXPECT_FALSE(shop->NPCShop->ObjectsInShop[1].isItAvalible);
    // Four steps over three entries go more than once round the list, so a hat that came back
    // after wrapping would be caught too.
    for (int step = 0; step < 4; ++step) {
        EXPECT_NE(shop->CurrentEntry()->item, hat);
        shop->NextItem();
    }
    // Opening again reads position 1 from the record and must not append it a second time.
    EXPECT_EQ(Record()->emptyPositions.size(), 1u);
}

TEST_F(ShopControllerTest, BuyingTheLastOneOffClosesTheWindow) {
    // With one one-off entry in the store, this purchase empties it. The 80 coins left would still
    // pay for another hat, so the closing does not come from a lack of money.
    store->ObjectsInShop = {{hat, 1, true, false}};
    GiveCoins(100);
    Open();
    shop->BuyItems();
    EXPECT_FALSE(shop->isItOpen);
    world.StepFrames(2);
    EXPECT_FALSE(hero.IsHeld(ShopController::HeroKey));
    EXPECT_FALSE(hero.IsHeld(ShopController::EndingKey));
    // Nothing left to sell: the next visit closes at once.
    Open();
    EXPECT_FALSE(shop->isItOpen);
    EXPECT_FALSE(hero.IsHeld(ShopController::HeroKey));
}

TEST_F(ShopControllerTest, APurchaseTheBagWouldRefuseCostsNothing) {
    struct Case {
        const char* name;
        int entry;       // position in the store
        int fillerKinds; // other kinds in the bag
        int applesHeld;  // already in the bag
    };
    // Fifteen kinds fill the bag. In the first case 14 fillers and the apples make 15 kinds, and
    // the apple stack already holds its 10. In the second, 15 fillers leave no place for the stool
    // as a sixteenth kind.
    const Case cases[] = {
        {"an apple stack at its limit", 0, 14, 10},
        {"a new kind in a full bag", 2, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the bag, the shop records and the friendships are
        // emptied before each of them. Otherwise the checks for an empty record and for no
        // friendship would read the previous case.
        bag.ClearIventory();
        SaveData::current().Shops.clear();
        SaveData::current().FriendshipLevels.clear();
        bag.MaxQntPerObject = 10;
        FillBag(c.fillerKinds);
        if (c.applesHeld > 0) bag.AddItem(apple, c.applesHeld, false, false);
        GiveCoins(100);
        Open();
        // Ends only because the wanted entry is on offer; for a position that NextItem skips, the
        // loop would never stop.
        while (shop->index != c.entry)
            shop->NextItem();
        shop->BuyItems();
        EXPECT_EQ(hero.coins(), 100);
        EXPECT_EQ(SaveData::current().PlayerCoins, 100);
        EXPECT_TRUE(Record()->emptyPositions.empty());
        EXPECT_EQ(Record()->moneySpendInShop, 0);
        // A refused purchase must not even create a friendship record, so the expected value is -1
        // and not 0.
        EXPECT_EQ(PigHearts(), -1);
        if (c.applesHeld > 0) {
            EXPECT_EQ(bag.GetItemByItemData(apple.get())->quantity, c.applesHeld);
        }
        EXPECT_TRUE(shop->isItOpen);
        shop->CloseWindow();
        world.StepFrames(2);
    }
}

TEST_F(ShopControllerTest, TheBuyButtonHidesForAStackAtItsLimit) {
    engine::Object& buy = rig.CreateObject("Buy");
    engine::Object& full = rig.CreateObject("Full");
    shop->buyButton = engine::Ref<engine::Object>(&buy);
    shop->inventoryFullButton = engine::Ref<engine::Object>(&full);
    bag.MaxQntPerObject = 10;
    // Fourteen fillers and the apples use up all 15 kinds, so a hat counted as a new kind would
    // show the full button after the step below.
    FillBag(14);
    bag.AddItem(apple, 10, false, false);
    GiveCoins(100);
    Open();
    EXPECT_FALSE(buy.ActiveSelf());
    EXPECT_TRUE(full.ActiveSelf());
    shop->NextItem(); // the hat never enters the bag
    EXPECT_TRUE(buy.ActiveSelf());
    EXPECT_FALSE(full.ActiveSelf());
}

TEST_F(ShopControllerTest, CoinsSpentRaiseTheVillagersHeartsByTheShopsThresholds) {
    struct Case {
        const char* name;
        int spentBefore;
        int heartsBefore;
        int price;
        int heartsAfter;
    };
    // Hearts follow the thresholds 30, 60 and 100 that a purchase crosses. From 35, spending 30
    // gives 65 and passes 60, so one heart is added. From 30, spending 20 gives 50 and passes
    // nothing new. A villager already at three gains nothing, even when 100 is reached.
    const Case cases[] = {
        {"35 from nothing: one heart", 0, 0, 35, 1},      {"30 more after 35: a second", 35, 1, 30, 2},
        {"100 at once: all three", 0, 0, 100, 3},         {"already three: none more", 0, 3, 100, 3},
        {"below the first threshold: none", 0, 0, 29, 0}, {"the same threshold again: none", 30, 1, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData& save = SaveData::current();
        save.Shops = {{store->ShopIndex, {}, c.spentBefore}};
        save.FriendshipLevels = {{"NPC_PIG_01", c.heartsBefore, 0}};
        save.HeartsCollected = 0;
        // The store's entry shares this ItemData, so a new price set before Open is the one the
        // visit charges.
        apple->price = c.price;
        GiveCoins(500);
        Open();
        shop->BuyItems();
        EXPECT_EQ(Record()->moneySpendInShop, c.spentBefore + c.price);
        EXPECT_EQ(PigHearts(), c.heartsAfter);
        // The hearts join the total when their pop-up shows, 2 s after the purchase.
        world.StepSeconds(1.5f);
        EXPECT_EQ(save.HeartsCollected, 0);
        world.StepSeconds(1.0f);
        EXPECT_EQ(save.HeartsCollected, c.heartsAfter - c.heartsBefore);
        shop->CloseWindow();
        world.StepFrames(2);
        // Apples from one case would otherwise pile up in the bag and could run into a limit in a
        // later one.
        bag.ClearIventory();
    }
}

// A counter that opens its shop for no villager (the ticket stall) counts the money but makes no
// friend: no record under an empty name, no hearts on the HUD.
TEST_F(ShopControllerTest, AShopForNoVillagerCountsTheMoneyAndGivesNoHearts) {
    SaveData& save = SaveData::current();
    save.Shops = {{store->ShopIndex, {}, 0}};
    save.FriendshipLevels.clear();
    save.HeartsCollected = 0;
    // A price of 100 reaches all three thresholds in one purchase, so hearts given by mistake
    // would show up.
    apple->price = 100;
    GiveCoins(500);
    shop->SetUpShop(store, nullptr, false, false, nullptr);
    shop->BuyItems();
    EXPECT_EQ(Record()->moneySpendInShop, 100);
    // Longer than the 2 s before the hearts' pop-up, so a late addition would be seen as well.
    world.StepSeconds(3.0f);
    EXPECT_EQ(save.HeartsCollected, 0);
    for (const FriendshipLevel& record : save.FriendshipLevels)
        EXPECT_FALSE(record.NPCName.empty()) << "a friendship record for nobody";
}

TEST_F(ShopControllerTest, TheQuantityStopsAtTheEntrysLimit) {
    struct Case {
        const char* name;
        ShopElement entry;
        int limit; // MaxQuantityofObjects
        int reached;
    };
    // Lasting stock takes the larger of the shop's limit and its own: 4 against 1 gives 4, and 4
    // against 6 gives 6. A one-off keeps its own limit, so the stool stops at 2 although the shop
    // allows 4.
    const Case cases[] = {
        {"always available: the shop's limit", {apple, 1, true, true}, 4, 4},
        {"always available with a larger own limit", {apple, 6, true, true}, 4, 6},
        {"a one-off: its own limit", {stool, 2, true, false}, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->ObjectsInShop = {c.entry};
        shop->MaxQuantityofObjects = c.limit;
        GiveCoins(500);
        Open();
        // Ten presses go past every limit in the table, and 500 coins cover the dearest result, 2
        // stools at 30 each, so money is not what stops the count.
        for (int press = 0; press < 10; ++press)
            shop->AddQuantity();
        EXPECT_EQ(shop->actualQuantity, c.reached);
        EXPECT_EQ(shop->actualPrice, c.reached * c.entry.item->price);
        shop->CloseWindow();
        world.StepFrames(2);
    }
}

TEST_F(ShopControllerTest, ASaleBeyondAFullPurseStopsAt999AndEndsTheVisit) {
    bag.AddItem(apple, 5, false, false);
    GiveCoins(980);
    Open(true);
    ASSERT_TRUE(shop->isItOpen);
    EXPECT_EQ(shop->actualPrice, 15); // the buyer's price
    // The quantity starts at 1, so two presses make three apples at 15 each, 45 in all.
    shop->AddQuantityBuyer();
    shop->AddQuantityBuyer();
    EXPECT_EQ(shop->actualPrice, 45);
    shop->SellItem();
    // 980 plus 45 would be 1025, but the purse stops at 999. All three apples leave the bag
    // anyway, so 2 of 5 remain.
    EXPECT_EQ(hero.coins(), 999);
    EXPECT_EQ(SaveData::current().PlayerCoins, 999);
    EXPECT_EQ(bag.GetItemByItemData(apple.get())->quantity, 2);
    EXPECT_FALSE(shop->isItOpen);
    world.StepFrames(2);
    EXPECT_FALSE(hero.IsHeld(ShopController::HeroKey));
    EXPECT_FALSE(hero.IsHeld(ShopController::EndingKey));
}

TEST_F(ShopControllerTest, ABuyerWithNothingToBuyNeverOpens) {
    GiveCoins(10);
    // Set by hand, so that the check below proves that the refused opening clears the flag itself.
    hero.isInteracting = true;
    Open(true);
    EXPECT_FALSE(shop->isItOpen);
    EXPECT_FALSE(hero.isInteracting);
    EXPECT_FALSE(hero.IsHeld(ShopController::HeroKey));
    EXPECT_NE(hero.playerInputID, "UI");
}

TEST_F(ShopControllerTest, AClothingEntryUnlocksWithoutEnteringTheBag) {
    store->ObjectsInShop = {{hat, 1, true, false}, {apple, 1, true, true}};
    // Exactly the hat's price, which shows that a purchase may take the purse down to 0.
    GiveCoins(20);
    Open();
    shop->BuyItems();
    EXPECT_EQ(hero.coins(), 0);
    EXPECT_FALSE(bag.ContainsItemData(hat.get()));
    EXPECT_EQ(Record()->emptyPositions, std::vector<int>{0});
}

TEST_F(ShopControllerTest, TheCloseInputClosesTheConfirmationFirstAndTheShopAfter) {
    engine::Object& panel = rig.CreateObject("Confirmation");
    ConfirmationShopWindow& confirm = panel.AddComponent<ConfirmationShopWindow>();
    // The window and the shop refer to each other, and both links must be in place before
    // CheckIfCanBuy can bring the question up.
    confirm.shopController = engine::Ref<ShopController>(shop);
    confirm.pivot = engine::Ref<engine::Object>(&panel);
    shop->confirmationShopWindow = engine::Ref<ConfirmationShopWindow>(&confirm);
    GiveCoins(50);
    Open();
    shop->CheckIfCanBuy();
    ASSERT_TRUE(confirm.isItOpen);
    EXPECT_EQ(hero.coins(), 50); // nothing is bought before the answer
    // One event serves both windows, so a single press must close the confirmation and leave the
    // shop open. The second press then reaches the shop.
    rig.input->ActionCloseWindow.Invoke();
    EXPECT_FALSE(confirm.isItOpen);
    EXPECT_TRUE(shop->isItOpen);
    rig.input->ActionCloseWindow.Invoke();
    EXPECT_FALSE(shop->isItOpen);
    world.StepFrames(2);
    EXPECT_FALSE(hero.IsHeld(ShopController::HeroKey));
    EXPECT_FALSE(hero.IsHeld(ShopController::EndingKey));
}

} // namespace
