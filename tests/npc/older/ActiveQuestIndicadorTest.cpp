#include "npc/older/ActiveQuestIndicador.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

TEST(ActiveQuestIndicadorTest, HidingTheBubbleClearsItsPicture) {
    TestWorld world;
    engine::Object& head = world.CreateObject("Head");
    engine::Object& bubble = head.CreateChild("Bubble");
    engine::SpriteRenderer& picture = bubble.AddComponent<engine::SpriteRenderer>();
    ActiveQuestIndicador& indicator = head.AddComponent<ActiveQuestIndicador>();
    indicator.bubble = engine::Ref<engine::Object>(&bubble);
    indicator.picture = engine::Ref<engine::SpriteRenderer>(&picture);

    indicator.ShowDialog(engine::Sprite::Create("heart", 16, 16));
    ASSERT_TRUE(bubble.ActiveSelf());
    ASSERT_NE(picture.sprite, nullptr);
    indicator.HideDialog();
    EXPECT_FALSE(bubble.ActiveSelf());
    EXPECT_EQ(picture.sprite, nullptr);
    EXPECT_TRUE(head.ActiveSelf());
}

TEST(ActiveQuestIndicadorTest, WithoutABubbleItHidesItsOwnObject) {
    TestWorld world;
    ActiveQuestIndicador& indicator = world.Spawn<ActiveQuestIndicador>();
    indicator.HideDialog();
    EXPECT_FALSE(indicator.GetObject().ActiveSelf());
}

} // namespace
