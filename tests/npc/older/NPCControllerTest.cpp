/*
 * Drives an older villager through its controller and reads the outcome from the animator's
 * parameters, the bubble objects and the villager's position. The fixture puts a current save in
 * place, switches on one rig beside the hub and removes the save afterwards. Time passes only when
 * a test steps the world, so the timed poses are checked on chosen sides of their end. The tests
 * that need a villager with a schedule, or one without an animator, build their own world instead
 * of using the fixture.
 */
#include "npc/older/NPCController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "quests/older/NpcQuestController.h"
#include "quests/older/QuestSaveData.h"
#include "tests/npc/older/OlderVillagerRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class NPCControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The save has to be current before the rig is switched on, because the villager's
        // components start running with that call.
        SaveData::current(std::make_shared<SaveData>());
        owl.Activate();
    }
    // TearDown runs before the fixture's members are destroyed, so the world comes down with no
    // current save, and the next test starts from a fresh one.
    void TearDown() override { SaveData::current(nullptr); }

    // Members are built in this order and destroyed in reverse: the hub and the rig live in the
    // world, and the last two are only references into the rig.
    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    OlderVillagerRig owl{world, "Owl"};
    NPCController& npc = owl.npc;
    engine::Animator& animator = owl.animator;
};

TEST_F(NPCControllerTest, EachPuppetPoseSetsItsOwnParameterAndItsStopClearsIt) {
    // The lambdas capture nothing, so they convert to plain function pointers and the table needs
    // no std::function. The parameter must be spelled as OlderVillagerParameters adds it, capitals
    // included: "Activity1" but "specialActivity".
    struct Case {
        void (*start)(NPCController&);
        void (*stop)(NPCController&);
        const char* parameter;
    };
    const Case cases[] = {
        {[](NPCController& n) { n.StartTalking(); }, [](NPCController& n) { n.StopTalking(); }, "talking"},
        {[](NPCController& n) { n.StartWalking(); }, [](NPCController& n) { n.StopWalking(); }, "walking"},
        {[](NPCController& n) { n.StartActivity1(); }, [](NPCController& n) { n.StopActivity1(); },
         "Activity1"},
        {[](NPCController& n) { n.StartActivity2(); }, [](NPCController& n) { n.StopActivity2(); },
         "Activity2"},
        {[](NPCController& n) { n.StartActivity3(); }, [](NPCController& n) { n.StopActivity3(); },
         "Activity3"},
        {[](NPCController& n) { n.StartActivity4(); }, [](NPCController& n) { n.StopActivity4(); },
         "Activity4"},
        {[](NPCController& n) { n.StartActivity5(); }, [](NPCController& n) { n.StopActivity5(); },
         "Activity5"},
        {[](NPCController& n) { n.StartSpecialActivity(); },
         [](NPCController& n) { n.StopSpecialActivity(); }, "specialActivity"},
        {[](NPCController& n) { n.StartScare(); }, [](NPCController& n) { n.StopScare(); }, "scare"},
    };
    // The same villager goes through all the rows. Each stop is checked before the next start, so
    // no pose is left on to blur the following one.
    for (const Case& c : cases) {
        c.start(npc);
        EXPECT_TRUE(animator.GetBool(c.parameter)) << c.parameter;
        c.stop(npc);
        EXPECT_FALSE(animator.GetBool(c.parameter)) << c.parameter;
    }
    // Thanks is a trigger and not a bool: it has no stop, and it is read with IsTriggerSet.
    npc.GiveThanks();
    EXPECT_TRUE(animator.IsTriggerSet("thanks"));
}

TEST_F(NPCControllerTest, AlwaysNightModeLeavesTheActivitiesOutButNotTheirStops) {
    // Started while it is still day, so that there is an activity left for the night to stop.
    npc.StartActivity3();
    hub.isAlwaysNightMode = true;
    npc.StartActivity1();
    npc.StartActivity2();
    npc.StartActivity4();
    npc.StartActivity5();
    npc.StartSpecialActivity();
    // Activity3 is missing from this list because it is still on here; the night refuses new
    // starts but does not end what already runs.
    for (const char* parameter : {"Activity1", "Activity2", "Activity4", "Activity5", "specialActivity"})
        EXPECT_FALSE(animator.GetBool(parameter)) << parameter;
    // A stop that obeyed the night as the starts do would leave the villager stuck in this
    // activity until morning.
    npc.StopActivity3();
    EXPECT_FALSE(animator.GetBool("Activity3"));
    npc.StartTalking(); // a pose, not an activity: night has no say in it
    EXPECT_TRUE(animator.GetBool("talking"));
}

TEST_F(NPCControllerTest, AnEmotionCutShortByAnotherIsClearedAndTheLastOneEndsOnTime) {
    // Happy would run until 2.0 s. Sad replaces it at 0.5 s and is due to end at 1.5 s. The last
    // checks come at 1.7 s, before happy's own time is up, so its parameter can only be off
    // because the replacement cleared it.
    npc.HappyAnimation(2.0f);
    EXPECT_TRUE(animator.GetBool("happy"));
    world.StepSeconds(0.5f);
    npc.SadAnimation(1.0f);
    EXPECT_FALSE(animator.GetBool("happy")) << "the replaced emotion must not stay on for good";
    EXPECT_TRUE(animator.GetBool("sad"));
    world.StepSeconds(1.2f);
    EXPECT_FALSE(animator.GetBool("sad"));
    EXPECT_FALSE(animator.GetBool("happy")) << "the first emotion's routine is gone";
}

TEST_F(NPCControllerTest, TheSameEmotionAgainRunsForItsNewTime) {
    // The first run would end at 1.0 s, the second one, begun at 0.8 s, at 1.8 s. The check at 1.3
    // s lies between the two and fails if the old routine still clears the parameter; the one at
    // 2.0 s lies past both.
    npc.ThinkingAnimation(1.0f);
    world.StepSeconds(0.8f);
    npc.ThinkingAnimation(1.0f);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(animator.GetBool("thinking"));
    world.StepSeconds(0.7f);
    EXPECT_FALSE(animator.GetBool("thinking"));
}

TEST_F(NPCControllerTest, ForceIdleDuringAnEmotionResetsAllAndTheEmotionStillEnds) {
    npc.StartTalking();
    npc.WorriedAnimation(1.0f);
    npc.ForceIdle();
    EXPECT_FALSE(animator.GetBool("talking"));
    EXPECT_FALSE(animator.GetBool("worried"));
    // The emotion's one second runs out in this step. Its end comes after ForceIdle has already
    // cleared the parameter, and must neither fail nor switch it on again.
    world.StepSeconds(1.2f);
    EXPECT_FALSE(animator.GetBool("worried"));
}

TEST_F(NPCControllerTest, ThePictureLineGoesToTheHeadBubblesPictureAndIsFineWithoutOne) {
    const std::shared_ptr<engine::Sprite> stones = engine::Sprite::Create("stones", 8, 8);
    // EmotionsBubble is still empty, so both calls have to return without touching an indicator.
    npc.ShowDialog(stones); // no bubble yet
    npc.HideDialog();
    engine::Object& bubble = owl.root.CreateChild("Bubble");
    engine::Object& lines = owl.root.CreateChild("PictureLine");
    // Hidden from the start, so that finding it active later can only be the work of ShowDialog.
    lines.SetActive(false);
    ActiveQuestIndicador& indicator = bubble.AddComponent<ActiveQuestIndicador>();
    indicator.dialogueContainer = engine::Ref<engine::Object>(&lines);
    indicator.dialogueImage =
        engine::Ref<engine::SpriteRenderer>(&lines.AddComponent<engine::SpriteRenderer>());
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&indicator);
    npc.ShowDialog(stones);
    EXPECT_TRUE(lines.ActiveSelf());
    EXPECT_EQ(indicator.dialogueImage->sprite, stones);
    npc.HideDialog();
    EXPECT_FALSE(lines.ActiveSelf());
    // HideDialog puts away the picture line alone; the object with the indicator stays on for
    // whatever else it shows.
    EXPECT_TRUE(bubble.ActiveSelf());
}

// ShowEmotion: two seconds of the emotion, the current quest's money as its amount (0 without one).
TEST_F(NPCControllerTest, ShowEmotionShowsTheQuestsMoneyForTwoSeconds) {
    engine::Object& bubble = owl.root.CreateChild("Bubble");
    ActiveQuestIndicador& indicator = bubble.AddComponent<ActiveQuestIndicador>();
    engine::Object& amountHolder = bubble.CreateChild("Amount");
    engine::ui::Text& amount = amountHolder.AddComponent<engine::ui::Text>();
    indicator.textQnt = engine::Ref<engine::ui::Text>(&amount);
    indicator.amountObject = engine::Ref<engine::Object>(&amountHolder);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&indicator);

    npc.ShowEmotion(Enums::NpcEmotions::Coins);
    EXPECT_FALSE(amountHolder.ActiveSelf()) << "no quest: amount 0, none shown";

    auto quest = std::make_shared<QuestSaveData>();
    quest->IdKey = "OWL_PAY";
    quest->quest.type = Enums::TypeOfQuest::Pay;
    quest->quest.reqMoneyForQuest = 25;
    // The list is filled before CheckQuestSatus runs, since that call settles which quest
    // CurrentQuest returns. The assertion stops the test here if it is another one, as the amount
    // below is read from it.
    npc.questList = std::make_shared<NpcQuestController>();
    npc.questList->_quest = {quest};
    npc.questList->CheckQuestSatus();
    ASSERT_EQ(npc.CurrentQuest(), quest);
    npc.ShowEmotion(Enums::NpcEmotions::Coins);
    EXPECT_TRUE(amountHolder.ActiveSelf());
    EXPECT_EQ(amount.text, "25");

    // No time has passed since the calls with Coins, so the two seconds count from here: still up
    // at 1.9 s, gone at 2.1 s.
    npc.ShowEmotion(Enums::NpcEmotions::Happy);
    EXPECT_TRUE(bubble.ActiveSelf());
    world.StepSeconds(1.9f);
    EXPECT_TRUE(bubble.ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(bubble.ActiveSelf());
}

TEST_F(NPCControllerTest, WithoutASchedulesItOnlyTurnsToTheHeroWhenATalkWouldWalkIt) {
    // A copy and not a reference, so it keeps the old position to compare with. The comparison is
    // exact because nothing may move the villager at all.
    const engine::Vector3 before = owl.root.transform.Position();
    npc.MoveToPositionPlayer({4.0f, 0.0f, 0.0f});
    world.StepSeconds(1.5f);
    EXPECT_EQ(owl.root.transform.Position().x, before.x);
    EXPECT_FALSE(animator.GetBool("walking"));
    EXPECT_FLOAT_EQ(owl.graphics.transform.LocalScale().x, 1.0f);
}

TEST_F(NPCControllerTest, DestroyingOneVillagerLeavesEveryOtherGiveItemListener) {
    // Both villagers share the world's one hub, and so the same give-item event.
    OlderVillagerRig other{world, "Bear"};
    other.Activate();
    int owlHeard = 0;
    int bearHeard = 0;
    int windowHeard = 0;
    npc.ListenToGiveItem([&] { ++owlHeard; });
    other.npc.ListenToGiveItem([&] { ++bearHeard; });
    // Subscribed to the hub directly and through no villager, as a listener that a villager's
    // cleanup must not touch.
    engine::Subscription window = hub.eventGiveItemToNPC.Subscribe([&] { ++windowHeard; });
    engine::Destroy(owl.root);
    world.StepFrames(1);
    // Raised a frame after the destruction. Clearing the whole event on destroy would bring all
    // three counts to 0; dropping just the Owl's listener gives 0, 1 and 1.
    hub.eventGiveItemToNPC.Invoke();
    EXPECT_EQ(owlHeard, 0);
    EXPECT_EQ(bearHeard, 1);
    EXPECT_EQ(windowHeard, 1) << "an open hand-over elsewhere must still hear the window";
}

// Spawns the bare controller, with no rig, hub or save. The calls cover a trigger, a bool, an
// emotion that runs past its end and a turn; the missing animator is reported in the log instead
// of stopping them.
TEST(NPCControllerAloneTest, WithoutAnAnimatorNothingBreaks) {
    TestWorld world;
    NPCController& npc = world.Spawn<NPCController>();
    npc.GiveThanks();
    npc.StartTalking();
    npc.HappyAnimation(0.5f);
    world.StepSeconds(1.0f);
    npc.RotateTowardsPlayer();
    EXPECT_TRUE(world.log.Contains("NPCController has no animator"));
}

} // namespace

namespace {

// With a schedule, a talk walks an outdoor villager to the hero's side, unless it was on its way.
TEST(NPCControllerWalkTest, ATalkWalksAScheduledVillagerUnlessItWasWalkingAPath) {
    // Each pass gets its own save and world, so the villager starts from the origin both times.
    for (const bool wasMoving : {false, true}) {
        SaveData::current(std::make_shared<SaveData>());
        TestWorld world;
        GameController& hub = world.Spawn<GameController>();
        auto day = std::make_shared<Behaviours>();
        // One entry from hour 0 with a single point at the origin. ChooseEntry returns a lone
        // entry for any hour, so the time of day has no influence here.
        day->behaviourSet.push_back({{{BehaviourType::IdleAnimation, 0, {{0.0f, 0.0f}}, false}}});
        OlderVillagerRig owl{world, "Owl", day};
        owl.Activate();
        world.StepSeconds(0.3f);
        // Set by hand here; in a real talk it is settled when the interaction begins.
        owl.npc.wasNPCMovingWhenInteracting = wasMoving;
        owl.npc.MoveToPositionPlayer({-2.0f, 0.0f, 0.0f});
        // Two units at the rig's 2.5 units a second take 0.8 s. At 0.5 s the villager is still on
        // its way, 1.25 units along; at 1.2 s it has arrived.
        world.StepSeconds(0.5f);
        if (!wasMoving) {
            EXPECT_TRUE(owl.animator.GetBool("walking"));
            EXPECT_FLOAT_EQ(owl.graphics.transform.LocalScale().x, -1.0f) << "faces where it walks";
        }
        world.StepSeconds(0.7f);
        EXPECT_NEAR(owl.root.transform.Position().x, wasMoving ? 0.0f : -2.0f, 0.01f) << wasMoving;
        EXPECT_FALSE(owl.animator.GetBool("walking"));
        // Walking left had mirrored the picture with a scale of -1. After arrival the scale must
        // be back at 1, or it would add to the rotation that now does the facing.
        EXPECT_FLOAT_EQ(owl.graphics.transform.LocalScale().x, 1.0f)
            << "turned to the hero with its rotation";
        (void)hub;
        SaveData::current(nullptr);
    }
}

} // namespace
