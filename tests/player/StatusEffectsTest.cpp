/*
 * Shrinks and restores a hero through StatusEffects, which scales the transform given as its
 * target rather than the object that carries it. The fixture targets a child body, so a test can
 * tell the two apart.
 */
#include "player/StatusEffects.h"
#include "engine/core/Object.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class StatusEffectsTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::Object& hero = world.CreateObject("Zad");
    engine::Object& body = hero.CreateChild("Body");
    StatusEffects& effects = hero.AddComponent<StatusEffects>();

    void SetUp() override { effects.target = &body.transform; }
};

TEST_F(StatusEffectsTest, ShrinkingTwiceIsUndoneByOneReset) {
    effects.ScaleDown();
    // Shrinking sets a fixed scale instead of multiplying: two calls still give 0.5, not 0.25.
    // That is why one reset is enough to reach 1.
    effects.ScaleDown();
    const engine::Vector3 small = body.transform.LocalScale();
    EXPECT_FLOAT_EQ(small.x, 0.5f);
    EXPECT_FLOAT_EQ(small.y, 0.5f);
    EXPECT_FLOAT_EQ(small.z, 0.0f);
    EXPECT_TRUE(effects.IsScaled());
    effects.ResetScale();
    EXPECT_FLOAT_EQ(body.transform.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(body.transform.LocalScale().z, 1.0f);
    EXPECT_FALSE(effects.IsScaled());
    EXPECT_FLOAT_EQ(hero.transform.LocalScale().x, 1.0f); // only the body changed
}

TEST_F(StatusEffectsTest, ResetOnAHeroNeverShrunkSetsFullSize) {
    body.transform.SetLocalScale({2.0f, 2.0f, 2.0f});
    effects.ResetScale();
    EXPECT_FLOAT_EQ(body.transform.LocalScale().y, 1.0f);
    EXPECT_FALSE(effects.IsScaled());
}

} // namespace
