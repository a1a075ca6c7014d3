#include "npc/villagers/NPC_DialogsSystem.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class NPC_DialogsSystemTest : public ::testing::Test {
protected:
    TestWorld world;
    PlayerController& hero = world.Spawn<PlayerController>();
    engine::Object& villager = world.CreateObject("Villager");
    engine::Object& quest = villager.CreateChild("QuestBubble");
    engine::Object& quick = villager.CreateChild("QuickBubble");
    engine::Object& talk = villager.CreateChild("ConversationBubble");
    engine::SpriteRenderer& picture = talk.AddComponent<engine::SpriteRenderer>();
    NPC_DialogsSystem& dialog = villager.AddComponent<NPC_DialogsSystem>();
    std::shared_ptr<engine::Sprite> fish = engine::Sprite::Create("fish", 32, 32);

    void SetUp() override {
        dialog.questBubble = engine::Ref<engine::Object>(&quest);
        dialog.quickBubble = engine::Ref<engine::Object>(&quick);
        dialog.conversationBubble = engine::Ref<engine::Object>(&talk);
        dialog.conversationImage = engine::Ref<engine::SpriteRenderer>(&picture);
        talk.SetActive(false);
        talk.transform.SetLocalScale({0.8f, 0.8f, 1.0f});
        villager.transform.SetPosition({2.0f, 0.0f, 0.0f});
    }
};

TEST_F(NPC_DialogsSystemTest, TheConversationBubbleReplacesTheOthersAndShowsTheSprite) {
    dialog.DisplayConversationBubble(fish);
    EXPECT_FALSE(quest.ActiveSelf());
    EXPECT_FALSE(quick.ActiveSelf());
    EXPECT_TRUE(talk.ActiveSelf());
    EXPECT_EQ(picture.sprite, fish);
    dialog.HideConversationBubble();
    EXPECT_FALSE(talk.ActiveSelf());
}

TEST_F(NPC_DialogsSystemTest, TheBubbleTurnsTowardsTheHero) {
    struct Case {
        float heroX;
        float scaleX;
    };
    for (const Case c : {Case{5.0f, -0.8f}, Case{-1.0f, 0.8f}, Case{3.0f, -0.8f}, Case{2.0f, 0.8f}}) {
        hero.GetTransform().SetPosition({c.heroX, 0.0f, 0.0f});
        dialog.DisplayConversationBubble(fish);
        EXPECT_FLOAT_EQ(talk.transform.LocalScale().x, c.scaleX) << "hero at " << c.heroX;
        EXPECT_FLOAT_EQ(talk.transform.LocalScale().y, 0.8f);
    }
}

TEST_F(NPC_DialogsSystemTest, WithoutABubbleItWarnsAndShowsNothing) {
    dialog.conversationBubble = {};
    dialog.DisplayConversationBubble(fish);
    EXPECT_TRUE(world.log.Contains("no conversationBubble"));
    EXPECT_EQ(picture.sprite, nullptr);
    dialog.HideConversationBubble();
}

} // namespace
