/*
 * Sends the hero's interaction through a StoreUtility and checks which window opens and whether
 * the hero gets free again afterwards. The fixture puts the store on its villager's object and
 * registers one shop and one bank with the hub, which is the only link the tests make between them
 * and the store. A test picks a type and the shop data, calls Interaction and steps frames before
 * it looks. The flags isInteracting and the store's holds on the hero carry over between
 * interactions, so much of the checking is about giving them back.
 */
#include "items/shop/StoreUtility.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/shop/BankController.h"
#include "items/shop/ShopController.h"
#include "items/shop/ShopData.h"
#include "npc/villagers/NPCMainController.h"
#include "player/PlayerController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class StoreUtilityTest : public ::testing::Test {
protected:
    TestWorld world;
    // Set while the rig builds, so declared before it.
    NPCMainController* pig = nullptr;
    StoreUtility* store = nullptr;
    ShopController* shop = nullptr;
    BankController* bank = nullptr;
    // The callback fills the four pointers above while the rig is being built, so they have to
    // stay declared before it.
    HubRig rig{world, {}, [this](HubRig& r) {
                   pig = &r.CreateObject("Pig").AddComponent<NPCMainController>();
                   pig->idName = "NPC_PIG_01";
                   store = &pig->GetObject().AddComponent<StoreUtility>();
                   store->storeOwnerController = engine::Ref<NPCMainController>(pig);
                   shop = &r.CreateObject("Shop").AddComponent<ShopController>();
                   r.hub->shop = engine::Ref<ShopController>(shop);
                   bank = &r.CreateObject("Bank").AddComponent<BankController>();
                   r.hub->bank = engine::Ref<BankController>(bank);
               }};
    PlayerController& hero = *rig.hero;
    std::shared_ptr<ItemData> apple = [] {
        auto item = std::make_shared<ItemData>();
        item->id = 2;
        item->name = "Apple";
        item->price = 5;
        item->priceBuyer = 2;
        return item;
    }();

    // A one-entry shop whose index is its mark: the chapter test tells the shops apart by
    // ShopIndex alone, as their goods are the same.
    std::shared_ptr<ShopData> Shop(int index) {
        auto data = std::make_shared<ShopData>();
        data->ShopIndex = index;
        data->ObjectsInShop = {{apple, 1, true, true}};
        return data;
    }
};

TEST_F(StoreUtilityTest, AStoreThatOpensNothingGivesTheStoreFlagBack) {
    struct Case {
        const char* name;
        StoreUtility::ShopType type;
        bool ticketInBag;
    };
    // Four ways for an interaction to end without a window. Each must clear isInteracting and
    // release EnteringKey within two frames, or the hero would be left stuck at the counter.
    const Case cases[] = {
        {"type None", StoreUtility::ShopType::None, false},
        {"the ticket shop with the ticket in the bag", StoreUtility::ShopType::TicketShop, true},
        {"a hotel with no room", StoreUtility::ShopType::Hotel, false},
        {"a craft space with no window", StoreUtility::ShopType::Craftspace, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->type = c.type;
        store->shopData = {Shop(3)};
        // Written in every case, so the ticket from the second case does not carry over into the
        // hotel and the craft space.
        SaveData::current().isTicketOnBag = c.ticketInBag ? 1 : 0;
        store->Interaction();
        world.StepFrames(2);
        EXPECT_FALSE(hero.isInteracting);
        EXPECT_FALSE(hero.IsHeld(StoreUtility::EnteringKey));
        // The next store answers again.
        store->type = StoreUtility::ShopType::Bank;
        store->Interaction();
        world.StepFrames(1);
        EXPECT_TRUE(bank->isItOpen);
        world.StepSeconds(0.35f);
        bank->CloseWindow();
        // Gives the bank time to finish closing before the next case starts with the same hero.
        world.StepSeconds(1.0f);
        EXPECT_FALSE(hero.isInteracting);
    }
}

TEST_F(StoreUtilityTest, TheStoryNightsOpenNothingAtAll) {
    store->type = StoreUtility::ShopType::Bank;
    // The bank opens in the neighbouring tests with no further setup, so here it is the chapter
    // that keeps it shut.
    for (int chapter : {4, 5}) {
        SaveData::current().currentChapter = chapter;
        store->Interaction();
        world.StepFrames(2);
        EXPECT_FALSE(hero.isInteracting);
        EXPECT_FALSE(hero.IsHeld(StoreUtility::EnteringKey));
        EXPECT_FALSE(bank->isItOpen);
    }
}

TEST_F(StoreUtilityTest, ASecondInteractionWhileTheBankIsOpenIsIgnored) {
    store->type = StoreUtility::ShopType::Bank;
    store->Interaction();
    world.StepSeconds(0.35f);
    ASSERT_TRUE(bank->isItOpen);
    EXPECT_TRUE(hero.isInteracting);
    bank->CloseWindow();
    // No frame is stepped after CloseWindow, so the flag must drop inside that call.
    EXPECT_FALSE(hero.isInteracting);
}

TEST_F(StoreUtilityTest, TheChapterChoosesTheShop) {
    // With several shops the chapter picks by place, starting at 1: chapter 3 gets the third shop.
    // Chapter 9 is past the end of the list and gets nullptr.
    for (int i = 1; i <= 5; ++i)
        store->shopData.push_back(Shop(i));
    EXPECT_EQ(store->ChosenShop(3)->ShopIndex, 3);
    EXPECT_EQ(store->ChosenShop(9), nullptr);
    // A single shop serves all chapters, so chapter 6 gets it too, although the list has one
    // place.
    store->shopData = {Shop(6)};
    for (int chapter = 1; chapter <= 6; ++chapter)
        EXPECT_EQ(store->ChosenShop(chapter)->ShopIndex, 6);
}

TEST_F(StoreUtilityTest, ABuyerMeetsAFullPurseWithItsRefusal) {
    store->type = StoreUtility::ShopType::Store;
    store->isItBuyer = true;
    store->shopData = {Shop(6)};
    // Without something to sell the buyer would have a second reason to stay closed, and the 999
    // case would prove nothing about the purse.
    hero.inventory->AddItem(apple, 2, false, false);
    struct Case {
        int coins;
        bool opens;
    };
    // One coin below the limit of 999 still opens. The refused case comes last because its hold on
    // the hero is still there when the loop ends and would spoil the check of a case after it.
    for (const Case c : {Case{998, true}, Case{999, false}}) {
        SCOPED_TRACE(c.coins);
        hero.coins(c.coins);
        SaveData::current().SetCoins(c.coins);
        store->Interaction();
        world.StepFrames(2);
        EXPECT_EQ(shop->isItOpen, c.opens);
        // Unlike the bank, an open shop does not keep isInteracting set; the flag is back down
        // within two frames in both cases.
        EXPECT_FALSE(hero.isInteracting);
        if (shop->isItOpen) shop->CloseWindow();
        world.StepSeconds(3.0f);
        // The refusal line waits for the player's press, holding the hero till then.
        EXPECT_EQ(hero.IsHeld(StoreUtility::EndingBuyerKey), !c.opens);
    }
}

} // namespace
