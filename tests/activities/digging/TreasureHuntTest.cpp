#include "activities/digging/TreasureHuntController.h"
#include "activities/digging/TreasureHuntSpot.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/GardenRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(TreasureRouletteTest, ThePrizeIsTheFirstWhoseRunningSumReachesTheDraw) {
    struct Case {
        const char* what;
        std::vector<float> odds;
        float r;
        int prize;
    };
    const Case cases[] = {
        {"even odds, r on the half", {0.5f, 0.5f}, 0.5f, 0},
        {"even odds, r past the half", {0.5f, 0.5f}, 0.51f, 1},
        {"even odds, r at the top", {0.5f, 0.5f}, 1.0f, 1},
        {"r above the total", {0.3f, 0.3f}, 0.9f, 0},
        {"all zero, r zero", {0.0f, 0.0f}, 0.0f, 0},
        {"all zero, r above", {0.0f, 0.0f}, 0.4f, 0},
        {"three prizes, r on a boundary", {0.2f, 0.3f, 0.5f}, 0.5f, 1},
        {"three prizes, r at the first", {0.2f, 0.3f, 0.5f}, 0.2f, 0},
        {"three prizes, r in the last", {0.2f, 0.3f, 0.5f}, 0.75f, 2},
        {"no prizes", {}, 0.3f, 0},
    };
    for (const Case& c : cases) {
        std::vector<Reward> prices;
        for (float p : c.odds)
            prices.push_back({nullptr, 1, p});
        EXPECT_EQ(TreasureHuntSpot::RouletteGift(prices, c.r), c.prize) << c.what;
    }
}

TEST(TreasureHuntControllerTest, DrawsEndOnThinContentAndConsecutiveDrawsDiffer) {
    TestWorld world;
    TreasureHuntController& hunt = world.CreateObject("Hunt").AddComponent<TreasureHuntController>();
    std::vector<int> sequence;
    std::size_t next = 0;
    auto draw = [&](int count) {
        const int value = next < sequence.size() ? sequence[next++] : 0;
        return value % count;
    };
    struct Case {
        const char* what;
        int spots;
        int maxActive;
        std::vector<int> draws;
        std::vector<int> drawn;
    };
    const Case cases[] = {
        {"a repeat is drawn again", 3, 2, {1, 1, 1, 2}, {1, 2}},
        {"only consecutive draws differ", 2, 3, {0, 0, 1, 0}, {0, 1, 0}},
        {"one spot for two draws ends", 1, 2, {0, 0, 0}, {0, 0}},
        {"a single draw", 3, 1, {2}, {2}},
        {"no spots", 0, 2, {}, {}},
    };
    for (const Case& c : cases) {
        hunt.treasureHuntSpots.assign(static_cast<std::size_t>(c.spots), {});
        hunt.maxSpotsActive = c.maxActive;
        sequence = c.draws;
        next = 0;
        hunt.DrawSpots(draw);
        EXPECT_EQ(hunt.activeSpotsIndex, c.drawn) << c.what;
    }
}

// A treasure spot on the rig's hero's path, paying a gem or, the first time, a fixed item.
class TreasureHuntSpotTest : public ::testing::Test {
protected:
    TreasureHuntSpotTest() {
        gem->id = 448;
        gem->name = "Sea Emerald";
        coins->id = TreasureHuntSpot::CoinsItemId;
        coins->name = "Coins";
        engine::Object& place = world.CreateObject("Treasure");
        place.SetActive(false);
        mark = &place.AddComponent<engine::SpriteRenderer>();
        engine::BoxCollider2D& area = place.AddComponent<engine::BoxCollider2D>();
        area.isTrigger = true;
        spot = &place.AddComponent<TreasureHuntSpot>();
        spot->id = "Beach_T1";
        spot->image = engine::Ref<engine::SpriteRenderer>(mark);
        spot->collider = engine::Ref<engine::Collider2D>(&area);
        spot->rewardsNormal = {{gem, 2, 1.0f}};
    }
    void TearDown() override { SaveData::current(nullptr); }
    void Wake() {
        spot->GetObject().SetActive(true);
        world.StepFrames(1);
        spot->OnTriggerEnter2D(*garden.collider);
    }
    int Held(const std::shared_ptr<ItemData>& item) const {
        const std::shared_ptr<InventoryItem> entry = garden.bag->GetItemByItemData(item.get());
        return entry ? entry->Quantity() : 0;
    }
    int Records() const {
        int count = 0;
        for (const BushSaveData& record : SaveData::current().BerriesBushes)
            count += record.id == spot->id ? 1 : 0;
        return count;
    }

    TestWorld world{1.0f / 50.0f};
    GardenRig garden{world};
    std::shared_ptr<ItemData> gem = std::make_shared<ItemData>();
    std::shared_ptr<ItemData> coins = std::make_shared<ItemData>();
    TreasureHuntSpot* spot = nullptr;
    engine::SpriteRenderer* mark = nullptr;
};

TEST_F(TreasureHuntSpotTest, AFullBagLeavesTheTreasureInTheGroundAndTheSpotLive) {
    Wake();
    ASSERT_TRUE(spot->firstTime);
    garden.bag->inventorySize = 0;
    spot->HoleFinished();
    world.StepSeconds(TreasureHuntSpot::disarmSeconds + 0.1f);
    EXPECT_EQ(Held(gem), 0);
    EXPECT_FALSE(spot->used) << "the spot is not dug";
    EXPECT_EQ(Records(), 0) << "nor recorded as dug for later visits";
    EXPECT_EQ(SaveData::current().DiggingSpotsSaveData[spot->id].firstTimeDiscovered, 0);
    EXPECT_TRUE(mark->Enabled()) << "its mark still shows";
    EXPECT_TRUE(garden.shovel->Enabled()) << "Zad, still on it, can dig again once he has room";

    garden.bag->inventorySize = 15;
    spot->HoleFinished();
    EXPECT_EQ(Held(gem), 1) << "the first find is one of the prize";
    EXPECT_TRUE(spot->used);
    EXPECT_EQ(Records(), 1);
    EXPECT_EQ(SaveData::current().DiggingSpotsSaveData[spot->id].firstTimeDiscovered, 1);
    EXPECT_FALSE(mark->Enabled());
    world.StepSeconds(TreasureHuntSpot::disarmSeconds + 0.1f);
    EXPECT_FALSE(garden.shovel->Enabled());
}

TEST_F(TreasureHuntSpotTest, AFirstFindGivesTheFixedItemOnceAndCoinsLeaveTheSpotLiveNextVisit) {
    auto map = std::make_shared<ItemData>();
    map->id = 433;
    map->name = "Ancient Coin";
    spot->itemToGiveFirstTime = map;
    spot->rewardsNormal = {{coins, 30, 1.0f}};
    SaveData::current().PlayerCoins = 990;
    Wake();
    spot->HoleFinished();
    EXPECT_EQ(Held(map), 1);
    EXPECT_EQ(SaveData::current().PlayerCoins, 990);

    // The next visit: the item record keeps the spot dug, so a fresh spot of another id is dug for coins.
    spot->used = false;
    spot->firstTime = false;
    spot->id = "Beach_T2";
    spot->HoleFinished();
    EXPECT_EQ(SaveData::current().PlayerCoins, 999) << "the purse caps at 999";
    EXPECT_EQ(Records(), 0) << "coins write no record: the spot is live when the zone is entered again";
}

} // namespace
