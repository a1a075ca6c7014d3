#include "npc/talk/NPCTalk.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "npc/older/NPCController.h"
#include "quests/give/NPCInteractionWindow.h"
#include "quests/older/QuestSaveData.h"
#include "tests/npc/talk/TalkRig.h"
#include "tests/support/TestWorld.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool Done(const std::string& id) {
    const auto& records = SaveData::current().NPCQuestData;
    return std::any_of(records.begin(), records.end(),
                       [&](const NpcQuestSaveData& r) { return r.IDKey == id && r.IsItDone == 1; });
}

int HeldCount(const ItemsInventory& bag, const ItemData& item) {
    const auto entry = bag.GetItemByItemData(&item);
    return entry ? entry->quantity : 0;
}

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
        std::function<void(TalkRig&)> finish = {}; // how the player ends a talk that waits for him
    };
    const Case cases[] = {
        {"always night",
         [](TalkRig& r) {
             r.hub->isAlwaysNightMode = true;
             r.GiveQuest(Enums::TypeOfQuest::Gather);
         },
         NPCTalk::EmotionKey},
        {"chapter five",
         [](TalkRig& r) {
             SaveData::current().currentChapter = 5;
             r.npc.isItBank = true;
         },
         NPCTalk::EmotionKey},
        {"a quest not asked yet", [](TalkRig& r) { r.GiveQuest(Enums::TypeOfQuest::HaveInInventory); },
         NPCTalk::DialogueKey,
         [](TalkRig& r) {
             r.hero->MovementDirection({1.0f, 0.0f});
         }},
        {"an item quest asked",
         [](TalkRig& r) {
             r.GiveQuest(Enums::TypeOfQuest::Gather);
             r.hero->inventory->AddItem(r.apple, 1, false, false);
         },
         NPCTalk::DialogueKey, [](TalkRig& r) { r.window->CloseWindow(); }},
        {"a quest already shown",
         [](TalkRig& r) {
             r.GiveQuest(Enums::TypeOfQuest::Pay);
             r.hero->coins(50);
             r.npc.ShowingQuestInfo = true;
         },
         NPCTalk::RewardKey},
        {"a ticket counter while the ticket is in the bag",
         [](TalkRig& r) {
             r.npc.isItEzraTicketShop = true;
             r.npc.HaveBeforeDialogs = true;
             r.talk.dialogsBeforeSystem = {{nullptr, "line"}};
             SaveData::current().isTicketOnBag = 1;
         },
         ""},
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
        caseWorld.StepSeconds(0.4f);
        if (!c.keyDuringTalk.empty())
            EXPECT_TRUE(r.hero->IsHeld(c.keyDuringTalk)) << c.name << ": held " << r.Keys();
        else
            EXPECT_TRUE(r.Free()) << c.name << ": held " << r.Keys();
        r.Read(8.0f);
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
    EXPECT_FALSE(rig.npc.ShowingQuestInfo); // its quest is not reached
}

TEST_F(NPCTalkTest, TheOwlAsksForStonesTakesThemAndRewards) {
    const auto quest = rig.GiveQuest(Enums::TypeOfQuest::Gather);
    bag.AddItem(rig.stone, 2, false, false);
    rig.hero->coins(5);
    rig.Interact();
    rig.Read(4.0f);
    ASSERT_TRUE(rig.window->isWindowOpen());
    EXPECT_TRUE(rig.npc.ShowingQuestInfo);
    EXPECT_TRUE(rig.talk.openedUIGiveItems);
    EXPECT_TRUE(rig.bubbleObject.ActiveInHierarchy()) << "the bubble shows what is asked";
    EXPECT_EQ(rig.icon.sprite, rig.stone->sprite);
    EXPECT_FALSE(rig.hero->IsHeld(NPCTalk::DialogueKey)) << "the lines are over";
    EXPECT_FALSE(rig.ClockRuns());

    rig.window->SelectCell(0);
    rig.window->ConfirmItem();
    world.StepFrames(2);
    EXPECT_TRUE(rig.hero->IsHeld(NPCTalk::RewardKey));
    EXPECT_EQ(HeldCount(bag, *rig.stone), 0);
    rig.Read(12.0f);

    EXPECT_EQ(HeldCount(bag, *rig.benchKit), 1);
    EXPECT_EQ(rig.hero->coins(), 15);
    EXPECT_EQ(rig.friendship.level, 1);
    EXPECT_EQ(SaveData::current().HeartsCollected, 1);
    EXPECT_TRUE(Done(quest->IdKey));
    EXPECT_EQ(rig.npc.CurrentQuest(), nullptr) << "no next quest in the list";
    EXPECT_FALSE(rig.window->isWindowOpen());
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
}

TEST_F(NPCTalkTest, AWrongItemTakesNothingAndClosingTheWindowEndsTheTalk) {
    rig.GiveQuest(Enums::TypeOfQuest::Gather);
    bag.AddItem(rig.apple, 3, false, false);
    rig.Interact();
    rig.Read(4.0f);
    ASSERT_TRUE(rig.window->isWindowOpen());
    rig.window->SelectCell(0);
    rig.window->ConfirmItem();
    world.StepSeconds(1.0f);
    EXPECT_EQ(HeldCount(bag, *rig.apple), 3);
    EXPECT_TRUE(rig.window->isWindowOpen()) << "the villager still waits";
    EXPECT_FALSE(rig.hero->IsHeld(NPCTalk::RewardKey));

    rig.window->CloseWindow();
    world.StepSeconds(3.0f);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
    EXPECT_FALSE(rig.npc.ShowingQuestInfo) << "the next talk asks again";
    EXPECT_NE(rig.npc.CurrentQuest(), nullptr);
}

TEST_F(NPCTalkTest, AFullBagEndsTheTalkBeforeTheReward) {
    rig.GiveQuest(Enums::TypeOfQuest::Gather);
    bag.inventorySize = 2;
    bag.AddItem(rig.stone, 3, false, false); // one is left: no entry is freed for the bench kit
    bag.AddItem(rig.apple, 1, false, false);
    rig.npc.ShowingQuestInfo = true;
    rig.Interact();
    world.StepSeconds(3.0f);
    EXPECT_EQ(HeldCount(bag, *rig.stone), 3);
    EXPECT_FALSE(rig.npc.ShowingQuestInfo);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
}

TEST_F(NPCTalkTest, ASecondInteractionWithinTheCoolDownDoesNothing) {
    rig.Interact();
    rig.Read(4.0f);
    ASSERT_TRUE(rig.Free());
    rig.npc.canInteractAgain = false; // as just after the talk's end
    rig.Interact();
    world.StepSeconds(0.3f);
    EXPECT_TRUE(rig.Free());
    EXPECT_TRUE(rig.ClockRuns());
}

TEST_F(NPCTalkTest, AnOnlyDialogueQuestEndsWithItsLinesAndIsNeverRewarded) {
    const auto quest = rig.GiveQuest(Enums::TypeOfQuest::OnlyDialogue);
    rig.Interact();
    rig.Read(6.0f);
    EXPECT_FALSE(Done(quest->IdKey));
    EXPECT_EQ(HeldCount(bag, *rig.benchKit), 0);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
}

TEST_F(NPCTalkTest, ANoneQuestIsRewardedInTheSameInteraction) {
    const auto quest = rig.GiveQuest(Enums::TypeOfQuest::None);
    rig.Interact();
    rig.Read(16.0f);
    EXPECT_TRUE(Done(quest->IdKey));
    EXPECT_EQ(HeldCount(bag, *rig.benchKit), 1);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
}

TEST(NPCTalkPathsTest, APayQuestTakesTheCoinsOrEndsWhenTheyAreShort) {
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
    quest->rewards.items = {TalkRig::Item(NPCTalk::SongInstrumentId, "Flute")};
    rig.Interact();
    rig.Read(14.0f);
    EXPECT_TRUE(Done(quest->IdKey));
    EXPECT_FALSE(rig.hero->IsHeld(NPCTalk::RewardKey));
    EXPECT_TRUE(rig.ClockRuns());
}

TEST_F(NPCTalkTest, AnUnknownLineAnimationIsLoggedAndTheTalkGoesOn) {
    const auto quest = rig.GiveQuest(Enums::TypeOfQuest::OnlyDialogue, {"first", "second"});
    quest->quest.dialogueNpcAnimation = {static_cast<Enums::NPCAnimations>(42), Enums::NPCAnimations::Happy};
    rig.Interact();
    rig.Read(8.0f);
    EXPECT_TRUE(world.log.Contains("unknown animation 42"));
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
}

TEST_F(NPCTalkTest, UnknownLineAnimationsAreReadAsIdleWhenTheContentLoads) {
    QuestSaveData quest;
    quest.IdKey = "OWL_BAD";
    quest.quest.dialogueNpcAnimation = {Enums::NPCAnimations::Sad, static_cast<Enums::NPCAnimations>(-3),
                                        static_cast<Enums::NPCAnimations>(7)};
    NPCTalk::ValidateLineAnimations(quest);
    EXPECT_EQ(quest.quest.dialogueNpcAnimation,
              (std::vector<Enums::NPCAnimations>{Enums::NPCAnimations::Sad, Enums::NPCAnimations::Idle,
                                                 Enums::NPCAnimations::Idle}));
    EXPECT_TRUE(world.log.Contains("OWL_BAD names the unknown animation -3"));
    EXPECT_TRUE(world.log.Contains("OWL_BAD names the unknown animation 7"));
}

TEST_F(NPCTalkTest, AQuestWithoutLinesStillLetsTheLinesKeyGo) {
    rig.GiveQuest(Enums::TypeOfQuest::HaveInInventory, {});
    rig.Interact();
    world.StepSeconds(2.0f);
    EXPECT_FALSE(rig.hero->IsHeld(NPCTalk::DialogueKey)) << rig.Keys();
    EXPECT_TRUE(rig.npc.ShowingQuestInfo);
}

TEST_F(NPCTalkTest, ARandomLineFromAnEmptyListIsNoLine) {
    rig.npc.isItBank = true;
    rig.npc.HaveBeforeDialogs = true;
    rig.npc.RandomDialog = true;
    rig.Interact();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns()) << "no bank window took the menus over";
}

TEST_F(NPCTalkTest, AShopCounterGivesTheMenusAndTheClockBackAfterItsLines) {
    rig.npc.isItShop = true;
    rig.Interact();
    world.StepSeconds(0.2f);
    EXPECT_TRUE(rig.ClockRuns());
    EXPECT_TRUE(rig.hubRig.pause->GetObject().ActiveSelf());
}

TEST_F(NPCTalkTest, SwitchingTheVillagerOffMidTalkGivesEverythingBack) {
    rig.GiveQuest(Enums::TypeOfQuest::Gather);
    bag.AddItem(rig.stone, 2, false, false);
    rig.Interact();
    world.StepSeconds(1.0f);
    ASSERT_TRUE(rig.hero->IsHeld(NPCTalk::DialogueKey));
    rig.owl.root.SetActive(false);
    world.StepFrames(2);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
    EXPECT_FALSE(rig.window->isWindowOpen());
}

} // namespace
