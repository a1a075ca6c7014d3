/*
 * Checks the three speech bubbles of a villager and the ideology it keeps in the save data. The
 * fixture builds the bubble objects by hand, hands their pointers to the dialog component and
 * hides everything, so each test starts with no bubble shown. Bubble tests call a display method
 * and read which objects and renderers are on, what they show and which way they face. Ideology
 * tests first install a set and run SetUp, then compare the component with its save record. The
 * last test follows an emotion through to the animator and the particles.
 */
#include "npc/villagers/NPC_DialogsSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/NPC_Animation.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class NPC_DialogsSystemTest : public ::testing::Test {
protected:
    TestWorld world;
    // The bubbles turn by the hero's x against the villager's, so the tests place this object to
    // choose a side.
    PlayerController& hero = world.Spawn<PlayerController>();
    engine::Object& villager = world.CreateObject("Villager");
    engine::Object& bubbles = villager.CreateChild("Bubbles");
    NPC_DialogsSystem& dialog = villager.AddComponent<NPC_DialogsSystem>();
    engine::SpriteRenderer* talk = nullptr;
    engine::SpriteRenderer* talkPicture = nullptr;
    engine::SpriteRenderer* quick = nullptr;
    engine::SpriteRenderer* quickPicture = nullptr;
    engine::Object* quest = nullptr;
    // Parallel lists: index i in shapes, marks, items and amounts belongs to the same slot. They
    // keep what was handed to the dialog, so the tests can look at it directly.
    std::vector<engine::Object*> shapes, marks;
    std::vector<engine::SpriteRenderer*> items;
    std::vector<engine::ui::Text*> amounts;
    std::shared_ptr<engine::Sprite> fish = engine::Sprite::Create("fish", 32, 32);
    std::shared_ptr<engine::Sprite> apple = engine::Sprite::Create("apple", 32, 32);

    // The pictures are made as children of their bubble, so they inherit its turn. That is what
    // makes the test of unmirrored pictures worthwhile.
    engine::SpriteRenderer& Renderer(engine::Object& parent, const char* name) {
        return parent.CreateChild(name).AddComponent<engine::SpriteRenderer>();
    }

    void SetUp() override {
        SaveData::current(std::make_shared<SaveData>());
        // The villager stands at x = 2 so that a hero at 2 is exactly level with it, neither left
        // nor right.
        villager.transform.SetPosition({2.0f, 0.0f, 0.0f});
        dialog.mainDialogTransform = &bubbles;
        talk = &Renderer(bubbles, "Talk");
        talkPicture = &Renderer(talk->GetObject(), "Picture");
        quick = &Renderer(bubbles, "Quick");
        quickPicture = &Renderer(quick->GetObject(), "Picture");
        dialog.conversationGlobeRenderer = talk;
        dialog.ConversationGraphicRenderer = talkPicture;
        dialog.quickGlobeRenderer = quick;
        dialog.quickGraphicRenderer = quickPicture;
        quest = &bubbles.CreateChild("Quest");
        dialog.bubbleParentObject = quest;
        for (int i = 0; i < 3; ++i) {
            shapes.push_back(&quest->CreateChild("Shape"));
            dialog.questGlobeObjects.push_back(shapes.back());
            items.push_back(&Renderer(*quest, "Item"));
            dialog.questGraphicRenderers.push_back(items.back());
            marks.push_back(&quest->CreateChild("Check"));
            dialog.checkMarkObjects.push_back(marks.back());
            amounts.push_back(&quest->CreateChild("Amount").AddComponent<engine::ui::Text>());
            dialog.qntTextMeshes.push_back(amounts.back());
        }
        // Newly made objects are active, so all three bubbles are hidden here. This has to follow
        // the wiring, since the hide methods work on the pointers set above.
        dialog.HideQuestBubble();
        dialog.HideQuickBubble();
        dialog.HideConversationBubble();
    }
    // The save data is global. Clearing it keeps the records of one test from being found by the
    // next.
    void TearDown() override { SaveData::current(nullptr); }

    // The set must be in place before SetUp, which takes the first ideology for a villager without
    // a record. Generic stands first and is therefore the default.
    void UseIdeologies() {
        auto set = std::make_shared<IdeologySet>();
        set->Ideologys = {{"Generic", {}}, {"Happy", {}}};
        dialog.ideologySet = set;
        dialog.SetUp("NPC_DOG_01");
    }
    float Turn() const { return bubbles.transform.LocalEulerAngles().y; }
};

// The chain goes quest, quick, conversation and quest again, so each bubble is once the one being
// replaced. The quest bubble is hidden by deactivating its object, the other two by disabling both
// the globe and the picture renderer.
TEST_F(NPC_DialogsSystemTest, EachBubbleHidesTheOtherTwo) {
    dialog.DisplayQuestBubble(1, {apple}, {1});
    EXPECT_TRUE(quest->ActiveSelf());
    EXPECT_EQ(dialog.dialogType, NPC_DialogsSystem::TypeOfDialog::Quest);

    dialog.DisplayQuickBubble(fish);
    EXPECT_FALSE(quest->ActiveSelf());
    EXPECT_TRUE(quick->Enabled());
    EXPECT_TRUE(quickPicture->Enabled());
    EXPECT_EQ(quickPicture->sprite, fish);
    EXPECT_EQ(dialog.dialogType, NPC_DialogsSystem::TypeOfDialog::Quick);

    dialog.DisplayConversationBubble(apple);
    EXPECT_FALSE(quick->Enabled());
    EXPECT_FALSE(quickPicture->Enabled());
    EXPECT_TRUE(talk->Enabled());
    EXPECT_EQ(talkPicture->sprite, apple);
    EXPECT_EQ(dialog.dialogType, NPC_DialogsSystem::TypeOfDialog::Conversation);

    dialog.DisplayQuestBubble(2, {apple, fish}, {1, 1});
    EXPECT_FALSE(talk->Enabled());
    EXPECT_TRUE(quest->ActiveSelf());
}

// With the villager at 2, a hero at 5 or 3 gives 180 degrees and one at -1 gives 0. Level at 2,
// the bubble keeps its last turn, which is why that row comes once after each side.
TEST_F(NPC_DialogsSystemTest, TheBubblesTurnToTheHeroButThePicturesNever) {
    struct Case {
        float heroX;
        float turn; // about y, after the row before
    };
    for (const Case c :
         {Case{5.0f, 180.0f}, Case{-1.0f, 0.0f}, Case{2.0f, 0.0f}, Case{3.0f, 180.0f}, Case{2.0f, 180.0f}}) {
        hero.GetTransform().SetPosition({c.heroX, 0.0f, 0.0f});
        dialog.DisplayConversationBubble(fish);
        EXPECT_NEAR(std::fabs(Turn()), c.turn, 0.01f) << "hero at " << c.heroX;
        // This is the world angle, while Turn reads the local angle of the parent. For the sum to
        // be 0 under a parent turned by 180, the picture has to be turned back.
        EXPECT_NEAR(std::fabs(talkPicture->GetTransform().EulerAngles().y), 0.0f, 0.01f)
            << "hero at " << c.heroX;
        // An angle of 0 would not reveal a flip or a negative scale, so mirroring is checked
        // separately. The amount texts sit in the quest bubble, hidden here, and still have to
        // stay readable.
        EXPECT_FALSE(talkPicture->IsDrawnMirrored()) << "hero at " << c.heroX;
        EXPECT_FALSE(amounts[0]->GetTransform().IsMirrored()) << "hero at " << c.heroX;
    }
}

TEST_F(NPC_DialogsSystemTest, TheQuestBubbleShowsOneSlotPerItemAndAmountsAboveOne) {
    // The shape is picked by count, so two items use shapes[1]. An amount of 1 goes unwritten,
    // while 3 is shown as text.
    dialog.DisplayQuestBubble(2, {apple, fish}, {1, 3});
    EXPECT_TRUE(quest->ActiveSelf());
    EXPECT_FALSE(shapes[0]->ActiveSelf());
    EXPECT_TRUE(shapes[1]->ActiveSelf());
    EXPECT_FALSE(shapes[2]->ActiveSelf());
    EXPECT_TRUE(items[0]->Enabled());
    EXPECT_TRUE(items[1]->Enabled());
    EXPECT_FALSE(items[2]->Enabled());
    EXPECT_EQ(items[0]->sprite, apple);
    EXPECT_EQ(items[1]->sprite, fish);
    EXPECT_FALSE(amounts[0]->Enabled());
    EXPECT_TRUE(amounts[1]->Enabled());
    EXPECT_EQ(amounts[1]->text, "3");

    // Four items exceed the three slots: the bubble object stays on, but no shape or item is
    // shown, not even the first three.
    dialog.DisplayQuestBubble(4, {apple, apple, apple, apple}, {1, 1, 1, 1});
    EXPECT_TRUE(quest->ActiveSelf());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(shapes[static_cast<size_t>(i)]->ActiveSelf()) << i;
        EXPECT_FALSE(items[static_cast<size_t>(i)]->Enabled()) << i;
    }
    // Fewer pictures or amounts than items: the slots still fill, without reading past the lists.
    dialog.DisplayQuestBubble(3, {apple}, {});
    // The count argument of 3 picks the shape, not the single picture in the list. The third slot
    // gets a null sprite and no amount.
    EXPECT_TRUE(shapes[2]->ActiveSelf());
    EXPECT_EQ(items[2]->sprite, nullptr);
    EXPECT_FALSE(amounts[2]->Enabled());
}

TEST_F(NPC_DialogsSystemTest, OnlyPositionsOneToThreeGetACheckMark) {
    dialog.DisplayQuestBubble(3, {apple, apple, apple}, {2, 2, 2});
    // Positions count from 1, so 0 and 4 are the nearest misses on either side and 2 marks
    // marks[1]. Using the position directly as an index would mark the wrong item, or run past the
    // end at 3.
    for (int position : {0, 4, -1})
        dialog.MarkQuesItemAsCompleted(position);
    for (engine::Object* mark : marks)
        EXPECT_FALSE(mark->ActiveSelf());
    dialog.MarkQuesItemAsCompleted(2);
    EXPECT_TRUE(marks[1]->ActiveSelf());
    // Hiding also clears marks and amounts, so the next quest does not open with items already
    // ticked.
    dialog.HideQuestBubble();
    EXPECT_FALSE(marks[1]->ActiveSelf());
    EXPECT_FALSE(amounts[0]->Enabled());
}

TEST_F(NPC_DialogsSystemTest, ANewVillagerTakesTheFirstIdeologyAndKeepsItsRecord) {
    UseIdeologies();
    EXPECT_TRUE(dialog.hasFoundSaveData);
    EXPECT_EQ(dialog.currentIdeologyID, "Generic");
    ASSERT_EQ(SaveData::current().NPCDialogSaveData.size(), 1u);
    EXPECT_EQ(SaveData::current().NPCDialogSaveData[0].idelogyID, "Generic");

    // The change updates the existing record. Adding one instead would leave two for the same
    // villager, which the size check at the end rules out.
    dialog.ChangeIdeology("Happy");
    EXPECT_EQ(dialog.currentIdeologyID, "Happy");
    EXPECT_EQ(SaveData::current().NPCDialogSaveData[0].idelogyID, "Happy");
    // An id the set lacks still writes the record, with the ideology it had.
    SaveData::current().NPCDialogSaveData[0].idelogyID = "Tampered";
    // The odd value put in the record makes the write visible: without one it would still be there
    // afterwards. The unknown id itself is neither adopted nor saved.
    dialog.ChangeIdeology("Grumpy");
    EXPECT_EQ(dialog.currentIdeologyID, "Happy");
    EXPECT_EQ(SaveData::current().NPCDialogSaveData[0].idelogyID, "Happy");
    EXPECT_EQ(SaveData::current().NPCDialogSaveData.size(), 1u);
}

TEST_F(NPC_DialogsSystemTest, AnUnknownIdeologyFallsBackToTheFirstWithAnError) {
    UseIdeologies();
    EXPECT_EQ(dialog.GetIdeologyIndex("Happy"), 1);
    // Index 0 is also the proper answer for Generic, so the logged error is what tells a fallback
    // from a hit.
    EXPECT_EQ(dialog.GetIdeologyIndex("Nope"), 0);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "No Ideology ID Found"));
    dialog.ideologySet = nullptr;
    EXPECT_EQ(dialog.GetIdeologyIndex("Happy"), 0);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "No Ideology Set Found"));
}

TEST_F(NPC_DialogsSystemTest, ARecordWrittenElsewhereIsReadAtTheNextRead) {
    UseIdeologies();
    SaveData::current().NPCDialogSaveData[0].idelogyID = "Happy";
    // The id and the ideology itself are held side by side, and a read has to refresh both or they
    // would disagree.
    dialog.ReadSaveData();
    EXPECT_EQ(dialog.currentIdeologyID, "Happy");
    EXPECT_EQ(dialog.currentIdeology.IdeologyID, "Happy");
}

// There is no first ideology to take here. SetUp still has to finish and leave one record, so that
// later reads find it.
TEST_F(NPC_DialogsSystemTest, AnEmptyIdeologySetEndsTheSetUpToo) {
    dialog.ideologySet = std::make_shared<IdeologySet>();
    dialog.SetUp("NPC_PIG_01");
    EXPECT_TRUE(dialog.hasFoundSaveData);
    ASSERT_EQ(SaveData::current().NPCDialogSaveData.size(), 1u);
    EXPECT_EQ(SaveData::current().NPCDialogSaveData[0].idelogyID, "");
}

TEST_F(NPC_DialogsSystemTest, HappyCheersAndThrowsItsParticlesTheOthersOnlyAnimate) {
    engine::Animator& animator = villager.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* name : {"Happy", "Sad", "Angry", "Scared", "Thanks"})
        controller->AddParameter(name, engine::AnimatorParameterType::Trigger);
    controller->AddState("Idle");
    animator.controller = controller;
    NPC_Animation& anim = villager.AddComponent<NPC_Animation>();
    anim.animator = &animator;
    dialog.animations = &anim;
    engine::ParticleSystem& hearts = villager.CreateChild("Hearts").AddComponent<engine::ParticleSystem>();
    dialog.happyParticles = &hearts;

    using Type = EmotionGraphics::EmotionType;
    dialog.DoEmotionAnimation(Type::None);
    EXPECT_FALSE(hearts.IsPlaying());
    for (const char* trigger : {"Happy", "Sad", "Scared", "Thanks"})
        EXPECT_FALSE(animator.IsTriggerSet(trigger));
    dialog.DoEmotionAnimation(Type::Sad);
    EXPECT_TRUE(animator.IsTriggerSet("Sad"));
    EXPECT_FALSE(hearts.IsPlaying());
    // The quick bubble takes an emotion as well and plays it like a direct call. Happy has to come
    // last, because once the particles play, the checks above that they are still would fail.
    dialog.DisplayQuickBubble(fish, Type::Happy);
    EXPECT_TRUE(animator.IsTriggerSet("Happy"));
    EXPECT_TRUE(hearts.IsPlaying());
}

} // namespace
