/*
 * Checks the picture bubble over a villager's head: picture lines, timed emotions, happy
 * particles, rows of quest items and the marker for the current quest. The first tests wire an
 * indicator by hand with just the parts they need, or with none. The rows fixture builds a whole
 * villager beside a HubRig, whose hero supplies the bag that decides the ticks and the name that
 * decides whether the marker may show. Rows build up in aditionalRewards until Restart clears
 * them, so a test that shows a second list calls Restart in between.
 */
#include "npc/older/ActiveQuestIndicador.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "npc/older/NPCController.h"
#include "player/PlayerController.h"
#include "quests/older/NpcQuestController.h"
#include "quests/older/QuestSaveData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// The picture lines have a bubble of their own: hiding it leaves the main bubble as it was, clears the
// picture and sets the nod for the bubble's place after a picture line.
TEST(ActiveQuestIndicadorTest, ThePictureLineHasItsOwnBubbleAndHidingItLeavesTheMainOne) {
    TestWorld world;
    engine::Object& head = world.CreateObject("Head");
    engine::Object& bubble = head.CreateChild("Bubble");
    engine::SpriteRenderer& icon = bubble.AddComponent<engine::SpriteRenderer>();
    engine::Object& lines = head.CreateChild("PictureLine");
    engine::SpriteRenderer& linePicture = lines.AddComponent<engine::SpriteRenderer>();
    // Starts hidden, so that finding it active later proves DisplayDialogue switched it on.
    lines.SetActive(false);
    ActiveQuestIndicador& indicator = head.AddComponent<ActiveQuestIndicador>();
    TweenUtilities& nod = bubble.AddComponent<TweenUtilities>();
    // HideDialog writes its start and end values into the first tween, so one has to exist for the
    // checks below to read.
    nod.tweens.emplace_back().tweenType = TweenType::Position;
    indicator.bubble = engine::Ref<engine::Object>(&bubble);
    indicator.picture = engine::Ref<engine::SpriteRenderer>(&icon);
    indicator.dialogueContainer = engine::Ref<engine::Object>(&lines);
    indicator.dialogueImage = engine::Ref<engine::SpriteRenderer>(&linePicture);
    indicator.tweenItem = engine::Ref<TweenUtilities>(&nod);
    const std::shared_ptr<engine::Sprite> mark = engine::Sprite::Create("mark", 8, 8);
    // The main icon gets a sprite of its own; otherwise an untouched icon could not be told from a
    // cleared one.
    icon.sprite = mark;

    const std::shared_ptr<engine::Sprite> stones = engine::Sprite::Create("stones", 16, 16);
    indicator.DisplayDialogue(stones);
    EXPECT_TRUE(lines.ActiveSelf());
    EXPECT_EQ(linePicture.sprite, stones);
    EXPECT_EQ(icon.sprite, mark) << "the main icon is not the picture line's";
    EXPECT_TRUE(bubble.ActiveSelf());

    indicator.HideDialog();
    EXPECT_FALSE(lines.ActiveSelf());
    EXPECT_EQ(linePicture.sprite, nullptr);
    EXPECT_TRUE(bubble.ActiveSelf()) << "only the picture line hides";
    EXPECT_EQ(icon.sprite, mark);
    EXPECT_EQ(nod.tweens.front().initialValue, ActiveQuestIndicador::AfterDialogTweenFrom);
    EXPECT_EQ(nod.tweens.front().endValue, ActiveQuestIndicador::AfterDialogTweenTo);

    // Switched off first, so ShowCustomDialog has to bring the main bubble back itself. Unlike
    // DisplayDialogue, it puts its sprite in the main icon.
    bubble.SetActive(false);
    const std::shared_ptr<engine::Sprite> custom = engine::Sprite::Create("custom", 8, 8);
    indicator.ShowCustomDialog(custom);
    EXPECT_EQ(icon.sprite, custom);
    EXPECT_TRUE(bubble.ActiveSelf());
}

// No reference of this indicator is set, so the calls have to cope with a missing bubble, picture,
// particle system and tween. The last check also shows that hiding a picture line does not switch
// off the indicator's own object.
TEST(ActiveQuestIndicadorTest, WithoutAPictureBubbleOrParticlesNothingBreaks) {
    TestWorld world;
    ActiveQuestIndicador& indicator = world.Spawn<ActiveQuestIndicador>();
    indicator.DisplayDialogue(engine::Sprite::Create("heart", 16, 16));
    indicator.HideDialog();
    indicator.PlayHappyParticule();
    indicator.PlayTween();
    EXPECT_TRUE(indicator.GetObject().ActiveSelf());
}

// A timed emotion cut short by its holder going away is over: the holder comes back without it.
TEST(ActiveQuestIndicadorTest, ATimedEmotionHiddenWithItsHolderDoesNotComeBackWithIt) {
    TestWorld world;
    // The test switches off this parent rather than the bubble, so the emotion is interrupted from
    // above while the bubble's own active flag is not touched by the test.
    engine::Object& holder = world.CreateObject("Bubbles");
    engine::Object& root = holder.CreateChild("EmotionsBubble");
    ActiveQuestIndicador& indicator = root.AddComponent<ActiveQuestIndicador>();
    indicator.happyExpretion = engine::Sprite::Create("happy", 8, 8);
    indicator.DisplayEmotion(Enums::NpcEmotions::Happy, 3.0f, 0);
    ASSERT_TRUE(root.ActiveSelf());
    world.StepSeconds(0.5f);
    holder.SetActive(false);
    world.StepSeconds(0.5f);
    holder.SetActive(true);
    // Four seconds is more than the emotion's full 3 s, even if counted afresh from the holder's
    // return. A bubble still showing then would have lost the timer that hides it and would stay
    // for good.
    world.StepSeconds(4.0f);
    // The holder is active again here, so an inactive result can come only from the bubble itself.
    EXPECT_FALSE(root.ActiveInHierarchy());
}

// A quest's completion plays the happy particles.
TEST(ActiveQuestIndicadorTest, PlayHappyParticulePlaysThem) {
    TestWorld world;
    ActiveQuestIndicador& indicator = world.Spawn<ActiveQuestIndicador>();
    engine::ParticleSystem& sparks =
        indicator.GetObject().CreateChild("Sparks").AddComponent<engine::ParticleSystem>();
    // Without this the system could already be playing after the first frame, and the call under
    // test would prove nothing.
    sparks.playOnAwake = false;
    sparks.looping = false;
    indicator.happyParticule = engine::Ref<engine::ParticleSystem>(&sparks);
    world.StepFrames(1);
    ASSERT_FALSE(sparks.IsPlaying());
    indicator.PlayHappyParticule();
    EXPECT_TRUE(sparks.IsPlaying());
}

// An owl with its head bubble: the bubble root under the villager, the icon with its check mark, the
// amount, the heart and the background.
class ActiveQuestIndicadorRowsTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, and nearly all of them use an
    // earlier one: the rig needs the world, the components need their objects, the children need
    // their parents. Moving a declaration above what it uses would read a reference that is not
    // bound yet.
    TestWorld world;
    HubRig rig{world};
    engine::Object& owl = world.CreateObject("Owl");
    NPCController& npc = owl.AddComponent<NPCController>();
    engine::Object& root = owl.CreateChild("EmotionsBubble");
    engine::SpriteRenderer& back = root.AddComponent<engine::SpriteRenderer>();
    engine::Object& iconObject = root.CreateChild("Icon");
    engine::SpriteRenderer& icon = iconObject.AddComponent<engine::SpriteRenderer>();
    engine::Object& mark = iconObject.CreateChild("CheckMark");
    engine::Object& amountHolder = root.CreateChild("Amount");
    engine::ui::Text& amount = amountHolder.AddComponent<engine::ui::Text>();
    engine::Object& heart = root.CreateChild("Heart");
    ActiveQuestIndicador& bubble = root.AddComponent<ActiveQuestIndicador>();
    std::shared_ptr<engine::Sprite> alert = engine::Sprite::Create("alert", 8, 8);
    std::shared_ptr<engine::Sprite> thinking = engine::Sprite::Create("thinking", 8, 8);
    std::shared_ptr<engine::Sprite> coins = engine::Sprite::Create("coins", 8, 8);

    // The components already sit on active objects when their references are filled in here. The
    // frame is stepped last, so whatever they do in it finds the bubble fully wired.
    ActiveQuestIndicadorRowsTest() {
        bubble.bubble = engine::Ref<engine::Object>(&root);
        bubble.picture = engine::Ref<engine::SpriteRenderer>(&icon);
        bubble.checkMark = engine::Ref<engine::Object>(&mark);
        bubble.textQnt = engine::Ref<engine::ui::Text>(&amount);
        bubble.amountObject = engine::Ref<engine::Object>(&amountHolder);
        bubble.heartImage = engine::Ref<engine::Object>(&heart);
        bubble.alertExpretion = alert;
        bubble.thinkingExpretion = thinking;
        bubble.coinsExpretion = coins;
        world.StepFrames(1);
    }

    // Ids run from 100 upwards, so the items of one list count separately in a bag. A new call
    // makes new ItemData objects, so a test that also puts the items in the bag keeps the returned
    // list.
    static std::vector<QuestInfo::ItemsRequirements> Items(int count, int quantity) {
        std::vector<QuestInfo::ItemsRequirements> items;
        for (int i = 0; i < count; ++i) {
            auto item = std::make_shared<ItemData>();
            item->id = 100 + i;
            items.push_back({item, quantity});
        }
        return items;
    }
};

TEST_F(ActiveQuestIndicadorRowsTest, EachFurtherItemAddsARowAboveTheLast) {
    // The fixture does not assign this reference; the components make the link themselves.
    EXPECT_EQ(npc.EmotionsBubble.Get(), &bubble);
    // A single requirement fits in the icon and amount the bubble already has, so no copies are
    // made and the background keeps its one-row size.
    bubble.ShowQuestInfo(Items(1, 1), false);
    EXPECT_TRUE(bubble.aditionalRewards.empty());
    EXPECT_FALSE(mark.ActiveSelf());
    EXPECT_EQ(amount.text, ""); // an amount of 1 shows no number
    EXPECT_EQ(back.size, (engine::Vector2{0.9f, 0.9f}));

    bubble.Restart();
    bubble.ShowQuestInfo(Items(3, 2), false);
    EXPECT_EQ(amount.text, "2");
    // Each row after the first adds two objects, so three items give 2 * 2 = 4 entries. The
    // background grows by 0.6 a row: 0.9 + 2 * 0.6 = 2.1.
    ASSERT_EQ(bubble.aditionalRewards.size(), 4u);
    EXPECT_FLOAT_EQ(back.size.x, 0.9f);
    EXPECT_FLOAT_EQ(back.size.y, 2.1f);
    // The icon is the second object of its pair, so the rows after the first have theirs at
    // indexes 1 and 3.
    const engine::Object* secondIcon = bubble.aditionalRewards[1].Get();
    const engine::Object* thirdIcon = bubble.aditionalRewards[3].Get();
    // Stops the test here if an icon is missing, because both pointers are dereferenced next.
    ASSERT_TRUE(secondIcon && thirdIcon);
    EXPECT_FLOAT_EQ(secondIcon->transform.LocalPosition().y, iconObject.transform.LocalPosition().y + 0.6f);
    EXPECT_FLOAT_EQ(thirdIcon->transform.LocalPosition().y, iconObject.transform.LocalPosition().y + 1.2f);
}

TEST_F(ActiveQuestIndicadorRowsTest, OutsideAHandOverTheRowsHeldInFullAreTicked) {
    ItemsInventory& bag = *rig.hero->inventory;
    const std::vector<QuestInfo::ItemsRequirements> one = Items(1, 2);
    bubble.ShowQuestInfo(one, false);
    ASSERT_TRUE(bag.AddItem(one[0].item, 1, false, false));
    // The result is the number of rows ticked. The row asks for 2 and the bag holds 1, so it is 0.
    EXPECT_EQ(bubble.MarkHeldRows(one), 0);
    EXPECT_FALSE(mark.ActiveSelf()) << "one of two is not enough";
    // The second piece makes 1 + 1 = 2, which is the full amount, and the same call now ticks the
    // row.
    ASSERT_TRUE(bag.AddItem(one[0].item, 1, false, false));
    EXPECT_EQ(bubble.MarkHeldRows(one), 1);
    EXPECT_TRUE(mark.ActiveSelf());

    bubble.Restart();
    const std::vector<QuestInfo::ItemsRequirements> three = Items(3, 1);
    bubble.ShowQuestInfo(three, false);
    // Just the last item is held, so a tick on the first or the middle row would mean that rows
    // and items are matched wrongly.
    ASSERT_TRUE(bag.AddItem(three[2].item, 1, false, false));
    EXPECT_EQ(bubble.MarkHeldRows(three), 1);
    // Valid from row 1 on: row 1 reads index 1 and row 2 reads index 3. Row 0 would wrap round
    // below zero; its tick is `mark`, on the original icon. The tick is looked up by name among
    // the copied icon's children, and a copy without one counts as not ticked.
    auto ticked = [this](size_t row) {
        const engine::Transform* found = bubble.aditionalRewards[row * 2 - 1]->transform.Find("CheckMark");
        return found && found->GetObject().ActiveSelf();
    };
    EXPECT_FALSE(mark.ActiveSelf());
    EXPECT_FALSE(ticked(1));
    EXPECT_TRUE(ticked(2));
}

TEST_F(ActiveQuestIndicadorRowsTest, RestartDestroysEveryRowCopy) {
    TweenUtilities& nod = root.AddComponent<TweenUtilities>();
    nod.tweens.emplace_back().tweenType = TweenType::Position;
    bubble.tweenItem = engine::Ref<TweenUtilities>(&nod);
    // The second argument asks for the mirrored bubble. Four items make three further rows, hence
    // 3 * 2 = 6 copies.
    bubble.ShowQuestInfo(Items(4, 3), true);
    ASSERT_EQ(bubble.aditionalRewards.size(), 6u);
    // Restart empties the bubble's own list, so the references are copied beforehand. They read
    // null once their objects are destroyed, which tells destroyed rows from rows merely dropped
    // from the list.
    std::vector<engine::Ref<engine::Object>> copies = bubble.aditionalRewards;
    // Read the right way round in a mirrored bubble, whose nod ends at its mirrored place.
    EXPECT_EQ(root.transform.LocalScale().x, -1.0f);
    EXPECT_EQ(root.transform.LocalPosition(), ActiveQuestIndicador::MirroredPosition);
    EXPECT_EQ(nod.tweens.front().initialValue, ActiveQuestIndicador::MirroredTweenFrom);
    EXPECT_EQ(nod.tweens.front().endValue, ActiveQuestIndicador::MirroredPosition);
    bubble.Restart();
    // The frame gives destruction time to finish before the references are read.
    world.StepFrames(1);
    EXPECT_TRUE(bubble.aditionalRewards.empty());
    for (const engine::Ref<engine::Object>& copy : copies)
        EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(back.size, (engine::Vector2{0.9f, 0.9f}));
    EXPECT_EQ(amount.text, "");
}

TEST_F(ActiveQuestIndicadorRowsTest, TheMarkerFollowsTheCurrentQuestForTheVillagerTheHeroFaces) {
    auto quest = std::make_shared<QuestSaveData>();
    quest->IdKey = "OWL_Q1";
    // One heart among the rewards is what makes the heart appear beside the alert icon further
    // down.
    quest->rewards.qntOfHearts = 1;
    npc.questList = std::make_shared<NpcQuestController>();
    npc.questList->_quest = {quest};
    // The list works out its current quest in this call, so it must come after the quests are set,
    // and again after one is done.
    npc.questList->CheckQuestSatus();
    // Hidden to begin with, so the marker showing later is the work of TurnButtleOn.
    root.SetActive(false);

    // The hero is facing another villager, so neither call may show the owl's marker.
    rig.hero->npcNameToInteract = "Dog";
    bubble.TurnButtleOn();
    EXPECT_FALSE(root.ActiveSelf());
    bubble.CheckNPCNameToInteract();
    EXPECT_FALSE(root.ActiveSelf());

    // With the name cleared, the bubble can enter its own villager's name. That is what lets the
    // same TurnButtleOn call, refused above, show the marker now.
    rig.hero->npcNameToInteract.clear();
    bubble.SetPlayerNPCNameToInteract();
    EXPECT_EQ(rig.hero->npcNameToInteract, "Owl");
    bubble.TurnButtleOn();
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(icon.sprite, alert);
    EXPECT_TRUE(heart.ActiveSelf());

    // Completion is recorded by key, not on the quest object, so the list has to look again before
    // the marker changes. With its only quest done, the owl shows the thinking icon in place of
    // the alert.
    NpcQuestController::SavQuestDone("OWL_Q1");
    npc.questList->CheckQuestSatus();
    bubble.TurnButtleOn();
    EXPECT_EQ(icon.sprite, thinking);
}

TEST_F(ActiveQuestIndicadorRowsTest, CoinsShowWithoutATimerAndOtherEmotionsHideAfterTheirTime) {
    root.SetActive(true);
    bubble.DisplayEmotion(Enums::NpcEmotions::Coins, 2.0f, 0);
    EXPECT_EQ(icon.sprite, coins);
    EXPECT_FALSE(amountHolder.ActiveSelf());
    // Past the 2 s that were passed in, yet the bubble stays: the duration has no effect on coins.
    world.StepSeconds(2.5f);
    EXPECT_TRUE(root.ActiveSelf());

    bubble.DisplayEmotion(Enums::NpcEmotions::Thinking, 1.0f, 0);
    EXPECT_EQ(icon.sprite, thinking);
    // The checks bracket the 1 s duration: showing at 0.5 s, gone at 0.5 + 0.7 = 1.2 s.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(root.ActiveSelf());
    world.StepSeconds(0.7f);
    EXPECT_FALSE(root.ActiveSelf());

    // An emotion outside the list is logged and ignored: the bubble keeps what it shows.
    bubble.DisplayEmotion(Enums::NpcEmotions::Thinking, 1.0f, 0);
    // The ignored call must also leave the running timer alone. If it stopped that timer before
    // rejecting the value, the thinking bubble would still be showing after 1.2 s.
    EXPECT_NO_THROW(bubble.DisplayEmotion(static_cast<Enums::NpcEmotions>(42), 1.0f, 0));
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "no emotion 42"));
    EXPECT_EQ(icon.sprite, thinking);
    EXPECT_TRUE(root.ActiveSelf());
    world.StepSeconds(1.2f);
    EXPECT_FALSE(root.ActiveSelf()) << "the emotion already shown still ends on time";
}

} // namespace
