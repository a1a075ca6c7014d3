/*
 * Plays whole talks between the hero and a villager and checks what they leave behind: the hero's
 * hold keys, the menus, the clock, the bag, the coins and the save. A talk starts with Interact
 * and its lines are read on with Read; a quest then goes through its request, the hand-over in the
 * give window and the reward, and a counter opens its system instead. The recurring rule is that a
 * talk returns what it took, whether it ends well, is refused or is cut off. Tests that run
 * several cases build a new world for each, while the others share the fixture's rig.
 */
#include "npc/talk/NPCTalk.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/shop/ShopData.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/BehavioursHandler.h"
#include "npc/older/NPCController.h"
#include "quests/give/NPCInteractionWindow.h"
#include "quests/older/QuestSaveData.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "quests/story/NPCActionsAfterReward.h"
#include "tests/npc/talk/TalkRig.h"
#include "tests/support/TestWorld.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Looks the quest up in the current save by its key. A quest with no record counts as not done,
// the same as one whose IsItDone is not 1.
bool Done(const std::string& id) {
    const auto& records = SaveData::current().NPCQuestData;
    return std::any_of(records.begin(), records.end(),
                       [&](const NpcQuestSaveData& r) { return r.IDKey == id && r.IsItDone == 1; });
}

std::shared_ptr<ShopData> Shop(int index) {
    auto shop = std::make_shared<ShopData>();
    shop->ShopIndex = index;
    return shop;
}

// An item the bag has no entry for counts as 0, so a test can ask for it before and after a
// hand-over alike.
int HeldCount(const ItemsInventory& bag, const ItemData& item) {
    const auto entry = bag.GetItemByItemData(&item);
    return entry ? entry->quantity : 0;
}

// The order of the members matters: the rig is built in the world, and bag refers to the inventory
// of the rig's hero.
class NPCTalkTest : public ::testing::Test {
protected:
    TestWorld world;
    TalkRig rig{world};
    ItemsInventory& bag = *rig.hero->inventory;
};

// One world per case: the hub and the hero are single instances.

// Which talk an interaction starts, in the order the villager asks: the night first, then the
// chapter, its quest (asked or shown), its counter, else a greeting. Each path holds the hero under
// its own key, and every one of them gives back every key, the menus and the clock in the end.
TEST(NPCTalkPathsTest, EachPathTakesItsOwnKeyAndGivesEverythingBack) {
    struct Case {
        const char* name;
        std::function<void(TalkRig&)> arrange;
        std::string_view keyDuringTalk;            // empty when the talk holds nothing
        // Left empty for talks that end without the player, so it is tested before it is called.
        std::function<void(TalkRig&)> finish = {}; // how the player ends a talk that waits for him
    };
    const Case cases[] = {
        {"always night",
         [](TalkRig& r) {
             // The quest is there to lose: were it asked first, the hero would be held under
             // DialogueKey and not EmotionKey.
             r.hub->isAlwaysNightMode = true;
             r.GiveQuest(Enums::TypeOfQuest::Gather);
         },
         NPCTalk::EmotionKey},
        {"chapter five",
         [](TalkRig& r) {
             // The villager is a bank as well, which shows that the chapter is asked before the
             // counter.
             SaveData::current().currentChapter = 5;
             r.npc.isItBank = true;
         },
         NPCTalk::EmotionKey},
        {"a quest not asked yet", [](TalkRig& r) { r.GiveQuest(Enums::TypeOfQuest::HaveInInventory); },
         NPCTalk::DialogueKey,
         [](TalkRig& r) {
             // After the lines this talk waits for the hero, and his walking off is what ends it.
             r.hero->MovementDirection({1.0f, 0.0f});
         }},
        {"an item quest asked",
         [](TalkRig& r) {
             // Something to put in the bag, so that the give window has an entry. Nothing is
             // handed over; closing the window ends the talk.
             r.GiveQuest(Enums::TypeOfQuest::Gather);
             r.hero->inventory->AddItem(r.apple, 1, false, false);
         },
         NPCTalk::DialogueKey, [](TalkRig& r) { r.window->CloseWindow(); }},
        {"a quest already shown",
         [](TalkRig& r) {
             // The quest counts as asked already and the coins are there, so the talk skips the
             // request and goes straight to the reward and its key.
             r.GiveQuest(Enums::TypeOfQuest::Pay);
             r.hero->coins(50);
             r.npc.ShowingQuestInfo = true;
         },
         NPCTalk::RewardKey},
        {"a ticket counter while the ticket is in the bag",
         [](TalkRig& r) {
             // With the ticket in the bag this counter has nothing to sell, and not even the line
             // set for it is spoken: the hero is never held. The ticket shop's data is the second
             // entry of the list, behind a general store.
             r.npc.isItEzraTicketShop = true;
             r.npc.shop = {Shop(ShopData::GeneralStoreIndex), Shop(ShopData::TicketShopIndex)};
             r.npc.HaveBeforeDialogs = true;
             r.talk.dialogsBeforeSystem = {{nullptr, "line"}};
             SaveData::current().isTicketOnBag = 1;
         },
         ""},
        {"a shop that sells no ticket while the ticket is in the bag",
         [](TalkRig& r) {
             // The same ticket and the same line at a flower store. Here the ticket must not
             // matter, so the line is spoken and holds the hero.
             r.npc.isItShop = true;
             r.npc.shop = {Shop(ShopData::FlowerStoreIndex)};
             r.npc.HaveBeforeDialogs = true;
             r.talk.dialogsBeforeSystem = {{nullptr, "line"}};
             SaveData::current().isTicketOnBag = 1;
         },
         NPCTalk::BeforeSystemKey},
        {"a bank with a line before its window",
         [](TalkRig& r) {
             r.npc.isItBank = true;
             r.npc.HaveBeforeDialogs = true;
             r.talk.dialogsBeforeSystem = {{nullptr, "line"}};
         },
         NPCTalk::BeforeSystemKey},
        {"a shop with a line before its window",
         [](TalkRig& r) {
             r.npc.isItShop = true;
             r.npc.shop = {Shop(ShopData::GeneralStoreIndex)};
             r.npc.HaveBeforeDialogs = true;
             r.talk.dialogsBeforeSystem = {{nullptr, "line"}};
         },
         NPCTalk::BeforeSystemKey},
        {"nothing to offer", [](TalkRig&) {}, NPCTalk::InteractionKey},
    };
    for (const Case& c : cases) {
        TestWorld caseWorld;
        TalkRig r{caseWorld};
        c.arrange(r);
        r.Interact();
        // Long enough for the talk to have taken its key, and short enough that it is not over
        // yet.
        caseWorld.StepSeconds(0.4f);
        if (!c.keyDuringTalk.empty())
            EXPECT_TRUE(r.hero->IsHeld(c.keyDuringTalk)) << c.name << ": held " << r.Keys();
        else
            EXPECT_TRUE(r.Free()) << c.name << ": held " << r.Keys();
        r.Read(8.0f);
        // Comes after eight seconds of reading, when the lines are over and the talk waits for the
        // player; earlier it would act on a talk still in its lines. The six seconds after it also
        // cover the cool-down, since canInteractAgain must be true at the end.
        if (c.finish) c.finish(r);
        r.Read(6.0f);
        EXPECT_TRUE(r.Free()) << c.name << ": still held " << r.Keys();
        EXPECT_TRUE(r.ClockRuns()) << c.name;
        EXPECT_TRUE(r.npc.canInteractAgain) << c.name;
    }
}

TEST_F(NPCTalkTest, TheNightAnswersWithTheScaredIconAndNotWithTheQuest) {
    rig.hub->isAlwaysNightMode = true;
    rig.GiveQuest(Enums::TypeOfQuest::Gather);
    rig.Interact();
    world.StepSeconds(0.4f);
    EXPECT_EQ(rig.icon.sprite, rig.scare);
    // The flag is raised when a quest has been asked, so it tells whether the talk went past the
    // night.
    EXPECT_FALSE(rig.npc.ShowingQuestInfo); // its quest is not reached
}

TEST_F(NPCTalkTest, TheOwlAsksForStonesTakesThemAndRewards) {
    const auto quest = rig.GiveQuest(Enums::TypeOfQuest::Gather);
    // Exactly the two stones the quest takes, so the entry must be gone from the bag afterwards
    // and not just smaller.
    bag.AddItem(rig.stone, 2, false, false);
    rig.hero->coins(5);
    rig.Interact();
    rig.Read(4.0f);
    // An assertion, because the steps below select and confirm in this window and mean nothing
    // without it.
    ASSERT_TRUE(rig.window->isWindowOpen());
    EXPECT_TRUE(rig.npc.ShowingQuestInfo);
    EXPECT_TRUE(rig.talk.openedUIGiveItems);
    EXPECT_TRUE(rig.bubbleObject.ActiveInHierarchy()) << "the bubble shows what is asked";
    EXPECT_EQ(rig.icon.sprite, rig.stone->sprite);
    EXPECT_FALSE(rig.hero->IsHeld(NPCTalk::DialogueKey)) << "the lines are over";
    // The clock stands still while the window is open, and runs again only when the talk is over.
    EXPECT_FALSE(rig.ClockRuns());

    engine::ParticleSystem& sparks =
        rig.owl.root.CreateChild("Sparks").AddComponent<engine::ParticleSystem>();
    // Without this the sparks might play on their own, and the check before the reward would say
    // nothing.
    sparks.playOnAwake = false;
    // Looping keeps them playing until they are looked at; a short burst could be over by then.
    sparks.looping = true;
    rig.bubble.happyParticule = engine::Ref<engine::ParticleSystem>(&sparks);
    rig.window->SelectCell(0);
    rig.window->ConfirmItem();
    world.StepFrames(2);
    EXPECT_TRUE(rig.hero->IsHeld(NPCTalk::RewardKey));
    EXPECT_EQ(HeldCount(bag, *rig.stone), 0);
    EXPECT_FALSE(sparks.IsPlaying());
    // The sparks are a second behind the hand-over: off right after it, on at 1.1 s.
    world.StepSeconds(1.1f);
    EXPECT_TRUE(sparks.IsPlaying()) << "happy sparks once the stones are in";
    rig.Read(11.0f);

    EXPECT_EQ(HeldCount(bag, *rig.benchKit), 1);
    // The five coins from before plus the reward's ten.
    EXPECT_EQ(rig.hero->coins(), 15);
    EXPECT_EQ(rig.friendship.level, 1);
    EXPECT_EQ(SaveData::current().HeartsCollected, 1);
    EXPECT_TRUE(Done(quest->IdKey));
    // The finished quest must not stay current, or the next talk would ask for the stones again.
    EXPECT_EQ(rig.npc.CurrentQuest(), nullptr) << "no next quest in the list";
    EXPECT_FALSE(rig.window->isWindowOpen());
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
}

TEST_F(NPCTalkTest, AWrongItemTakesNothingNodsTheBubbleAndClosingTheWindowEndsTheTalk) {
    TweenUtilities& nod = rig.bubbleObject.AddComponent<TweenUtilities>();
    TweenSettings& move = nod.tweens.emplace_back();
    move.tweenType = TweenType::Position;
    // A nod of a tenth of a second: two frames in, it is still moving, and a second later it has
    // long come to rest.
    move.tweenDuration = 0.1f;
    rig.bubble.tweenItem = engine::Ref<TweenUtilities>(&nod);
    rig.GiveQuest(Enums::TypeOfQuest::Gather);
    // Apples are not what the quest asks for, and the count of three shows later that none was
    // taken.
    bag.AddItem(rig.apple, 3, false, false);
    rig.Interact();
    rig.Read(4.0f);
    ASSERT_TRUE(rig.window->isWindowOpen());
    rig.window->SelectCell(0);
    rig.window->ConfirmItem();
    world.StepFrames(2);
    // The Owl faces the hero on its left: the bubble is mirrored, and nods from its tween's start.
    const float x = rig.bubbleObject.transform.LocalPosition().x;
    // The bubble has to be on its way: no further back than the mirrored start, allowing 0.001 for
    // rounding, and at least 0.005 short of its place of rest.
    EXPECT_GT(x, ActiveQuestIndicador::MirroredTweenFrom.x - 0.001f);
    EXPECT_LT(x, ActiveQuestIndicador::MirroredPosition.x - 0.005f) << "the bubble nods at the wrong item";
    world.StepSeconds(1.0f);
    // Compared exactly, because the nod must end on the mirrored position itself; a remainder
    // would add up with each wrong item.
    EXPECT_EQ(rig.bubbleObject.transform.LocalPosition(), ActiveQuestIndicador::MirroredPosition);
    EXPECT_EQ(HeldCount(bag, *rig.apple), 3);
    EXPECT_TRUE(rig.window->isWindowOpen()) << "the villager still waits";
    EXPECT_FALSE(rig.hero->IsHeld(NPCTalk::RewardKey));

    rig.window->CloseWindow();
    world.StepSeconds(3.0f);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
    // Had the flag stayed on, the next talk would skip the request and go straight to the
    // hand-over.
    EXPECT_FALSE(rig.npc.ShowingQuestInfo) << "the next talk asks again";
    EXPECT_NE(rig.npc.CurrentQuest(), nullptr);
}

TEST_F(NPCTalkTest, AFullBagEndsTheTalkBeforeTheReward) {
    rig.GiveQuest(Enums::TypeOfQuest::Gather);
    // Two entries, both taken below. Giving two of the three stones would leave one behind, so the
    // bench kit finds no free entry.
    bag.inventorySize = 2;
    bag.AddItem(rig.stone, 3, false, false); // one is left: no entry is freed for the bench kit
    bag.AddItem(rig.apple, 1, false, false);
    // Starts at the hand-over, as if the request had been made in an earlier talk.
    rig.npc.ShowingQuestInfo = true;
    rig.Interact();
    world.StepSeconds(3.0f);
    // Still all three: the room for the reward is checked before anything is taken, so a refusal
    // costs the hero nothing.
    EXPECT_EQ(HeldCount(bag, *rig.stone), 3);
    EXPECT_FALSE(rig.npc.ShowingQuestInfo);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
}

TEST_F(NPCTalkTest, ASecondInteractionWithinTheCoolDownDoesNothing) {
    rig.Interact();
    rig.Read(4.0f);
    ASSERT_TRUE(rig.Free());
    // By now the first talk's cool-down may be over, so the flag is put back by hand to be sure of
    // meeting it.
    rig.npc.canInteractAgain = false; // as just after the talk's end
    rig.Interact();
    world.StepSeconds(0.3f);
    // The refused interaction must return before it takes a key or stops the clock, since no talk
    // follows that would give them back.
    EXPECT_TRUE(rig.Free());
    EXPECT_TRUE(rig.ClockRuns());
}

TEST_F(NPCTalkTest, AnOnlyDialogueQuestEndsWithItsLinesAndIsNeverRewarded) {
    const auto quest = rig.GiveQuest(Enums::TypeOfQuest::OnlyDialogue);
    rig.Interact();
    rig.Read(6.0f);
    // With its lines this quest is over for the talk, but it is not recorded as done and its item
    // is not given.
    EXPECT_FALSE(Done(quest->IdKey));
    EXPECT_EQ(HeldCount(bag, *rig.benchKit), 0);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
}

TEST_F(NPCTalkTest, ANoneQuestIsRewardedInTheSameInteraction) {
    const auto quest = rig.GiveQuest(Enums::TypeOfQuest::None);
    rig.Interact();
    // One Interact only: this type asks for nothing, so the reward follows the lines without a
    // window or a second talk. The sixteen seconds cover both parts.
    rig.Read(16.0f);
    EXPECT_TRUE(Done(quest->IdKey));
    EXPECT_EQ(HeldCount(bag, *rig.benchKit), 1);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
}

TEST(NPCTalkPathsTest, APayQuestTakesTheCoinsOrEndsWhenTheyAreShort) {
    // The price is 20. With 50 coins the quest is paid and rewarded, 50 - 20 + 10 = 40; with 3 it
    // is refused and the hero keeps his 3.
    for (const int coins : {50, 3}) {
        TestWorld caseWorld;
        TalkRig r{caseWorld};
        const auto quest = r.GiveQuest(Enums::TypeOfQuest::Pay);
        quest->quest.reqMoneyForQuest = 20;
        r.hero->coins(coins);
        r.Interact();
        r.Read(4.0f);
        r.Interact(); // standing still: talking again is the hand-over
        r.Read(12.0f);
        EXPECT_EQ(Done(quest->IdKey), coins >= 20) << coins;
        EXPECT_EQ(r.hero->coins(), coins >= 20 ? coins - 20 + 10 : coins) << coins;
        EXPECT_TRUE(r.Free()) << coins << ": " << r.Keys();
        EXPECT_TRUE(r.ClockRuns()) << coins;
    }
}

// The song instrument's reward opens its tutorial, which holds the hero itself: the talk keeps no key.
TEST_F(NPCTalkTest, TheSongInstrumentRewardLeavesNoKeyOfTheTalk) {
    const auto quest = rig.GiveQuest(Enums::TypeOfQuest::None);
    // Replaces the usual reward by an item with the instrument's id; the id is what leads to the
    // tutorial, not the name.
    quest->rewards.items = {TalkRig::Item(NPCTalk::SongInstrumentId, "Flute")};
    rig.Interact();
    rig.Read(14.0f);
    EXPECT_TRUE(Done(quest->IdKey));
    // Asks for the talk's own key and not for Free, which would also count the hold of the
    // tutorial.
    EXPECT_FALSE(rig.hero->IsHeld(NPCTalk::RewardKey));
    EXPECT_TRUE(rig.ClockRuns());
}

TEST_F(NPCTalkTest, AnUnknownLineAnimationIsLoggedAndTheTalkGoesOn) {
    const auto quest = rig.GiveQuest(Enums::TypeOfQuest::OnlyDialogue, {"first", "second"});
    // Written into the quest without passing ValidateLineAnimations, so the talk itself meets the
    // number 42 and has to carry on to the next line.
    quest->quest.dialogueNpc[0].dialogueAnimation = static_cast<Enums::NPCAnimations>(42);
    quest->quest.dialogueNpc[1].dialogueAnimation = Enums::NPCAnimations::Happy;
    rig.Interact();
    rig.Read(8.0f);
    EXPECT_TRUE(world.log.Contains("unknown animation 42"));
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
}

TEST_F(NPCTalkTest, UnknownLineAnimationsAreReadAsIdleWhenTheContentLoads) {
    QuestSaveData quest;
    quest.IdKey = "OWL_BAD";
    quest.quest.dialogueNpc = {TalkRig::Line("a", Enums::NPCAnimations::Sad),
                               TalkRig::Line("b", static_cast<Enums::NPCAnimations>(-3))};
    // The lines for a completed quest are a separate list and have to be checked too. The numbers
    // lie on both sides of the known animations, -3 below and 7 above.
    quest.quest.dialogueNpcQuestCompleted = {TalkRig::Line("c", static_cast<Enums::NPCAnimations>(7))};
    NPCTalk::ValidateLineAnimations(quest);
    // A known animation passes through unchanged; only the unknown ones become Idle.
    EXPECT_EQ(quest.quest.dialogueNpc[0].dialogueAnimation, Enums::NPCAnimations::Sad);
    EXPECT_EQ(quest.quest.dialogueNpc[1].dialogueAnimation, Enums::NPCAnimations::Idle);
    EXPECT_EQ(quest.quest.dialogueNpcQuestCompleted[0].dialogueAnimation, Enums::NPCAnimations::Idle);
    // The log gives the quest's key and the number as it was written, which is enough to find the
    // line in the content.
    EXPECT_TRUE(world.log.Contains("OWL_BAD names the unknown animation -3"));
    EXPECT_TRUE(world.log.Contains("OWL_BAD names the unknown animation 7"));
}

TEST_F(NPCTalkTest, AQuestWithoutLinesStillLetsTheLinesKeyGo) {
    // An empty list means no last line whose end could release the key, so the release must not
    // depend on a line having been read.
    rig.GiveQuest(Enums::TypeOfQuest::HaveInInventory, {});
    rig.Interact();
    world.StepSeconds(2.0f);
    EXPECT_FALSE(rig.hero->IsHeld(NPCTalk::DialogueKey)) << rig.Keys();
    EXPECT_TRUE(rig.npc.ShowingQuestInfo);
}

TEST_F(NPCTalkTest, ARandomLineFromAnEmptyListIsNoLine) {
    rig.npc.isItBank = true;
    rig.npc.HaveBeforeDialogs = true;
    // A random pick needs at least one line. With none, the talk has to go on as if no line were
    // set, without drawing an index from an empty range.
    rig.npc.RandomDialog = true;
    rig.Interact();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns()) << "no bank window took the menus over";
}

TEST_F(NPCTalkTest, AShopCounterGivesTheMenusAndTheClockBackAfterItsLines) {
    rig.npc.isItShop = true;
    rig.npc.shop = {std::make_shared<ShopData>()};
    rig.Interact();
    world.StepSeconds(0.2f);
    EXPECT_TRUE(rig.ClockRuns());
    // The pause object stands for the menus here: it is switched off during a talk and must be
    // back once the counter has nothing more to say.
    EXPECT_TRUE(rig.hubRig.pause->GetObject().ActiveSelf());
}

TEST_F(NPCTalkTest, SwitchingTheVillagerOffMidTalkGivesEverythingBack) {
    rig.GiveQuest(Enums::TypeOfQuest::Gather);
    bag.AddItem(rig.stone, 2, false, false);
    rig.Interact();
    world.StepSeconds(1.0f);
    // Makes sure that the talk is in the middle of its lines; with no key held the checks below
    // would pass without proving anything.
    ASSERT_TRUE(rig.hero->IsHeld(NPCTalk::DialogueKey));
    rig.owl.root.SetActive(false);
    // The villager's routines no longer run once its object is off, so what the talk holds has to
    // be released by the switch-off itself.
    world.StepFrames(2);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
    EXPECT_FALSE(rig.window->isWindowOpen());
}

// A quest talk: the hero's picture lines in his head bubble first, then each of the villager's lines
// with its own speaker and portrait in the dialogue box, its picture in the villager's picture-line
// bubble and its animation; the picture goes once the lines are read.
TEST_F(NPCTalkTest, AQuestTalkShowsTheHerosPicturesThenEachLinesSpeakerPortraitAndPicture) {
    engine::Object& box = world.CreateObject("DialogueBox");
    engine::ui::Image& portrait = box.CreateChild("Portrait").AddComponent<engine::ui::Image>();
    engine::ui::Text& name = box.CreateChild("Name").AddComponent<engine::ui::Text>();
    // Hidden to begin with, so that the box being active later shows that a villager's line is up.
    box.SetActive(false);
    rig.hub->npcDialogWindow = engine::Ref<engine::Object>(&box);
    rig.hub->npcDialogImage = engine::Ref<engine::ui::Image>(&portrait);
    rig.hub->npcDialogName = engine::Ref<engine::ui::Text>(&name);
    rig.hub->NPCDictionary = std::make_shared<NPCInfoDictionary>();
    // Maps the id a line carries to the name shown. The speaker is a crow although the hero talks
    // to the Owl, so the box must take both name and portrait from the line and not from the
    // villager.
    rig.hub->NPCDictionary->currentNPCList = {{"NPC_CROW_01", "Crow"}};
    engine::Object& lines = rig.owl.root.CreateChild("PictureLine");
    engine::SpriteRenderer& linePicture = lines.AddComponent<engine::SpriteRenderer>();
    lines.SetActive(false);
    rig.bubble.dialogueContainer = engine::Ref<engine::Object>(&lines);
    rig.bubble.dialogueImage = engine::Ref<engine::SpriteRenderer>(&linePicture);

    // Given without lines; the hero's picture and the villager's one line are filled in below,
    // before the talk starts.
    const auto quest = rig.GiveQuest(Enums::TypeOfQuest::HaveInInventory, {});
    const std::shared_ptr<engine::Sprite> zadPicture = engine::Sprite::Create("zad-thinks", 8, 8);
    const std::shared_ptr<engine::Sprite> crowFace = engine::Sprite::Create("crow-face", 8, 8);
    const std::shared_ptr<engine::Sprite> stones = engine::Sprite::Create("stones", 8, 8);
    quest->quest.dialogueZad = {{zadPicture}};
    DialogueNPCs line = TalkRig::Line("ask", Enums::NPCAnimations::Sad);
    line.dialogueImage = stones;
    line.npcImageFace = crowFace;
    line.NPCName = "NPC_CROW_01";
    quest->quest.dialogueNpc = {line};

    rig.Interact();
    world.StepSeconds(2.2f);
    EXPECT_TRUE(rig.hero->HintObject->ActiveSelf()) << "the hero's picture line";
    EXPECT_EQ(rig.hero->Hintsprite->sprite, zadPicture);
    // Both sets of lines belong to one talk but take turns: the box stays shut until the hero's
    // last picture has been read.
    EXPECT_FALSE(box.ActiveSelf()) << "the hero's lines wait before the villager's";
    EXPECT_FALSE(rig.bubbleHolder.ActiveSelf());

    // A single press ends the hero's only picture and brings up the villager's line within the
    // next frame, with speaker, portrait, picture and animation together.
    rig.Press();
    world.StepFrames(1);
    EXPECT_FALSE(rig.hero->HintObject->ActiveSelf());
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(portrait.sprite, crowFace);
    EXPECT_EQ(name.text, "Crow");
    EXPECT_TRUE(lines.ActiveSelf());
    EXPECT_EQ(linePicture.sprite, stones);
    EXPECT_TRUE(rig.owl.animator.GetBool("sad"));

    rig.Read(1.0f);
    EXPECT_FALSE(lines.ActiveSelf()) << "the picture goes with the lines";
    // The sprite is cleared as well as hidden, so an old picture cannot show up with a later line
    // that has none.
    EXPECT_EQ(linePicture.sprite, nullptr);
    EXPECT_TRUE(rig.bubbleHolder.ActiveSelf()) << "the request shows in the main bubble";
    EXPECT_TRUE(rig.npc.ShowingQuestInfo);
}

// A villager walking its path when the hero talks stays where it is and only turns to him; one
// standing still walks to his side.
TEST(NPCTalkWalkTest, AVillagerOnItsPathWhenTalkedToDoesNotWalk) {
    for (const bool onPath : {true, false}) {
        TestWorld world;
        world.CreateObject("Ground").AddComponent<engine::NavMeshSurface>().AddRectangle({0.0f, 0.0f},
                                                                                         {40.0f, 40.0f});
        TalkRig rig{world};
        BehavioursHandler& day = rig.owl.root.AddComponent<BehavioursHandler>();
        day.controller = engine::Ref<NPCController>(&rig.npc);
        engine::NavMeshAgent& agent = rig.owl.root.AddComponent<engine::NavMeshAgent>();
        day.navigationAgent = engine::Ref<engine::NavMeshAgent>(&agent);
        rig.npc._behavioursHandler = engine::Ref<BehavioursHandler>(&day);
        // The day must have started before the hero talks, because it is what notes whether the
        // villager was walking.
        world.StepSeconds(BehavioursHandler::StartDelay + 0.1f); // its day hears the talks from now
        agent.SetEnabled(true); // its day switched it off, with no behaviours to walk
        world.StepFrames(1);
        if (onPath) {
            // A destination can only be followed from the mesh, and the path takes a moment to
            // appear. Both are asserted, since without a path this would be the other case under
            // the wrong name.
            ASSERT_TRUE(agent.isOnNavMesh());
            agent.SetDestination({12.0f, 0.0f, 0.0f});
            world.StepFrames(2);
            ASSERT_TRUE(agent.hasPath());
        }
        rig.GiveQuest(Enums::TypeOfQuest::HaveInInventory);
        const engine::Vector3 before = rig.owl.root.transform.Position();
        rig.Interact();
        // Settled at the moment of the interaction, before the talk stops the villager;
        // MoveToPositionPlayer relies on it afterwards.
        EXPECT_EQ(rig.npc.wasNPCMovingWhenInteracting, onPath);
        world.StepSeconds(1.2f);
        // The hero stands west of it; its path leads east.
        const float towardsHero = before.x - rig.owl.root.transform.Position().x;
        if (onPath)
            EXPECT_LT(towardsHero, 0.1f) << "it does not walk to the hero";
        else
            EXPECT_GT(towardsHero, 0.3f) << "it walks to the hero's side";
    }
}

// What follows a reward, once the quest camera is off: the scene's own hook, a side story over the
// screen, or the trip to Hanzo's house for its tutorial.
TEST(NPCTalkFollowUpTest, EachRewardFollowUpPlaysAfterTheThanks) {
    enum class FollowUp { SceneEvent, SideStory, HanzoHouse };
    for (const FollowUp followUp : {FollowUp::SceneEvent, FollowUp::SideStory, FollowUp::HanzoHouse}) {
        TestWorld world;
        TalkRig rig{world};
        SideStoriesWindowController& stories = world.Spawn<SideStoriesWindowController>();
        engine::Object& panel = stories.GetObject().CreateChild("Panel");
        panel.SetActive(false);
        stories.panel = engine::Ref<engine::Object>(&panel);
        engine::Object& full = panel.CreateChild("FullScreen");
        stories.illustrationImageFullScreen =
            engine::Ref<engine::ui::Image>(&full.AddComponent<engine::ui::Image>());
        rig.hub->sideStoriesWindowController = engine::Ref<SideStoriesWindowController>(&stories);
        SceneController& scenes = world.Spawn<SceneController>();
        rig.hub->sceneController = engine::Ref<SceneController>(&scenes);
        // An empty scene under the right name, so that the trip has somewhere to load without
        // bringing the real house into the test.
        world.runtime.Scenes().RegisterScene(NPCTalk::HanzoHouseScene, [](engine::Scene&) {});
        int moles = 0;
        // The event is static and belongs to no world, so each pass subscribes anew with a counter
        // of its own.
        const engine::Subscription heard =
            NPCActionsAfterReward::OnMolesDiscovered.Subscribe([&moles] { ++moles; });

        const auto quest =
            rig.GiveQuest(followUp == FollowUp::HanzoHouse ? Enums::TypeOfQuest::HanzoHouseTutorial
                                                           : Enums::TypeOfQuest::Gather);
        // Set for all three passes, so the same two stones settle the quest whichever type it has.
        quest->quest.items = {{rig.stone, 2}};
        const std::shared_ptr<engine::Sprite> story = engine::Sprite::Create("story", 8, 8);
        if (followUp == FollowUp::SceneEvent) {
            quest->hasSceneEvent = true;
            quest->sceneEventToTrigger = NPCActionsAfterReward::ActionToActivate::MolesDiscovered;
        } else if (followUp == FollowUp::SideStory) {
            quest->canCompleteSideStory = true;
            quest->spriteSideStory = story;
        }
        rig.hero->inventory->AddItem(rig.stone, 2, false, false);
        rig.Interact();
        rig.Read(4.0f);
        // The stones are the only entry in the bag, hence cell 0.
        rig.window->SelectCell(0);
        rig.window->ConfirmItem();
        if (followUp == FollowUp::HanzoHouse) {
            rig.Read(14.0f);
            EXPECT_TRUE(rig.hub->tutorialHanzoHouseActive);
            EXPECT_NE(world.runtime.Scenes().GetSceneByName(NPCTalk::HanzoHouseScene), nullptr);
            // The hero must stand at the arrival point of the new scene, and not at the spot where
            // he talked to the villager.
            EXPECT_NEAR(rig.hero->GetTransform().Position().x, NPCTalk::HanzoHouseArrival.x, 0.01f);
            EXPECT_NEAR(rig.hero->GetTransform().Position().y, NPCTalk::HanzoHouseArrival.y, 0.01f);
            continue; // the village is gone with the old scene
        }
        rig.Read(14.0f);
        // Each follow-up is also checked in the passes where it must not happen: the event is
        // heard once or not at all, and the panel opens for the side story alone.
        EXPECT_EQ(moles, followUp == FollowUp::SceneEvent ? 1 : 0);
        EXPECT_EQ(panel.ActiveSelf(), followUp == FollowUp::SideStory);
        if (followUp == FollowUp::SideStory) {
            EXPECT_EQ(stories.illustrationImageFullScreen->sprite, story);
        }
        EXPECT_FALSE(rig.hub->tutorialHanzoHouseActive);
        EXPECT_FALSE(rig.hero->IsHeld(NPCTalk::RewardKey));
    }
}

// A request still unmet pans the quest camera to what the villager asks for, for four seconds.
TEST_F(NPCTalkTest, AnUnmetRequestPansTheCameraThere) {
    engine::Object& camera = world.CreateObject("QuestPanCamera");
    camera.SetActive(false);
    rig.npc.cameraQuests = engine::Ref<engine::Object>(&camera);
    const auto quest = rig.GiveQuest(Enums::TypeOfQuest::Gather);
    quest->paneoCamRequired = true;
    quest->paneoCamPos = {7.0f, -3.0f, 0.0f};
    // An apple instead of the stones leaves the request unmet, which is what starts the pan.
    bag.AddItem(rig.apple, 1, false, false);
    rig.Interact();
    rig.Read(4.0f);
    rig.window->SelectCell(0);
    rig.window->ConfirmItem();
    // The camera comes on about a second after the refusal, off at 0.9 s and on at 1.1 s, and
    // after its four seconds it is off again at 5.1 s.
    world.StepSeconds(0.9f);
    EXPECT_FALSE(camera.ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(camera.ActiveSelf());
    // The camera is moved to the quest's own point; it had been created elsewhere.
    EXPECT_EQ(camera.transform.Position(), quest->paneoCamPos);
    world.StepSeconds(4.0f);
    EXPECT_FALSE(camera.ActiveSelf());
    EXPECT_TRUE(rig.window->isWindowOpen()) << "the villager still waits";
}

// The always-night story: too few fragments, and the guide's wolf asks for them in three lines; all
// three with room in the bag, and the video, then the item and chapter five; a full bag, nothing.
TEST(NPCTalkStarFragmentsTest, TheFragmentsAreAskedForThenHandedOverForTheVideoAndTheGift) {
    enum class Case { TooFew, HandOver, FullBag };
    for (const Case c : {Case::TooFew, Case::HandOver, Case::FullBag}) {
        TestWorld world;
        TalkRig rig{world};
        rig.npc.IDVideoToPlay = "NoSuchVideo"; // ends at once
        rig.npc.itemToGive = TalkRig::Item(70, "Golden Glass");
        rig.hub->isAlwaysNightMode = true;
        // Three fragments are needed, so two is the closest count that still falls short.
        SaveData::current().starFragmentsCollected = c == Case::TooFew ? 2 : 3;
        // Every filler has an id of its own, from 300 upwards, so they cannot stack and each takes
        // up one entry until the bag is full.
        if (c == Case::FullBag)
            for (int i = 0; i < rig.hero->inventory->inventorySize; ++i)
                rig.hero->inventory->AddItem(TalkRig::Item(300 + i, "Filler"), 1, false, false);
        const std::shared_ptr<engine::Sprite> wolf = engine::Sprite::Create("wolf", 8, 8);
        // Called directly, without Interact, so the fragments are looked at whatever else the
        // villager has to offer.
        rig.npc.CheckStarFragments(wolf);
        world.StepFrames(1);
        if (c == Case::TooFew) {
            EXPECT_TRUE(rig.hero->IsHeld(NPCTalk::StarFragmentsKey));
            rig.Read(12.0f);
            EXPECT_TRUE(world.log.Contains("Wolf_EzraFountainAnimation_08") ||
                        !rig.hero->IsHeld(NPCTalk::StarFragmentsKey));
            EXPECT_FALSE(rig.hero->IsHeld(NPCTalk::StarFragmentsKey));
            // Being asked for the fragments changes nothing in the story: the chapter stays where
            // it was.
            EXPECT_EQ(SaveData::current().currentChapter, 1);
            continue;
        }
        world.StepSeconds(2.4f);
        if (c == Case::FullBag) {
            // The night stays, so the hero can make room and come back with his three fragments.
            EXPECT_TRUE(rig.hub->isAlwaysNightMode) << "no video with a full bag";
            EXPECT_FALSE(rig.hero->IsHeld(NPCTalk::GoldenGlassKey));
            continue;
        }
        EXPECT_FALSE(rig.hub->isAlwaysNightMode) << "the video's end lifts the night";
        EXPECT_TRUE(rig.hero->IsHeld(NPCTalk::GoldenGlassKey));
        // The gift is already in the bag while the hero is still held for it.
        EXPECT_EQ(HeldCount(*rig.hero->inventory, *rig.npc.itemToGive), 1);
        world.StepSeconds(3.1f);
        // Checked about five and a half seconds after the start, when the scene of the gift is
        // over: the chapter has moved on to five and the key is returned.
        EXPECT_EQ(SaveData::current().currentChapter, 5);
        EXPECT_FALSE(rig.hero->IsHeld(NPCTalk::GoldenGlassKey));
    }
}

} // namespace
