/*
 * Tests a quest giver that works from a list of quest ids, with their statuses kept in a shared
 * database. The current request is picked when the component starts, as the first in its list not
 * yet done, and handing in items pays for it without advancing the index. Showing a request goes
 * through a displayer, replaced here by one that records ids, and is held back while constraints
 * are unmet.
 */
#include "quests/requests/QuestSource.h"
#include "engine/core/Object.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "quests/oldest/QuestData.h"
#include "quests/oldest/QuestDisplayer.h"
#include "quests/oldest/QuestDisplayerBubble.h"
#include "quests/oldest/QuestStatus.h"
#include "quests/oldest/QuestStatusDataBase.h"
#include "quests/oldest/RequestData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class Shown final : public QuestDisplayer {
public:
    std::vector<std::string> ids;
    void DisplayQuest(QuestStatus& status) override { ids.push_back(status.Quest()->Id()); }
};

class QuestSourceTest : public ::testing::Test {
protected:
    TestWorld world;
    HubRig rig{world};
    ItemsInventory& bag = *rig.hero->inventory;
    std::shared_ptr<ItemData> wood = std::make_shared<ItemData>();
    std::shared_ptr<QuestStatusDataBase> database = std::make_shared<QuestStatusDataBase>();

    QuestSourceTest() {
        wood->id = 1;
        wood->name = "Wood";
        auto request = std::make_shared<RequestData>();
        request->requestedItem = wood;
        request->requestedQuantity = 2;
        for (const char* id : {"first", "second", "third"}) {
            auto quest = std::make_shared<QuestData>();
            quest->id = id;
            // All three quests share one request object, so completing any of them costs 2 wood.
            quest->requests = {request};
            database->quests.push_back(quest);
        }
        // No quest in this database has that id, so "third" stays unavailable throughout.
        database->quests[2]->constraints = {"elsewhere"};
    }

    QuestSource& Source(std::vector<std::string> ids, Shown* shown = nullptr) {
        engine::Object& object = world.CreateObject("Giver");
        QuestSource& source = object.AddComponent<QuestSource>();
        source.database = database;
        source.quests = std::move(ids);
        if (shown) source.questDisplayer = engine::Ref<QuestDisplayer>(shown);
        // The fields must be set before this frame runs: the component starts in it and chooses
        // its current request from them.
        world.StepFrames(1);
        return source;
    }
};

TEST_F(QuestSourceTest, ItsCurrentRequestIsTheFirstNotYetDoneWhenItStarts) {
    bag.AddItem(wood, 2, false, false);
    // Has to happen before the source is made, because the index is chosen at start; with "first"
    // done it becomes 1.
    ASSERT_TRUE(database->GetQuestWithStatus("first")->TryToComplete(bag));
    QuestSource& source = Source({"first", "second"});
    EXPECT_EQ(source.currentQuestIndex, 1);
    ASSERT_NE(source.CurrentQuest(), nullptr);
    EXPECT_EQ(source.CurrentQuest()->Quest()->Id(), "second");

    QuestSource& idle = Source({});
    EXPECT_EQ(idle.CurrentQuest(), nullptr);
}

TEST_F(QuestSourceTest, AHandInCompletesTheCurrentRequestButDoesNotMoveOnUntilTheSceneStartsAgain) {
    QuestSource& source = Source({"first", "second"});
    int received = 0;
    int completed = 0;
    engine::Subscription r = source.InteractionReceived.Subscribe([&] { ++received; });
    engine::Subscription c = source.QuestCompleted.Subscribe([&] { ++completed; });
    bag.AddItem(wood, 1, false, false);
    EXPECT_FALSE(source.CompleteQuest(bag));
    // 1 + 3 = 4 wood, so paying 2 leaves 2, enough for a second payment that must not happen.
    bag.AddItem(wood, 3, false, false);
    EXPECT_TRUE(source.CompleteQuest(bag));
    // The refused attempt counts as an interaction too, hence 2 received against 1 completed.
    EXPECT_EQ(received, 2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(database->GetQuestStatus("first"));
    EXPECT_EQ(source.currentQuestIndex, 0);
    EXPECT_TRUE(source.CompleteQuest(bag)) << "a done request answers at once";
    EXPECT_EQ(bag.GetItemByItemData(wood.get())->quantity, 2);
}

TEST_F(QuestSourceTest, InteractingShowsTheRequestOnlyOnceItsConstraintsAreDone) {
    QuestSource& waiting = Source({"third"}, &world.CreateObject("Shown").AddComponent<Shown>());
    Shown& seen = static_cast<Shown&>(*waiting.questDisplayer.Get());
    waiting.DisplayQuest();
    EXPECT_TRUE(seen.ids.empty());
    // Both sources share one recorder, so a list holding just "first" also shows that "third"
    // never reached it.
    QuestSource& free = Source({"first"}, &seen);
    free.DisplayQuest();
    EXPECT_EQ(seen.ids, (std::vector<std::string>{"first"}));

    QuestDisplayerBubble& bubble = world.CreateObject("Bubble").AddComponent<QuestDisplayerBubble>();
    bubble.DisplayQuest(*free.CurrentQuest()); // shows nothing, and harms nothing
    EXPECT_EQ(seen.ids.size(), 1u);
}

} // namespace
