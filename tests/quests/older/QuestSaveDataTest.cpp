/*
 * Tests how a quest is judged, whether the bag has room for its rewards, what a reward pays out
 * and which quest of an NPC's list comes next. Quests are built by hand with just the fields a
 * rule needs, then run against the rig's hero, the bag and the current SaveData. Coins are held by
 * the hero as well as in the save, so tests about money set both before they start. Quest progress
 * is kept in the save's NPCQuestData, and the list picks it up when it is refreshed.
 */
#include "quests/older/QuestSaveData.h"
#include "activities/music/WindowMusicController.h"
#include "engine/core/Scene.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "quests/older/NpcQuestController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestItems.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using testitems::Item;

// The id and the flower type are set apart from each other, so two different items can share one
// type. The roses test depends on that.
std::shared_ptr<ItemData> Flower(int id, Enums::TypeOfFlower type) {
    std::shared_ptr<ItemData> item = Item(id, "Flower" + std::to_string(id));
    item->farmOptions.isItFlower = true;
    item->farmOptions.type = type;
    return item;
}

// The hero and bag references are taken from the rig, so they must stay declared after it.
class QuestSaveDataTest : public ::testing::Test {
protected:
    TestWorld world;
    HubRig rig{world};
    PlayerController& hero = *rig.hero;
    ItemsInventory& bag = *hero.inventory;
    std::shared_ptr<ItemData> stone = Item(128, "Stone");
    std::shared_ptr<ItemData> kit = Item(9, "Bench Kit");

    // Everything but the key and the type keeps its default. A test then adds what its rule reads,
    // such as items, a price or a floor.
    std::shared_ptr<QuestSaveData> Quest(const std::string& id, Enums::TypeOfQuest type) {
        auto quest = std::make_shared<QuestSaveData>();
        quest->IdKey = id;
        quest->quest.type = type;
        return quest;
    }

    // Each filler has an id of its own, so none of them stack and the number of kinds equals the
    // number of slots used. Ids from 300 up also stay clear of the stone, the kit and the other
    // rewards.
    void FillBag(int kinds) {
        for (int i = 0; i < kinds; ++i)
            bag.AddItem(Item(300 + i, "Filler" + std::to_string(i)), 1, false, false);
    }

    // Reads 0 when the bag has no stack of the item.
    int Held(const std::shared_ptr<ItemData>& item) {
        const ItemsInventory::Entry stack = bag.GetItemByItemData(item.get());
        return stack ? stack->quantity : 0;
    }
};

TEST_F(QuestSaveDataTest, EachQuestTypeIsMetByItsOwnRule) {
    using Type = Enums::TypeOfQuest;
    struct Case {
        Type type;
        bool met;       // with two stones in the bag, 10 coins carried and 10 in the bank
        int stonesLeft; // after the check
        int coinsLeft;
    };
    // CheckQuest can change state as well as answer. Pay takes its price at once, 10 - 6 = 4,
    // while the other types leave coins and stones alone. HaveInInventory is met by the two stones
    // and does not take them.
    const Case cases[] = {
        {Type::Gather, false, 2, 10}, // nothing picked in the give-item window
        {Type::GatherFlowers, false, 2, 10},
        {Type::HaveInInventory, true, 2, 10},
        {Type::Pay, true, 2, 4},
        {Type::MoneyInTheBank, true, 2, 10},
        {Type::Read, false, 2, 10},
        {Type::FinishWithRequirements, true, 2, 10},
        {Type::TakePhoto, false, 2, 10},
        {Type::UnlockWaterMountains, false, 2, 10},
        {Type::TreasureHuntTutorial, true, 2, 10},
        {Type::None, true, 2, 10},
        {Type::OnlyDialogue, false, 2, 10},
        {Type::HotelTutorial, false, 2, 10},
        {Type::BuildBridge, false, 2, 10},
        {Type::HanzoHouseTutorial, false, 2, 10},
        {Type::FreeAnnaNPC, false, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Bag and coins are set again for each row, since the Pay row spends coins that later rows
        // count on.
        bag.ClearIventory();
        bag.AddItem(stone, 2, false, false);
        hero.coins(10);
        SaveData::current().SetCoins(10);
        SaveData::current().BankCoins = 10;
        std::shared_ptr<QuestSaveData> quest = Quest("Q", c.type);
        quest->quest.items = {{stone, 2}};
        // Given to all types, so a row that still ends with 10 coins shows that its rule does not
        // charge.
        quest->quest.reqMoneyForQuest = 6;
        EXPECT_EQ(quest->CheckQuest(), c.met);
        EXPECT_EQ(Held(stone), c.stonesLeft);
        EXPECT_EQ(hero.coins(), c.coinsLeft);
    }
    // The two flags the story sets.
    SaveData::current().areLakesUnlocked = 1;
    // Set after the table because the same two types are expected to fail there, with the flags
    // still unset.
    SaveData::current().npcBabosaFree = 1;
    EXPECT_TRUE(Quest("L", Type::UnlockWaterMountains)->CheckQuest());
    EXPECT_TRUE(Quest("A", Type::FreeAnnaNPC)->CheckQuest());
    // Too few coins pays nothing.
    std::shared_ptr<QuestSaveData> pay = Quest("P", Type::Pay);
    // One more than the 10 coins that the last row of the table left with the hero.
    pay->quest.reqMoneyForQuest = 11;
    EXPECT_FALSE(pay->CheckQuest());
    EXPECT_EQ(hero.coins(), 10);
}

TEST_F(QuestSaveDataTest, TwoFlowerEntriesOfOneTypeNeedTheirTotalBetweenThem) {
    std::shared_ptr<ItemData> red = Flower(4, Enums::TypeOfFlower::Roses);
    std::shared_ptr<ItemData> white = Flower(14, Enums::TypeOfFlower::Roses);
    std::shared_ptr<QuestSaveData> quest = Quest("ROSES", Enums::TypeOfQuest::GatherFlowers);
    // Both entries ask for roses, so together they need 3 + 3 = 6, whatever mix of red and white
    // makes up the number.
    quest->quest.items = {{red, 3}, {white, 3}};
    bag.AddItem(red, 4, false, false);
    // Four roses cannot be six, though each entry alone finds three.
    EXPECT_FALSE(quest->CheckInventoryForFlowers(bag, true));
    // The call was allowed to take the flowers, so this shows that a refusal removes nothing, not
    // even a part.
    EXPECT_EQ(Held(red), 4);

    // Now 4 + 2 = 6. White alone has 2 of its 3, yet the quest is met, because the total per type
    // decides.
    bag.AddItem(white, 2, false, false);
    // With false the flowers are checked and left in the bag. The next call, with true, could not
    // succeed otherwise, and it is the one that empties both stacks.
    EXPECT_TRUE(quest->CheckInventoryForFlowers(bag, false));
    EXPECT_TRUE(quest->CheckInventoryForFlowers(bag, true));
    EXPECT_EQ(Held(red), 0);
    EXPECT_EQ(Held(white), 0);
}

TEST_F(QuestSaveDataTest, RoomForTheRewardsCountsEachFreedStackOnce) {
    struct Case {
        const char* name;
        int fillerKinds;
        int kitsHeld; // 0: no stack of the first reward
        bool room;
    };
    // The bag holds the two stones asked for (a stack the hand-over empties) beside the fillers;
    // the rewards are one kit and one new item.
    const Case cases[] = {
        // 15 stacks: the stones' slot frees once, which takes one new reward, not two.
        {"a full bag, two new rewards", 14, 0, false},
        // The kit joins its stack, the other takes the stones' slot.
        {"a full bag, one reward joining its stack", 13, 1, true},
        {"a joined stack at its limit", 5, 10, false},
        {"room to spare", 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bag.ClearIventory();
        // Makes the 10 kits of the third row a stack exactly at its limit.
        bag.MaxQntPerObject = 10;
        FillBag(c.fillerKinds);
        bag.AddItem(stone, 2, false, false);
        if (c.kitsHeld > 0) bag.AddItem(kit, c.kitsHeld, false, false);
        std::shared_ptr<QuestSaveData> quest = Quest("OWL_Q1", Enums::TypeOfQuest::Gather);
        quest->quest.items = {{stone, 2}};
        quest->rewards.items = {kit, Item(40, "Berries")};
        EXPECT_EQ(quest->CheckIfWillHaveAvailableSpace(bag), c.room);
    }
}

TEST_F(QuestSaveDataTest, TheRewardPaysItemsCoinsAndTheWalletLimit) {
    std::shared_ptr<QuestSaveData> quest = Quest("OWL_Q1", Enums::TypeOfQuest::Gather);
    quest->rewards.items = {kit};
    quest->rewards.money = 10;
    quest->rewards.increaseWalletLimit = 500;
    // 995 + 10 would be 1005, so the payment runs into the limit of 999 checked below. The save is
    // set to the same amount so that hero and save agree at the start.
    hero.coins(995);
    SaveData::current().SetCoins(995);
    quest->GiveReward();
    EXPECT_EQ(Held(kit), 1);
    EXPECT_EQ(SaveData::current().BagLimitCoins, 500);
    EXPECT_EQ(SaveData::current().PlayerCoins, 999); // the purse holds no more
}

// The instruments open their song's tutorial in the composer instead of going into the bag.
TEST_F(QuestSaveDataTest, InstrumentRewardsOpenTheirSongsTutorialAndStayOutOfTheBag) {
    WindowMusicController& composer = world.Spawn<WindowMusicController>();
    // The hub is where the reward finds the composer, so this must be set before the first
    // GiveReward.
    rig.hub->MusicWindow = engine::Ref<WindowMusicController>(&composer);
    using Song = Enums::TypeOgSong;
    using Instrument = Enums::TypeOfInstrument;
    struct Case {
        int id;
        Song song;
        Instrument instrument;
    };
    const Case cases[] = {{45, Song::Rain, Instrument::Ukelele},
                          {46, Song::Earthquake, Instrument::Bongos},
                          {47, Song::Fog, Instrument::Melodica},
                          {48, Song::Windy, Instrument::Flauta},
                          {49, Song::Heat, Instrument::Saxofon}};
    for (const Case& c : cases) {
        std::shared_ptr<QuestSaveData> quest = Quest("SONG", Enums::TypeOfQuest::Gather);
        std::shared_ptr<ItemData> instrument = Item(c.id, "Instrument" + std::to_string(c.id));
        quest->rewards.items = {instrument, kit};
        // Cleared for each row, so an instrument left from the row before cannot be taken for this
        // one.
        composer.instrument.reset();
        quest->GiveReward();
        EXPECT_EQ(Held(instrument), 0) << c.id;
        EXPECT_EQ(composer.instrument, instrument) << c.id;
        EXPECT_EQ(composer.Intrument, c.instrument) << c.id;
        EXPECT_TRUE(world.log.Contains("The song tutorial opens: song " +
                                       std::to_string(static_cast<int>(c.song)) + " on instrument " +
                                       std::to_string(static_cast<int>(c.instrument))))
            << c.id;
    }
    // One kit from each of the five rows, which shows that an instrument does not cut the rest of
    // the reward list short.
    EXPECT_EQ(Held(kit), 5) << "the other rewards still come";
}

// The bridge is built in the forest: from another scene the hero is sent there and nothing is
// raised yet; in the forest its event is raised at once.
TEST_F(QuestSaveDataTest, ABridgeRewardSendsTheHeroToTheForestToBuildIt) {
    std::shared_ptr<QuestSaveData> quest = Quest("BRIDGE", Enums::TypeOfQuest::BuildBridge);
    quest->rewards.items = {kit};
    int raised = 0;
    // Kept in a local until the test ends, so it covers both GiveReward calls.
    const engine::Subscription heard = rig.hub->buildForestBridge.Subscribe([&raised] { ++raised; });
    quest->GiveReward();
    EXPECT_EQ(raised, 0);
    // Gives the journey time to begin. The flag on the hub is what remembers that a bridge is
    // waiting to be built.
    world.StepSeconds(2.1f);
    EXPECT_TRUE(rig.hub->isBuildingBridgeActive) << "on its way to the forest";
    EXPECT_EQ(Held(kit), 0) << "no item for a bridge";

    engine::SceneManager& scenes = world.runtime.Scenes();
    // Registered with an empty builder: the test needs the forest to exist under its name, not to
    // contain anything.
    scenes.RegisterScene(QuestSaveData::ForestScene, [](engine::Scene&) {});
    // Additive loading keeps the present scene, so the rig's hub and hero are still there for the
    // second reward.
    scenes.LoadScene(QuestSaveData::ForestScene, engine::LoadSceneMode::Additive);
    world.StepFrames(1);
    // An additive load does not make the new scene the active one, so this is a step of its own.
    ASSERT_TRUE(scenes.SetActiveScene(*scenes.GetSceneByName(QuestSaveData::ForestScene)));
    quest->GiveReward();
    // Checked without stepping a frame, so the event must come from within the call.
    EXPECT_EQ(raised, 1);
}

TEST_F(QuestSaveDataTest, TheCurrentQuestIsTheFirstOpenOneWithItsFloorSolved) {
    NpcQuestController list;
    std::shared_ptr<QuestSaveData> first = Quest("A", Enums::TypeOfQuest::None);
    std::shared_ptr<QuestSaveData> second = Quest("B", Enums::TypeOfQuest::None);
    // Ties the first quest to floor 20. Until a record with that ID is done, the quest is open but
    // cannot be offered.
    first->towerIndexReqOptional = 20;
    list._quest = {first, second};
    // The first refresh creates a save record for each quest in the list, which the size check
    // below confirms.
    list.CheckQuestSatus();
    ASSERT_EQ(SaveData::current().NPCQuestData.size(), 2u);
    // B is open and free, but A comes first and waits for its floor.
    EXPECT_EQ(list.GetQuest(), -1);
    SaveData::current().Dungeonquest.push_back({});
    SaveData::current().Dungeonquest.back().ID = 20;
    SaveData::current().Dungeonquest.back().IsItDone = 1;
    // GetQuest answers with an index into the list, or -1 when no quest can be offered. Here A is
    // at place 0 and its floor is now done.
    EXPECT_EQ(list.GetQuest(), 0);

    // This writes to the save by key and knows nothing of the list. The quest object learns of it
    // at the next refresh, so the two calls belong in this order.
    NpcQuestController::SavQuestDone("A");
    list.CheckQuestSatus();
    EXPECT_TRUE(first->questCompleted);
    EXPECT_EQ(list.CurrentQuest(), second);
    // A prerequisite still open holds B back.
    second->requirements = {Quest("C", Enums::TypeOfQuest::None)};
    EXPECT_EQ(list.GetQuest(), -1);
    // Refreshing again makes no second record.
    list.CheckQuestSatus();
    EXPECT_EQ(SaveData::current().NPCQuestData.size(), 2u);
}

} // namespace
