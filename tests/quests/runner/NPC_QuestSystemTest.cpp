#include "quests/runner/NPC_QuestSystem.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "quests/actions/QuestAction.h"
#include "quests/actions/QuestActionEarnCoins.h"
#include "quests/actions/QuestActionEarnHearts.h"
#include "quests/actions/QuestActionEarnItem.h"
#include "quests/conditions/QuestConditionDummyAlwaysFalse.h"
#include "quests/conditions/QuestConditionDummyAlwaysTrue.h"
#include "quests/config/NPC_AllQuestsConfiguration.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/give/NPCInteractionWindow.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<ItemData> Item(int id, const std::string& name) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    item->name = name;
    item->sprite = std::make_shared<engine::Sprite>();
    return item;
}

std::shared_ptr<QuestActionEarnItem> Reward(const std::shared_ptr<ItemData>& item, int count) {
    auto reward = std::make_shared<QuestActionEarnItem>();
    reward->item = item;
    reward->count = count;
    return reward;
}

// An action that notes when it ran and what the save said then.
class Probe final : public QuestAction {
public:
    explicit Probe(std::function<void()> onRun) : onRun(std::move(onRun)) {}
    std::string_view TypeName() const override { return "Probe"; }

protected:
    engine::Routine ActionRoutine() override {
        onRun();
        co_return;
    }

private:
    std::function<void()> onRun;
};

class NPC_QuestSystemTest : public ::testing::Test {
protected:
    NPC_QuestSystemTest() {
        quest->id = "DOG_Q1";
        list->quests = {quest, next};
        next->id = "DOG_Q2";
        runner->questsConfiguration = list;
        runner->npcName = "NPC_DOG_01";
        runner->isVerbose = false;
    }

    void Talk() {
        runner->StartRoutine(runner->StartCurrentQuestRoutine());
        world.StepFrames(2);
    }
    void Choose(const std::shared_ptr<ItemData>& item) {
        for (std::size_t i = 0; i < window->cells.size(); ++i)
            if (window->cells[i]->item == item) window->SelectCell(static_cast<int>(i));
        window->ConfirmItem();
    }
    std::shared_ptr<Probe> Note(std::vector<std::string>& ran, const std::string& what) {
        return std::make_shared<Probe>([&ran, what] { ran.push_back(what); });
    }
    int Held(const std::shared_ptr<ItemData>& item) const {
        const ItemsInventory::Entry stack = bag().GetItemByItemData(item.get());
        return stack ? stack->Quantity() : 0;
    }
    ItemsInventory& bag() const { return *hero->inventory; }

    TestWorld world;
    NPCInteractionWindow* window = nullptr;
    NPC_QuestSystem* runner = nullptr;
    HubRig rig{world, {}, [this](HubRig& built) {
                   window = &built.CreateObject("GiveItem").AddComponent<NPCInteractionWindow>();
                   built.hub->npcInteractionWindow = window;
                   runner = &built.CreateObject("Dog").AddComponent<NPC_QuestSystem>();
               }};
    GameController* hub = rig.hub;
    PlayerController* hero = rig.hero;
    std::shared_ptr<NPC_AllQuestsConfiguration> list = std::make_shared<NPC_AllQuestsConfiguration>();
    std::shared_ptr<QuestConfiguration> quest = std::make_shared<QuestConfiguration>();
    std::shared_ptr<QuestConfiguration> next = std::make_shared<QuestConfiguration>();
    std::shared_ptr<ItemData> wood = Item(111, "Wood"), apple = Item(2, "Apple"), stone = Item(128, "Stone");
};

// Free entries, plus the stacks the hand-over empties, against the item rewards; a reward that
// joins a stack must also keep it within the stack limit.
TEST_F(NPC_QuestSystemTest, TheBagCheckWeighsFreeEntriesAgainstItemRewards) {
    struct Case {
        const char* name;
        int size;         // entries the bag may hold; the bag holds wood (and stone) stacks
        int woodHeld;     // 0: none
        bool stoneToo;    // a second stack
        int woodAsked;    // 0: nothing to hand over
        int appleRewards; // EarnItem actions of 1 Apple
        int appleHeld;    // a stack of apples already held
        bool force;
        bool coinsOnly; // the only reward is coins
        bool full;
    };
    const Case cases[] = {
        {"full bag, one item reward", 1, 1, false, 0, 1, 0, false, false, true},
        {"full bag, forced", 1, 1, false, 0, 0, 0, true, false, true},
        {"full bag, only coins", 1, 1, false, 0, 0, 0, false, true, false},
        {"the hand-over empties a stack for the reward", 1, 2, false, 2, 1, 0, false, false, false},
        {"a stack left behind frees nothing", 1, 3, false, 2, 1, 0, false, false, true},
        {"one free entry, two rewards", 3, 1, true, 0, 2, 0, false, false, true},
        {"one free entry, one reward", 3, 1, true, 0, 1, 0, false, false, false},
        {"a reward stack at its limit", 5, 1, false, 0, 1, 10, false, false, true},
        {"a reward stack with room", 5, 1, false, 0, 1, 9, false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ItemsInventory held;
        held.inventorySize = test.size + (test.appleHeld ? 1 : 0);
        held.MaxQntPerObject = 10;
        held.AddItem(wood, test.woodHeld, false, false);
        if (test.stoneToo) held.AddItem(stone, 1, false, false);
        if (test.appleHeld) held.AddItem(apple, test.appleHeld, false, false);
        QuestConfiguration checked;
        checked.forceNotFullBagToComplete = test.force;
        if (test.woodAsked) checked.giveItemsConfiguration.itemsToGive.push_back({{wood}, test.woodAsked});
        for (int i = 0; i < test.appleRewards; ++i)
            checked.onCompletedActions.push_back(Reward(apple, 1));
        if (test.coinsOnly) checked.onCompletedActions.push_back(std::make_shared<QuestActionEarnCoins>());
        EXPECT_EQ(NPC_QuestSystem::IsBagFullAfterItemExchange(checked, held), test.full);
    }
}

// The whole request: the wood is chosen and taken, the quest is saved as completed before any
// reward, the rewards arrive and the next quest becomes current.
TEST_F(NPC_QuestSystemTest, HandingOverTheWoodCompletesTheQuestBeforeItsRewards) {
    bag().AddItem(stone, 1, false, false);
    bag().AddItem(wood, 5, false, false);
    quest->completeQuestConditions = {std::make_shared<QuestConditionDummyAlwaysTrue>()};
    quest->giveItemsConfiguration.itemsToGive.push_back({{wood}, 3});
    bool completedAtReward = false;
    auto coins = std::make_shared<QuestActionEarnCoins>();
    coins->amount = 20;
    quest->onCompletedActions = {std::make_shared<Probe>([&] { completedAtReward = quest->IsCompleted(); }),
                                 coins, Reward(apple, 2)};
    hero->coins(50);

    Talk();
    EXPECT_TRUE(quest->IsStarted());
    ASSERT_TRUE(window->isWindowOpen());
    Choose(stone); // not asked for: stays in the bag, the window stays open
    EXPECT_TRUE(window->isWindowOpen());
    Choose(wood);
    EXPECT_FALSE(window->isWindowOpen());
    EXPECT_EQ(Held(wood), 2);
    EXPECT_EQ(Held(stone), 1);
    world.StepSeconds(5.0f);
    EXPECT_TRUE(completedAtReward);
    EXPECT_EQ(hero->coins(), 70);
    EXPECT_EQ(SaveData::current().PlayerCoins, 70);
    EXPECT_EQ(Held(apple), 2);
    EXPECT_EQ(runner->GetCurrentQuest(), next);
    EXPECT_FALSE(hero->IsHeld(NPCInteractionWindow::HeroKey));
}

// Items are never taken for a quest that will be cancelled: with its completion conditions
// failed there is no hand-over at all.
TEST_F(NPC_QuestSystemTest, NoItemsAreTakenWhenTheQuestWillBeCancelled) {
    bag().AddItem(wood, 3, false, false);
    quest->completeQuestConditions = {std::make_shared<QuestConditionDummyAlwaysFalse>()};
    quest->giveItemsConfiguration.itemsToGive.push_back({{wood}, 3});
    std::vector<std::string> ran;
    quest->onCompletedActions = {Note(ran, "completed")};
    quest->onCancelledActions = {Note(ran, "cancelled")};
    Talk();
    EXPECT_FALSE(window->isWindowOpen());
    window->ConfirmItem();
    world.StepSeconds(1.0f);
    EXPECT_EQ(Held(wood), 3);
    EXPECT_EQ(ran, std::vector<std::string>{"cancelled"});
    EXPECT_TRUE(quest->IsStarted());
    EXPECT_FALSE(quest->IsCompleted());
}

// The player closing the window cancels the quest, and a later window's confirmations are not
// taken for this hand-over.
TEST_F(NPC_QuestSystemTest, ClosingTheWindowCancelsAndStopsListening) {
    bag().AddItem(wood, 3, false, false);
    quest->giveItemsConfiguration.itemsToGive.push_back({{wood}, 3});
    std::vector<std::string> ran;
    quest->onCancelledActions = {Note(ran, "cancelled")};
    Talk();
    ASSERT_TRUE(window->isWindowOpen());
    rig.input->ActionCloseWindow.Invoke();
    world.StepFrames(2);
    EXPECT_EQ(ran, std::vector<std::string>{"cancelled"});
    hub->ShowNPCInteractionOptions(); // someone else's hand-over
    Choose(wood);
    EXPECT_EQ(Held(wood), 3);
    EXPECT_TRUE(runner->selectedItemsToGive.empty());
    hub->HideNPCInteractionOptions();
}

// With both options chosen, the entry is met by the one held in its amount, and that one is taken.
TEST_F(NPC_QuestSystemTest, AnEntryIsMetAndPaidByTheOptionHeldInItsAmount) {
    bag().AddItem(wood, 1, false, false);
    bag().AddItem(stone, 4, false, false);
    quest->giveItemsConfiguration.itemsToGive.push_back({{wood, stone}, 2});
    Talk();
    Choose(wood);
    EXPECT_TRUE(window->isWindowOpen()) << "one wood does not meet an entry of two";
    Choose(wood); // a repeated choice is ignored
    EXPECT_EQ(runner->selectedItemsToGive.size(), 1u);
    Choose(stone);
    EXPECT_FALSE(window->isWindowOpen());
    EXPECT_EQ(Held(wood), 1);
    EXPECT_EQ(Held(stone), 2);
    world.StepFrames(3);
    EXPECT_TRUE(quest->IsCompleted());
}

// A bag that cannot take the reward ends the talk with the bag-full actions; the quest stays open
// and its start actions run again on the next talk.
TEST_F(NPC_QuestSystemTest, AFullBagRunsTheBagFullActionsAndKeepsTheQuestOpen) {
    // Every entry taken (the hero keeps the bag at its phase's size).
    for (int id = 1; id <= bag().inventorySize; ++id)
        bag().AddItem(Item(200 + id, "Thing"), 1, false, false);
    std::vector<std::string> ran;
    quest->startQuestActions = {Note(ran, "start")};
    quest->onBagFullActions = {Note(ran, "bag full")};
    quest->onCancelledActions = {Note(ran, "cancelled")};
    quest->onCompletedActions = {Reward(apple, 1)};
    Talk();
    world.StepFrames(3);
    Talk();
    world.StepFrames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"start", "bag full", "start", "bag full"}));
    EXPECT_TRUE(quest->IsStarted());
    EXPECT_FALSE(quest->IsCompleted());
    EXPECT_EQ(SaveData::current().NPCQuestDataStarted.size(), 1u);
}

TEST_F(NPC_QuestSystemTest, WithoutAQuestListThereIsNothingToStart) {
    runner->questsConfiguration = nullptr;
    EXPECT_FALSE(runner->HasQuest());
    EXPECT_FALSE(runner->CanStartCurrentQuest());
    EXPECT_EQ(runner->GetCurrentQuest(), nullptr);
    runner->questsConfiguration = std::make_shared<NPC_AllQuestsConfiguration>();
    EXPECT_FALSE(runner->HasQuest());
}

} // namespace
