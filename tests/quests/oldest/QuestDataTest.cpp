/*
 * Checks how quests that ask for items are paid from the hero's bag, from a single quest up to its
 * status, the status database and a consumer placed in the world. Completing a quest takes the
 * asked amounts from the bag and raises an event. A status remembers that it is done, the database
 * finds statuses by quest id, and constraints name other quests that must be done first. The
 * consumer takes no bag argument and reaches the hero's through its game data.
 */
#include "quests/oldest/QuestData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "quests/oldest/ItemsConsumer.h"
#include "quests/oldest/QuestStatus.h"
#include "quests/oldest/QuestStatusDataBase.h"
#include "quests/oldest/RequestData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestItems.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using testitems::Item;

std::shared_ptr<RequestData> Asks(std::shared_ptr<ItemData> item, int quantity) {
    auto request = std::make_shared<RequestData>();
    request->requestedItem = std::move(item);
    request->requestedQuantity = quantity;
    return request;
}

std::shared_ptr<QuestData> Request(const std::string& id, std::vector<std::shared_ptr<RequestData>> requests,
                                   std::vector<std::string> constraints = {}) {
    auto quest = std::make_shared<QuestData>();
    quest->id = id;
    quest->requests = std::move(requests);
    quest->constraints = std::move(constraints);
    return quest;
}

class QuestDataTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order: the rig is built from the world and the bag
    // refers to the rig's hero, so these three must stay in this order.
    TestWorld world;
    HubRig rig{world};
    ItemsInventory& bag = *rig.hero->inventory;
    std::shared_ptr<ItemData> wood = Item(1, "Wood");
    std::shared_ptr<ItemData> stone = Item(3, "Stone");

    // A missing stack counts as zero, so a stack paid out in full and an item never held read the
    // same.
    int Held(const std::shared_ptr<ItemData>& item) const {
        const ItemsInventory::Entry stack = bag.GetItemByItemData(item.get());
        return stack ? stack->quantity : 0;
    }
};

TEST_F(QuestDataTest, EveryRequestMustBeHeldInFullBeforeAnythingIsTaken) {
    struct Case {
        const char* what;
        int wood;
        int stone;
        bool completes;
    };
    // The quest asks for 2 wood and 1 stone. With 2 wood and 0 stone the first request could be
    // paid, yet the wood must still be 2 afterwards, which would fail if items were taken request
    // by request.
    const Case cases[] = {
        {"both held in full", 2, 1, true}, {"more than asked", 5, 3, true}, {"the first short", 1, 1, false},
        {"the last short", 2, 0, false},   {"nothing held", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bag is shared by the whole loop; leftovers such as the 3 wood from 5 - 2 would
        // otherwise count towards the next case.
        bag.ClearIventory();
        if (c.wood > 0) bag.AddItem(wood, c.wood, false, false);
        if (c.stone > 0) bag.AddItem(stone, c.stone, false, false);
        std::shared_ptr<QuestData> quest = Request("Q", {Asks(wood, 2), Asks(stone, 1)});
        EXPECT_EQ(quest->CanBeCompleted(bag), c.completes);
        EXPECT_EQ(quest->CompleteQuest(bag), c.completes);
        EXPECT_EQ(Held(wood), c.completes ? c.wood - 2 : c.wood);
        EXPECT_EQ(Held(stone), c.completes ? c.stone - 1 : c.stone);
    }
    EXPECT_TRUE(Request("none", {})->CanBeCompleted(bag));
}

TEST_F(QuestDataTest, TheCompletionIsRaisedBeforeTheItemsLeaveTheBag) {
    bag.AddItem(stone, 2, false, false);
    std::shared_ptr<QuestData> quest = Request("Q", {Asks(stone, 2)});
    // No held count is negative, so -1 would show that the event never fired, and 0 that it fired
    // after the items were taken.
    int heldWhenRaised = -1;
    engine::Subscription s =
        quest->QuestCompleted.Subscribe([&](QuestData&) { heldWhenRaised = Held(stone); });
    EXPECT_TRUE(quest->CompleteQuest(bag));
    EXPECT_EQ(heldWhenRaised, 2);
    EXPECT_EQ(Held(stone), 0);
}

TEST_F(QuestDataTest, ADoneStatusAnswersTrueWithoutTouchingTheBag) {
    bag.AddItem(stone, 1, false, false);
    QuestStatus status(Request("Q", {Asks(stone, 1)}));
    int raised = 0;
    engine::Subscription s = status.QuestCompleted.Subscribe([&](QuestStatus&) { ++raised; });
    EXPECT_TRUE(status.TryToComplete(bag));
    EXPECT_EQ(Held(stone), 0);
    // A second stone makes a repeated payment visible: it would drop the count to 0 again.
    bag.AddItem(stone, 1, false, false);
    EXPECT_TRUE(status.TryToComplete(bag));
    EXPECT_EQ(Held(stone), 1);
    EXPECT_EQ(raised, 1);

    QuestStatus shortOne(Request("R", {Asks(stone, 4)}));
    EXPECT_FALSE(shortOne.TryToComplete(bag));
    EXPECT_FALSE(shortOne.IsCompleted());
    EXPECT_EQ(Held(stone), 1);
}

TEST_F(QuestDataTest, TheDatabaseMakesItsStatusesOnFirstUseAndReportsCompletions) {
    auto database = std::make_shared<QuestStatusDataBase>();
    database->quests = {Request("first", {Asks(stone, 1)}), Request("second", {Asks(wood, 1)}, {"first"})};
    EXPECT_FALSE(database->IsDatabaseCreated());
    // This lookup is what creates the statuses, so the check that none exist yet has to come
    // before it.
    EXPECT_FALSE(database->GetQuestStatus("first"));
    EXPECT_TRUE(database->IsDatabaseCreated());
    EXPECT_EQ(database->GetQuestWithStatus("missing"), nullptr);
    EXPECT_EQ(database->GetQuest("second"), database->quests[1]);

    std::vector<std::string> changed;
    engine::Subscription s =
        database->QuestStatusChanged.Subscribe([&](const std::string& id) { changed.push_back(id); });
    QuestStatus* second = database->GetQuestWithStatus("second");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsAvailable(*database));
    bag.AddItem(stone, 1, false, false);
    ASSERT_TRUE(database->GetQuestWithStatus("first")->TryToComplete(bag));
    EXPECT_TRUE(database->GetQuestStatus("first"));
    EXPECT_TRUE(second->IsAvailable(*database));
    // "second" becoming available is not a status change; only the completion of "first" is
    // reported.
    EXPECT_EQ(changed, (std::vector<std::string>{"first"}));
}

TEST_F(QuestDataTest, TheConsumerHandsInOnlyAFullRequestFromTheHerosBag) {
    ItemsConsumer& consumer = world.CreateObject("Basket").AddComponent<ItemsConsumer>();
    consumer.gameData = rig.data;
    // The unmet constraint does not stop TryToComplete: the hand-in below succeeds on 2 + 1 = 3
    // wood, while IsAvailable still answers false until "before" is done.
    consumer.quest = Request("Q", {Asks(wood, 3)}, {"before"});
    int done = 0;
    engine::Subscription s = consumer.QuestCompleted.Subscribe([&] { ++done; });
    bag.AddItem(wood, 2, false, false);
    consumer.TryToComplete();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Held(wood), 2);
    bag.AddItem(wood, 1, false, false);
    consumer.TryToComplete();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Held(wood), 0);

    auto database = std::make_shared<QuestStatusDataBase>();
    database->quests = {Request("before", {})};
    EXPECT_FALSE(consumer.IsAvailable(*database));
    bag.AddItem(wood, 1, false, false);
    ASSERT_TRUE(database->GetQuestWithStatus("before")->TryToComplete(bag));
    EXPECT_TRUE(consumer.IsAvailable(*database));
}

} // namespace
