/*
 * Plays the village's requests with real items in the hero's bag: apples for the Rabbit, wood at
 * the sawhorse and stones for the Owl. Each test gives too little as well as enough, or repeats
 * the exchange, so that both the refusal and the payment are seen. Talks and contacts are raised
 * directly on the components, and the bag is then counted by item id. The clock is stopped at
 * eight before the scene is entered.
 */
#include "content/scenes/overworld/VillageRequests.h"
#include "content/data/Items.h"
#include "content/data/OwlQuests.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "content/scenes/overworld/VillageOwl.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/crafting/ItemCrafter.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "npc/older/QuestBubbleZone.h"
#include "npc/speech/DialogController.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "quests/older/NpcQuestController.h"
#include "quests/older/QuestSaveData.h"
#include "quests/oldest/QuestController.h"
#include "quests/oldest/QuestUnlockStatusStore.h"
#include "tests/content/PackRoadTest.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Keeps the Rabbit, the holder of the request quests and the hero's bag at hand; the pointers are
// good only for the village load made in SetUp.
class VillageRequestsTest : public PackRoadTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        // Eight in the morning, with the Owl out in its garden.
        TimeController* clock = hub->GetTimeController();
        ASSERT_NE(clock, nullptr);
        // Stops the clock, so the long waits in the tests cannot carry the Owl into another part
        // of its day.
        clock->minutesPerSecond = 0.0f;
        clock->SetTime(8);
        EnterScene(content::VillageScene, 0.5f);
        rabbit = world.runtime.Find(content::RabbitName);
        engine::Object* holder = world.runtime.Find(content::RequestQuestsName);
        ASSERT_TRUE(rabbit && holder);
        npc = rabbit->GetComponent<NPCController>();
        quests = holder->GetComponent<QuestController>();
        ASSERT_TRUE(npc && quests);
        bag = hero->inventory.get();
        ASSERT_NE(bag, nullptr);
    }
    // An item with no stack counts as 0, so a test can check for items used up without handling a
    // missing entry.
    int Held(int id) const {
        const ItemsInventory::Entry stack = bag->GetItemById(id);
        return stack ? stack->quantity : 0;
    }
    // Fails when the bag refuses the item, so that a later count is not blamed on the quest. The
    // quantity is added to what is already held.
    void Give(int id, int quantity) {
        ASSERT_TRUE(bag->AddItem(content::FindItem(id), quantity, false, false));
    }
    // Sets off the interaction on the Rabbit's TalkSpot child, so the hero does not have to stand
    // near it.
    void TalkToRabbit() {
        engine::Object* spot =
            rabbit->transform.Find("TalkSpot") ? &rabbit->transform.Find("TalkSpot")->GetObject() : nullptr;
        ASSERT_NE(spot, nullptr);
        spot->GetComponent<InteractionSource>()->InteractionReceived.Invoke();
    }

    engine::Object* rabbit = nullptr;
    NPCController* npc = nullptr;
    QuestController* quests = nullptr;
    ItemsInventory* bag = nullptr;
};

TEST_F(VillageRequestsTest, TheRabbitAsksForApplesAndPaysAStoolForThem) {
    ASSERT_NE(npc->activeQuest, nullptr);
    EXPECT_EQ(npc->activeQuest->name, "Rabbit_Apples");
    EXPECT_EQ(npc->dialogNPC->conversation, npc->activeQuest->dialog);

    // The request takes three apples: with two nothing is taken, and one more makes three, which
    // the second talk takes in full, leaving 0.
    Give(2, 2);
    TalkToRabbit(); // two apples are not enough: it only asks again
    EXPECT_EQ(Held(2), 2);
    // Gives the first talk time to finish before the Rabbit is spoken to again.
    world.StepSeconds(3.0f);

    Give(2, 1);
    TalkToRabbit();
    EXPECT_EQ(Held(2), 0);
    // Has to be read before the wait below, after which activeQuest is null. The quest is already
    // recorded when the apples go, while the stool is checked only after the wait.
    EXPECT_EQ(QuestUnlockStatusStore::Read().at(npc->activeQuest->idNumber), 1);
    world.StepSeconds(2.5f);
    EXPECT_EQ(Held(20), 1);
    EXPECT_EQ(npc->activeQuest, nullptr);
    EXPECT_EQ(npc->dialogNPC->conversation, quests->defaulConversation);
}

TEST_F(VillageRequestsTest, TheSawhorseTurnsThreeWoodIntoAStoolForTheHeroWhoWalksUp) {
    engine::Object* sawhorse = world.runtime.Find("Sawhorse");
    ASSERT_NE(sawhorse, nullptr);
    ItemCrafter* crafter = sawhorse->GetComponent<ItemCrafter>();
    ASSERT_NE(crafter, nullptr);
    engine::Collider2D* heroBody = hero->GetObject().GetComponentInChildren<engine::Collider2D>();
    ASSERT_NE(heroBody, nullptr);
    // Four wood pay for one stool and leave 4 - 3 = 1. The second contact finds that single piece,
    // too little for another, and must change nothing.
    Give(111, 4);
    // Contact is reported by hand with the hero's own collider, so no physics step is needed.
    crafter->OnContact(*heroBody);
    EXPECT_EQ(Held(111), 1);
    EXPECT_EQ(Held(20), 1);
    crafter->OnContact(*heroBody);
    EXPECT_EQ(Held(111), 1);
    EXPECT_EQ(Held(20), 1);
}

// The Owl's Gather quest as the pack builds it: the bubble by the Owl ticks its stones once the hero
// holds both, and the quest checks them and pays its rewards.
TEST_F(VillageRequestsTest, TheOwlsStonesAreTickedOnceHeldAndThenPaidFor) {
    engine::Object* owl = world.runtime.Find(content::OwlName);
    ASSERT_NE(owl, nullptr);
    NPCController* owlNpc = owl->GetComponent<NPCController>();
    engine::Transform* zoneAt = owl->transform.Find("QuestBubbleZone");
    ASSERT_TRUE(owlNpc && zoneAt);
    QuestBubbleZone* zone = zoneAt->GetObject().GetComponent<QuestBubbleZone>();
    ActiveQuestIndicador* bubble = owlNpc->EmotionsBubble.Get();
    ASSERT_TRUE(zone && bubble && bubble->checkMark.Get());
    const std::shared_ptr<QuestSaveData> quest = owlNpc->CurrentQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->IdKey, content::OwlGatherQuestId);

    // One stone of the two needed: the bubble may show its rows but must leave the check mark off.
    Give(128, 1);
    ASSERT_TRUE(zoneAt->GetObject().ActiveInHierarchy()) << "the Owl is out at this hour";
    zone->HeroArrived();
    EXPECT_TRUE(world.log.Contains("The Owl's bubble shows Mark.Quest"));
    // The quest mark comes first and the rows only after MarkerSeconds; the extra 0.1 carries the
    // step past that limit.
    world.StepSeconds(QuestBubbleZone::MarkerSeconds + 0.1f);
    EXPECT_TRUE(zone->ShowsRows());
    EXPECT_FALSE(bubble->checkMark->ActiveSelf());
    Give(128, 1);
    // The second stone is given while the rows are up, and the tick is expected after one refresh
    // period, without the hero leaving and coming back.
    world.StepSeconds(QuestBubbleZone::RefreshSeconds + 0.1f);
    EXPECT_TRUE(bubble->checkMark->ActiveSelf());
    zone->HeroLeft();
    EXPECT_FALSE(zone->ShowsRows());

    // Handed over (the talk's window takes the stones), the quest has room for its rewards and pays them.
    ASSERT_TRUE(bag->ConsumeItem(content::FindItem(128), 2, false));
    // Read just before the reward, so the check is for ten coins more, whatever the hero already
    // had.
    const int coins = hero->coins();
    // Room is asked for before the reward is given, because the reward includes an item that has
    // to fit in the bag.
    ASSERT_TRUE(quest->CheckIfWillHaveAvailableSpace());
    quest->GiveReward();
    EXPECT_EQ(Held(content::BenchKitId), 1);
    EXPECT_EQ(hero->coins(), coins + 10);
}

} // namespace
