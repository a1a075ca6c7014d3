/*
 * Tests the hero's interaction from the key press to the objects that answer it. A press starts
 * the action and roots the hero, the message StartInteraction looks for targets in a circle before
 * him, and FinishInteraction frees him. Tests that care only about the targets call
 * StartInteraction directly and skip the press. Villagers add a condition of their own: the hero
 * must carry the villager's name, which the talk zone gives him.
 */
#include "engine/physics/BoxCollider2D.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "npc/villagers/NPCMainController.h"
#include "player/interaction/InteractionSource.h"
#include "quests/oldest/QuestData.h"
#include "quests/oldest/QuestDisplayer.h"
#include "quests/oldest/QuestStatusDataBase.h"
#include "quests/requests/QuestSource.h"
#include "tests/support/HeroRig.h"
#include <gtest/gtest.h>

namespace {

// Counts the requests a quest source shows.
class ShownRequests final : public QuestDisplayer {
public:
    int count = 0;
    void DisplayQuest(QuestStatus&) override { ++count; }
};

class PlayerInteractionTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    HeroRig rig{world};
    PlayerInteraction& interaction = *rig.interaction;

    void SetUp() override {
        // Centres the search half a unit below the hero. Targets near (0, -0.5) are meant to be
        // found while the hero stands at the origin.
        engine::Object& front = rig.object->CreateChild("InteractionOrigin");
        front.transform.SetLocalPosition({0.0f, -0.5f, 0.0f});
        interaction.interactionOrigin = &front.transform;
        interaction.interactionSize = 0.5f;
    }

    // Creates an object with a trigger box, through which the circle search can find it, and puts
    // the tested component on it.
    template <class C> C& Place(const std::string& name, engine::Vector2 at) {
        engine::Object& o = world.CreateObject(name);
        o.transform.SetPosition({at.x, at.y, 0.0f});
        engine::BoxCollider2D& box = o.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        return o.AddComponent<C>();
    }
    // The counter is captured by reference, so it must outlive the returned subscription; the
    // tests declare their counters first for that reason.
    static engine::Subscription Count(InteractionSource& source, int& calls) {
        return source.InteractionReceived.Subscribe([&calls] { ++calls; });
    }
    void Press() {
        rig.hero->ActionTry(true);
        rig.hero->ActionTry(false);
    }
};

TEST_F(PlayerInteractionTest, ThePressPlaysTheActionAndHoldsTheHeroStillUntilItsEnd) {
    int performed = 0;
    engine::Subscription seen = interaction.InteractionPerformed.Subscribe([&] { ++performed; });
    Press();
    EXPECT_TRUE(rig.animator->IsTriggerSet("actionTriggered"));
    EXPECT_TRUE(interaction.interacting);
    EXPECT_FALSE(rig.movement->movementEnabled);
    Press(); // ignored while the action plays
    EXPECT_EQ(performed, 1);
    // Stands in for the event at the end of the action animation, which these tests do not play.
    rig.object->SendMessage("FinishInteraction");
    EXPECT_FALSE(interaction.interacting);
    EXPECT_TRUE(rig.movement->movementEnabled);
}

TEST_F(PlayerInteractionTest, EveryEnabledActiveTargetInTheCircleIsTold) {
    int first = 0, second = 0, disabled = 0, inactive = 0, far = 0;
    InteractionSource& a = Place<InteractionSource>("SignA", {0.3f, -0.5f});
    InteractionSource& b = Place<InteractionSource>("SignB", {-0.3f, -0.6f});
    InteractionSource& off = Place<InteractionSource>("Off", {0.0f, -0.4f});
    InteractionSource& hidden = Place<InteractionSource>("Hidden", {0.0f, -0.7f});
    InteractionSource& away = Place<InteractionSource>("Away", {5.0f, 5.0f});
    engine::Subscription ta = Count(a, first), tb = Count(b, second), tc = Count(off, disabled),
                         td = Count(hidden, inactive), te = Count(away, far);
    // One source is disabled as a component and the next has its whole object switched off. Both
    // lie inside the circle, so only their state can keep them from being told.
    off.SetEnabled(false);
    world.StepFrames(1);
    hidden.GetObject().SetActive(false);

    Press();
    // The press alone informs nobody; the targets are searched when this message arrives in the
    // middle of the action.
    rig.object->SendMessage("StartInteraction");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(disabled, 0);
    EXPECT_EQ(inactive, 0);
    EXPECT_EQ(far, 0);
}

TEST_F(PlayerInteractionTest, AnItemAndAVillagerInTheCircleAreCollectedAndTold) {
    auto berry = std::make_shared<ItemData>();
    berry->id = 40;
    ItemSource& item = Place<ItemSource>("Berry", {0.2f, -0.5f});
    item.SetItem(berry, 3);
    int collected = 0;
    engine::Subscription c = item.ItemCollected.Subscribe([&] { ++collected; });
    InteractionSource& villager = Place<InteractionSource>("Villager", {-0.2f, -0.5f});
    int told = 0;
    engine::Subscription t = Count(villager, told);

    Press();
    rig.object->SendMessage("StartInteraction");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(collected, 1);
    ASSERT_EQ(rig.bag->Items().size(), 1u);
    // A collected item is switched off in the scene, so it cannot be picked up a second time.
    EXPECT_FALSE(item.GetObject().ActiveSelf());
    ASSERT_EQ(SaveData::current().Inventoryitems.size(), 1u);
    // The save stores the id less one: item 40 is written as 39.
    EXPECT_EQ(SaveData::current().Inventoryitems[0].IDItem, 39);
}

TEST_F(PlayerInteractionTest, OneObjectCanBeBothInteractableAndCollectable) {
    engine::Object& both = world.CreateObject("Both");
    both.transform.SetPosition({0.0f, -0.5f, 0.0f});
    both.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    QuestSource& quest = both.AddComponent<QuestSource>();
    ShownRequests& shown = both.AddComponent<ShownRequests>();
    quest.questDisplayer = engine::Ref<QuestDisplayer>(&shown);
    quest.database = std::make_shared<QuestStatusDataBase>();
    quest.database->quests = {std::make_shared<QuestData>()};
    quest.database->quests[0]->id = "Q";
    quest.quests = {"Q"};
    // Must follow the database and the id list, because the current quest is chosen from them.
    quest.SelectCurrentQuest();
    ItemSource& item = both.AddComponent<ItemSource>();
    item.SetItem(std::make_shared<ItemData>());
    // The item was handed over as a shared pointer, so its id can still be set through the source.
    item.Item()->id = 12;
    interaction.StartInteraction();
    // Both answers are needed: a search that stopped at the first component it found would show
    // the request or collect the item, but not both.
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(rig.bag->Items().size(), 1u);
}

TEST_F(PlayerInteractionTest, APressInTheUiMapStartsNothing) {
    rig.hero->SwitchCurActionMap("UI");
    rig.input->InteractionAction();
    // Goes past the check made by the input, so that the hero's own check of the action map is
    // tested as well.
    rig.input->StartTrackingAction(); // an accepted press that reaches the hero anyway
    EXPECT_FALSE(interaction.interacting);
    EXPECT_TRUE(world.log.Contains("bloqueado por action map2"));
}

TEST_F(PlayerInteractionTest, AHeldKeyStopsAnInteractionAndRefusesNewOnes) {
    Press();
    // The key does two things here: it ends the running action, and it blocks the next press until
    // the same key is released.
    rig.hero->StopPlayerActions("npccontrol_dialogue");
    EXPECT_FALSE(interaction.interacting);
    Press();
    EXPECT_FALSE(interaction.interacting);
    rig.hero->ResumePlayerActions("npccontrol_dialogue");
    Press();
    EXPECT_TRUE(interaction.interacting);
}

TEST_F(PlayerInteractionTest, AtATreeTheHeroShakesItUnlessAVillagerIsAtHand) {
    interaction.isNearTree = true;
    Press();
    EXPECT_TRUE(rig.animator->IsTriggerSet("Shake"));
    EXPECT_EQ(rig.movement->CurrentFacingVertical(), Enums::Direction::Down);
    // Without this the second press would be ignored, as the shake counts as a running
    // interaction.
    interaction.FinishInteraction();
    // A trigger left over from the first press would make the last check fail although the hero
    // did not shake again.
    rig.animator->ResetTrigger("Shake");

    // The hero is still near the tree, but a named villager takes precedence and the normal action
    // plays.
    rig.hero->npcNameToInteract = "Earl";
    Press();
    EXPECT_TRUE(rig.animator->IsTriggerSet("actionTriggered"));
    EXPECT_FALSE(rig.animator->IsTriggerSet("Shake"));
}

TEST_F(PlayerInteractionTest, VillagerSourcesAnswerOnlyWithAVillagerNamed) {
    InteractionSource& source = Place<InteractionSource>("Villager", {0.0f, -0.5f});
    // Marks the source as a villager's, so it stays silent until the hero has a name to talk to.
    source.isNPCInteraction = true;
    int told = 0;
    engine::Subscription t = Count(source, told);
    interaction.StartInteraction();
    EXPECT_EQ(told, 0);
    rig.hero->npcNameToInteract = "Earl";
    interaction.StartInteraction();
    EXPECT_EQ(told, 1);
}

TEST_F(PlayerInteractionTest, AVillagerTalksOnlyToTheHeroInItsZoneAndReleasesHim) {
    engine::Object& earl = world.CreateObject("Earl");
    earl.transform.SetPosition({0.0f, -0.5f, 0.0f});
    earl.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    NPCMainController& npc = earl.AddComponent<NPCMainController>();
    npc.idName = "Earl";
    npc.willStayOnInteraction = true; // a talk without parts: 0.2 s turn, 1 s facing, 0.8 s release
    InteractionSource& source = earl.AddComponent<InteractionSource>();
    source.isNPCInteraction = true;
    // Connects the source to the villager by hand; the two components on the object do not find
    // each other in this test.
    engine::Subscription wired = source.InteractionReceived.Subscribe([&] { npc.Interact(); });

    // The source does fire, since some villager is named, but Earl has to refuse because the name
    // is not his.
    rig.hero->npcNameToInteract = "Ezra";
    interaction.StartInteraction();
    EXPECT_FALSE(npc.IsInteracting());

    rig.hero->npcNameToInteract = "Earl";
    interaction.StartInteraction();
    EXPECT_TRUE(npc.IsInteracting());
    EXPECT_TRUE(rig.hero->IsHeld("InteractingWithNPC"));
    EXPECT_TRUE(rig.hero->isInteractingWithNPC);
    // The talk takes 0.2 + 1 + 0.8 = 2 seconds. At 1.9 the hero must still be held, and at 2.1 he
    // must be free.
    world.StepSeconds(1.9f);
    EXPECT_TRUE(rig.hero->IsHeld("InteractingWithNPC"));
    world.StepSeconds(0.2f);
    EXPECT_FALSE(rig.hero->IsHeld("InteractingWithNPC"));
    EXPECT_FALSE(rig.hero->isInteractingWithNPC);
}

TEST_F(PlayerInteractionTest, AVillagerDestroyedMidTalkReleasesTheHero) {
    engine::Object& earl = world.CreateObject("Earl");
    NPCMainController& npc = earl.AddComponent<NPCMainController>();
    npc.idName = "Earl";
    rig.hero->npcNameToInteract = "Earl";
    npc.Interact();
    ASSERT_TRUE(rig.hero->IsHeld("InteractingWithNPC"));
    // The hold is kept on the hero, so it would outlast the villager if his destruction did not
    // release it.
    engine::Destroy(earl);
    world.StepSeconds(2.0f);
    EXPECT_FALSE(rig.hero->IsHeld("InteractingWithNPC"));
    EXPECT_FALSE(rig.hero->controlsStopped);
}

TEST_F(PlayerInteractionTest, TheTalkZoneNamesTheVillagerToTheHero) {
    engine::Object& earl = world.CreateObject("Earl");
    earl.transform.SetPosition({10.0f, 0.0f, 0.0f});
    engine::BoxCollider2D& zone = earl.AddComponent<engine::BoxCollider2D>();
    zone.isTrigger = true;
    // Centred on x = 10, the box reaches from 9 to 11. The hero is placed in its middle and later
    // moved back to 0, well outside.
    zone.size = {2.0f, 2.0f};
    earl.AddComponent<NPCMainController>().idName = "Earl";
    rig.object->transform.SetPosition({10.0f, 0.0f, 0.0f});
    // Moving the object does not report the contact by itself; the physics needs some frames to
    // notice it.
    world.StepFrames(3);
    EXPECT_EQ(rig.hero->npcNameToInteract, "Earl");
    rig.object->transform.SetPosition({0.0f, 0.0f, 0.0f});
    world.StepFrames(3);
    EXPECT_EQ(rig.hero->npcNameToInteract, "");
}

TEST_F(PlayerInteractionTest, ADestroyedInteractionIsNoLongerCalledByTheHub) {
    // Destroys only the component. The hero remains and still receives the press, so he must cope
    // with an interaction that is gone.
    engine::Destroy(interaction);
    world.StepFrames(1);
    Press();
    // Leaves time for a delayed reaction, so the check does not pass merely because it came too
    // early.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(rig.animator->IsTriggerSet("actionTriggered"));
}

} // namespace
